/*
 * Reads the data-folder option from the raw argument bytes and holds that folder open, so the game
 * can reach it even when its bytes do not survive conversion to text. RawDataDirArgument picks the
 * value out of the arguments, and SurvivesAsText tells whether its name can be used as text
 * directly. HoldFolder makes a relative name absolute against the current folder and creates any
 * missing levels. It then checks that the result is a writable folder and opens a handle on it.
 * Each failure returns at once with Problem set and Handle empty; on success Path names the folder
 * by the handle's number, and stays valid only while Handle is held.
 */
#include "CommandLineDataDir.h"

#include "platform/SingleInstanceLock.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray CurrentFolder() {
    QByteArray buffer(4096, Qt::Uninitialized);
    // When getcwd fails with ERANGE the buffer is too small, so it doubles: 4096, 8192 and so on
    // up to 2 MiB. After that, or on any other error, an empty name is returned.
    while (::getcwd(buffer.data(), size_t(buffer.size())) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1 << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
    // Built from the C string, so the copy stops at the terminating NUL instead of keeping the
    // whole buffer.
    return QByteArray(buffer.constData());
}

bool IsFolder(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir -p on bytes; on failure removes what it made.
bool MakeFolders(const QByteArray& path) {
    QList<QByteArray> made;
    // The search starts at index 1 so the root slash of an absolute name never yields an empty
    // level; "/a/b" is tried as "/a", then "/a/b".
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray level = slash < 0 ? path : path.first(slash);
        // Levels that already exist are skipped, so they are never in made and never removed on
        // failure.
        if (!level.isEmpty() && !IsFolder(level)) {
            if (::mkdir(level.constData(), 0777) != 0) {
                // Newest first, because rmdir only removes empty folders.
                for (auto it = made.crbegin(); it != made.crend(); ++it)
                    ::rmdir(it->constData());
                return false;
            }
            made.append(level);
        }
        if (slash < 0)
            return true;
    }
}

} // namespace

QByteArray RawDataDirArgument(const QList<QByteArray>& rawArguments) {
    QByteArray value;
    for (qsizetype i = 0; i < rawArguments.size(); ++i) {
        const QByteArray& word = rawArguments.at(i);
        if (word == "--")
            break;
        // Both spellings are accepted, as "name value" or "name=value", and a later occurrence
        // overrides an earlier one. A separate-form option at the very end, with no value after
        // it, is ignored.
        for (const char* name : {"--data-dir", "-data-dir"}) {
            const QByteArray option(name);
            if (word == option && i + 1 < rawArguments.size())
                value = rawArguments.at(++i);
            else if (word.startsWith(option + '='))
                value = word.sliced(option.size() + 1);
        }
    }
    return value;
}

bool SurvivesAsText(const QByteArray& name) {
    // The bytes pass through the file-name text encoding and back; any change means the text form
    // names another folder.
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

HeldFolder HoldFolder(const QByteArray& raw) {
    HeldFolder result;
    const QByteArray path = raw.startsWith('/') ? raw : CurrentFolder() + '/' + raw;
    result.Shown = QFile::decodeName(path);
    struct stat info {};
    // An existing entry that is not a folder is refused; a missing one is created.
    if (::stat(path.constData(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            result.Problem =
                QCoreApplication::translate(
                    "CommandLine", "vexlet: the data folder \"%1\" is a file, not a folder.\n")
                    .arg(result.Shown);
            return result;
        }
    } else if (!MakeFolders(path)) {
        result.Problem = QCoreApplication::translate(
                             "CommandLine", "vexlet: cannot create the data folder \"%1\".\n")
                             .arg(result.Shown);
        return result;
    }
    // Both write and search permission are needed to create and open files inside.
    if (::access(path.constData(), W_OK | X_OK) != 0) {
        result.Problem = QCoreApplication::translate(
                             "CommandLine", "vexlet: cannot write to the data folder \"%1\".\n")
                             .arg(result.Shown);
        return result;
    }
    auto handle =
        std::make_shared<UniqueFd>(::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!handle->IsOpen()) {
        result.Problem = QCoreApplication::translate(
                             "CommandLine", "vexlet: cannot open the data folder \"%1\".\n")
                             .arg(result.Shown);
        return result;
    }
    // The name is only digits under the process's descriptor table, so it survives as text
    // whatever bytes the real folder name holds.
    result.Path = QStringLiteral("/proc/self/fd/%1").arg(handle->Get());
    result.Handle = std::move(handle);
    return result;
}
