#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RegularFileRead Failed(RegularFileRead::Failure failure, QString reason) {
    RegularFileRead result;
    result.failure = failure;
    result.reason = std::move(reason);
    return result;
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

QString SizeText(qint64 bytes);

QString LargerThan(qint64 limit) {
    //: Why a file was not read; %1 is a size ("64 MB", "100 bytes").
    return QCoreApplication::translate("RegularFile", "It is larger than %1.").arg(SizeText(limit));
}

QString SizeText(qint64 bytes) {
    return bytes >= 1024 * 1024
               ? QCoreApplication::translate("RegularFile", "%1 MB").arg(bytes / (1024 * 1024))
               : QCoreApplication::translate("RegularFile", "%1 bytes").arg(bytes);
}

} // namespace

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString ReasonClause(const QString& reason) {
    QString clause = reason.trimmed();
    while (clause.endsWith(QLatin1Char('.')))
        clause.chop(1);
    // "It is ..." and the system's "Permission denied"; names such as "MB" stay as they are.
    if (clause.size() > 1 && clause[0].isUpper() && clause[1].isLower())
        clause[0] = clause[0].toLower();
    return clause;
}

RegularFileRead ReadRegularFile(const QString& path, qint64 limit) {
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, for good.
    const Descriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        const int error = errno;
        // ENOTDIR: a file stands where a folder above it should be, so this file cannot exist.
        const bool missing = error == ENOENT || error == ENOTDIR;
        return Failed(missing ? RegularFileRead::Failure::Missing : RegularFileRead::Failure::Open,
                      SystemReason(error));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        return Failed(RegularFileRead::Failure::Open, SystemReason(errno));
    if (S_ISDIR(info.st_mode))
        return Failed(RegularFileRead::Failure::NotRegular,
                      QCoreApplication::translate("RegularFile", "It is a folder."));
    if (!S_ISREG(info.st_mode))
        return Failed(RegularFileRead::Failure::NotRegular,
                      QCoreApplication::translate("RegularFile", "It is not a regular file."));
    if (info.st_size > limit)
        return Failed(RegularFileRead::Failure::TooLarge, LargerThan(limit));

    RegularFileRead result;
    result.bytes.reserve(static_cast<qsizetype>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failed(RegularFileRead::Failure::Read, SystemReason(errno));
        if (got == 0)
            break;
        // The file may grow while it is read; the limit holds all the same.
        if (result.bytes.size() + got > limit)
            return Failed(RegularFileRead::Failure::TooLarge, LargerThan(limit));
        result.bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return result;
}
