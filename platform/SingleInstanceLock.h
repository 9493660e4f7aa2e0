#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

// Owns one file descriptor and closes it exactly once.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other)
            Reset(std::exchange(other.fd_, -1));
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { Reset(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset(int fd = -1);

private:
    int fd_ = -1;
};

// A lock file held by an advisory lock on the open file, so it is free the moment its holder
// ends, however it ends: a file left by a killed copy is simply taken over. The file holds a
// short record (the holder's process id and how to reach it), read by a later copy.
//
// Whatever lies at the path is only ever read as a small regular file, without blocking: a pipe,
// a device or a link planted there is removed and replaced, and a huge file is not read.
class LockFile {
public:
    enum class Result {
        Taken,  // this process holds the lock until it is destroyed
        Held,   // a live process holds it; HolderRecord says what it wrote
        Failed, // the file could not be made or locked (an unusable folder)
    };

    static constexpr qint64 LongestRecord = 4096;

    explicit LockFile(QString fileName);
    ~LockFile(); // removes the file while still holding the lock
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // record: what a later copy reads (keep it under LongestRecord).
    Result TryLock(const QByteArray& record);

    const QString& FileName() const { return fileName_; }
    // After Held: the holder's record, empty when it wrote none or the file is not one of ours.
    const QByteArray& HolderRecord() const { return holderRecord_; }

private:
    QString fileName_;
    UniqueFd fd_;
    QByteArray holderRecord_;
};

// The record lock files hold: the process id, then the path of the holder's instance socket
// (empty when it has none). Each on a line of its own.
QByteArray LockRecord(const QByteArray& socketPath);
// The socket path in a record; empty when there is none.
QByteArray SocketPathOfRecord(const QByteArray& record);
