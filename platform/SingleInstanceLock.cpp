#include "platform/SingleInstanceLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A stale or planted file is replaced; a few rounds cover a copy that ends meanwhile.
constexpr int Attempts = 4;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The holder's record, read only from a small regular file.
QByteArray ReadSmallRegularFile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
        info.st_size > LockFile::LongestRecord)
        return {};
    QByteArray data(qsizetype(info.st_size), Qt::Uninitialized);
    const ssize_t size = ::pread(fd, data.data(), size_t(data.size()), 0);
    if (size < 0)
        return {};
    data.truncate(size);
    return data;
}

} // namespace

void UniqueFd::Reset(int fd) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

LockFile::LockFile(QString fileName) : fileName_(std::move(fileName)) {}

LockFile::~LockFile() {
    if (!fd_.IsOpen())
        return;
    // Removed before the lock goes: a copy that opened it meanwhile sees it is gone.
    ::unlink(QFile::encodeName(fileName_).constData());
}

LockFile::Result LockFile::TryLock(const QByteArray& record) {
    const QByteArray path = QFile::encodeName(fileName_);
    holderRecord_.clear();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Non-blocking: opening a pipe must not wait for a writer.
        UniqueFd fd(
            ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        if (!fd.IsOpen()) {
            if (errno == ELOOP && ::unlink(path.constData()) == 0)
                continue; // a link planted in the lock's place
            return Result::Failed;
        }
        struct stat opened {};
        if (::fstat(fd.Get(), &opened) != 0)
            return Result::Failed;
        if (!S_ISREG(opened.st_mode)) {
            // A pipe, device or socket is no lock of ours.
            if (::unlink(path.constData()) != 0)
                return Result::Failed;
            continue;
        }
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK)
                return Result::Failed;
            holderRecord_ = ReadSmallRegularFile(fd.Get());
            return Result::Held;
        }
        // The holder may have removed the file between our open and our lock: then this one
        // is an orphan and the path must be tried again.
        struct stat named {};
        if (::stat(path.constData(), &named) != 0 || !SameFile(opened, named))
            continue;
        if (::ftruncate(fd.Get(), 0) != 0 ||
            ::pwrite(fd.Get(), record.constData(), size_t(record.size()), 0) != record.size())
            return Result::Failed;
        fd_ = std::move(fd);
        return Result::Taken;
    }
    return Result::Failed;
}

QByteArray LockRecord(const QByteArray& socketPath) {
    return QByteArray::number(qint64(::getpid())) + '\n' + socketPath + '\n';
}

QByteArray SocketPathOfRecord(const QByteArray& record) {
    const QList<QByteArray> lines = record.split('\n');
    if (lines.size() < 3 || lines.at(1).isEmpty() || !lines.at(1).startsWith('/'))
        return {};
    return lines.at(1);
}
