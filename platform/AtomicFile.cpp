#include "platform/AtomicFile.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString FolderOf(const QString& fileName) {
    return QFileInfo(fileName).absolutePath();
}

// Why creating or filling the temporary file failed.
QString WriteReason(int error, const QString& fileName) {
    switch (error) {
    case EACCES:
    case EPERM:
        //: Why a file could not be saved; follows a colon. %1 is a folder.
        return QCoreApplication::translate("AtomicFile", "the folder \"%1\" cannot be written")
            .arg(FolderOf(fileName));
    case ENOENT:
    case ENOTDIR:
        //: Why a file could not be saved; follows a colon. %1 is a folder.
        return QCoreApplication::translate("AtomicFile", "the folder \"%1\" does not exist")
            .arg(FolderOf(fileName));
    default:
        return ReasonClause(SystemReason(error));
    }
}

// The player marked the file read-only: even where the system would let us (as root), we
// leave it as it is. A file of someone else is judged by what the system allows.
bool MarkedReadOnly(const QByteArray& native, const struct stat& info) {
    if (info.st_uid == ::geteuid())
        return (info.st_mode & S_IWUSR) == 0;
    return ::access(native.constData(), W_OK) != 0 && errno == EACCES;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put == 0)
            errno = EIO;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

// The temporary file, removed again unless it was renamed into place.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }
    bool Create(const QByteArray& target) {
        name_ = target + ".XXXXXX";
        // mkstemp makes the file 0600 and never opens one that is already there.
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0)
            name_.clear();
        return fd_ >= 0;
    }
    int Get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    const QByteArray& Name() const { return name_; }
    void Kept() { name_.clear(); }

private:
    int fd_ = -1;
    QByteArray name_;
};

} // namespace

QString WriteFileAtomically(const QString& fileName, const QByteArray& bytes) {
    const QByteArray native = QFile::encodeName(fileName);
    struct stat existing {};
    const bool exists = ::lstat(native.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        //: Why a file could not be saved; follows a colon.
        return QCoreApplication::translate("AtomicFile", "a folder has its name");
    if (exists && S_ISREG(existing.st_mode) && MarkedReadOnly(native, existing))
        //: Why a file could not be saved; follows a colon.
        return QCoreApplication::translate("AtomicFile", "the file is read-only");

    TemporaryFile temporary;
    if (!temporary.Create(native))
        return WriteReason(errno, fileName);
    if (exists && S_ISREG(existing.st_mode) &&
        ::fchmod(temporary.Get(), existing.st_mode & 07777) != 0)
        return WriteReason(errno, fileName);
    if (!WriteAll(temporary.Get(), bytes) || ::fsync(temporary.Get()) != 0)
        return WriteReason(errno, fileName);
    if (!temporary.Close())
        return WriteReason(errno, fileName);
    // rename() replaces the name itself: a link is replaced, its target left alone.
    if (::rename(temporary.Name().constData(), native.constData()) != 0)
        return WriteReason(errno, fileName);
    temporary.Kept();
    return {};
}

QString CannotSaveMessage(const QString& fileName, const QString& reason) {
    //: %1 is the file, %2 the reason.
    return QCoreApplication::translate("AtomicFile", "Cannot save file \"%1\": %2.")
        .arg(fileName, reason);
}
