#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr int ConnectAttemptsMs =
    3000; // a first copy started at the same moment may not listen yet
constexpr int RetryPauseMs = 50;
constexpr int SendLimitMs = 1000;
constexpr int AcceptPauseMs = 200;
constexpr qsizetype LongestMessage = 256;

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
    void Reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

QString UserTag() {
    return QString::number(::getuid());
}

// A folder only this user can enter: the lock and the socket must not be where another user
// could plant, hold or bind them.
bool PrivateFolder(const QString& path, bool create) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    if (create)
        ::mkdir(native.constData(), 0700);
    struct stat info {};
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// The user at the other end of a local socket is this user.
bool PeerIsThisUser(int descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return descriptor >= 0 &&
           ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::getuid();
}

// The address of the socket file at path; nothing when the path does not fit in an address.
std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
    sockaddr_un address{};
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

const sockaddr* AsSockaddr(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// A socket connected to address, or none when nobody listens there yet (no file, a file
// nobody serves, or a queue that is full).
UniqueFd ConnectTo(const sockaddr_un& address) {
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.IsOpen() && ::connect(socket.Get(), AsSockaddr(address), sizeof address) != 0)
        socket.Reset();
    return socket;
}

// Writes all of data before the deadline. A reader that went away is a failure, not a signal.
bool SendAll(int socket, const QByteArray& data, const QDeadlineTimer& deadline) {
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t written =
            ::send(socket, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (deadline.hasExpired())
                return false;
            pollfd waiting{socket, POLLOUT, 0};
            if (::poll(&waiting, 1, int(deadline.remainingTime())) < 0 && errno != EINTR)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// One accepted connection, read until its first line is complete; it goes once it is done.
class Knock final : public QObject {
public:
    Knock(UniqueFd socket, std::function<void()> heard, QObject* parent)
        : QObject(parent), socket_(std::move(socket)),
          notifier_(socket_.Get(), QSocketNotifier::Read), heard_(std::move(heard)) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    }

private:
    void Read() {
        char buffer[LongestMessage + 1];
        while (socket_.IsOpen()) {
            const ssize_t size = ::recv(socket_.Get(), buffer, sizeof buffer, 0);
            if (size < 0 && errno == EINTR)
                continue;
            if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return; // the rest of the line is still on its way
            if (size <= 0) {
                Drop(); // the other end closed or failed before a whole line
                return;
            }
            received_.append(buffer, size);
            const qsizetype end = received_.indexOf('\n');
            if (end >= 0) {
                const bool ours = received_.first(end) == SingleInstance::MessageText;
                Drop();
                if (ours)
                    heard_();
                return;
            }
            if (received_.size() > LongestMessage) {
                Drop();
                return;
            }
        }
    }

    void Drop() {
        notifier_.setEnabled(false);
        socket_.Reset();
        deleteLater();
    }

    UniqueFd socket_;
    QSocketNotifier notifier_; // after socket_, so it goes before the socket is closed
    QByteArray received_;
    std::function<void()> heard_;
};

} // namespace

// The first copy's end of the socket: accepts the copies of this user that knock.
class SingleInstance::Listener final : public QObject {
public:
    // Nothing when the socket cannot be made: the game then runs without hearing later copies.
    static std::unique_ptr<Listener> Open(const QString& path, std::function<void()> heard) {
        const QByteArray native = QFile::encodeName(path);
        const std::optional<sockaddr_un> address = AddressOf(native);
        if (!address)
            return nullptr;
        UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket.IsOpen())
            return nullptr;
        // We hold the lock, so a socket file that is there belongs to a copy that was killed.
        ::unlink(native.constData());
        if (::bind(socket.Get(), AsSockaddr(*address), sizeof *address) != 0)
            return nullptr;
        if (::chmod(native.constData(), 0600) != 0 || ::listen(socket.Get(), SOMAXCONN) != 0) {
            ::unlink(native.constData());
            return nullptr;
        }
        return std::make_unique<Listener>(std::move(socket), native, std::move(heard));
    }

    Listener(UniqueFd socket, QByteArray path, std::function<void()> heard)
        : socket_(std::move(socket)), notifier_(socket_.Get(), QSocketNotifier::Read),
          path_(std::move(path)), heard_(std::move(heard)) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { AcceptAll(); });
    }

    ~Listener() override {
        notifier_.setEnabled(false);
        ::unlink(path_.constData());
    }

private:
    void AcceptAll() {
        while (true) {
            UniqueFd peer(::accept4(socket_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!peer.IsOpen()) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    // Out of descriptors or memory: the knock stays queued. Look again later
                    // rather than spin on a socket that stays readable.
                    notifier_.setEnabled(false);
                    QTimer::singleShot(AcceptPauseMs, this, [this] { notifier_.setEnabled(true); });
                }
                return;
            }
            if (PeerIsThisUser(peer.Get()))
                new Knock(std::move(peer), heard_, this); // owned by this listener
        }
    }

    UniqueFd socket_;
    QSocketNotifier notifier_; // after socket_, so it goes before the socket is closed
    QByteArray path_;
    std::function<void()> heard_;
};

SingleInstance::SingleInstance(QString runtimeDir, QString name, QObject* parent)
    : QObject(parent), runtimeDir_(std::move(runtimeDir)), name_(std::move(name)) {
    if (runtimeDir_.isEmpty())
        runtimeDir_ = DefaultRuntimeDir();
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultRuntimeDir() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    const QString fallback = QDir::tempPath() + QStringLiteral("/vexlet-") + UserTag();
    return PrivateFolder(fallback, true) ? fallback : QString();
}

bool SingleInstance::IsPrivateFolder(const QString& path) {
    return PrivateFolder(path, false);
}

QString SingleInstance::LockFileName() const {
    return runtimeDir_ + QLatin1Char('/') + name_ + QLatin1Char('-') + UserTag() +
           QStringLiteral(".lock");
}

QString SingleInstance::SocketName() const {
    return runtimeDir_ + QLatin1Char('/') + name_ + QLatin1Char('-') + UserTag() +
           QStringLiteral(".socket");
}

SingleInstance::Outcome SingleInstance::Acquire() {
    if (runtimeDir_.isEmpty())
        return Outcome::Unguarded;
    lock_ = std::make_unique<QLockFile>(LockFileName());
    // A lock is stale only when its process is gone, never because it is old.
    lock_->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock_->tryLock(0)) {
            Listen();
            return Outcome::First;
        }
        if (lock_->error() != QLockFile::LockFailedError)
            return Outcome::Unguarded;
        if (SendMessage())
            return Outcome::Second;
        // Nobody of ours answers for the lock: it was left empty or garbled by a crash, names a
        // process that is not the game, or was planted. A live copy holds a lock on the file
        // itself, so removing it fails only then, and the next attempt says Blocked.
        lock_->removeStaleLockFile();
    }
    return Outcome::Blocked;
}

void SingleInstance::Listen() {
    listener_ = Listener::Open(SocketName(), [this] { emit InstanceMessage(); });
}

bool SingleInstance::SendMessage() const {
    const std::optional<sockaddr_un> address = AddressOf(QFile::encodeName(SocketName()));
    if (!address)
        return false; // no copy can listen there
    const QByteArray message = QByteArray(MessageText) + '\n';
    const QDeadlineTimer deadline(ConnectAttemptsMs);
    while (true) {
        const UniqueFd socket = ConnectTo(*address);
        // A server of another user is not our first copy, whatever it answers.
        if (socket.IsOpen() && PeerIsThisUser(socket.Get()))
            return SendAll(socket.Get(), message, QDeadlineTimer(SendLimitMs));
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RetryPauseMs);
    }
}

bool BringToFront(QWidget* mainWindow) {
    if (mainWindow == nullptr || !mainWindow->isVisible() || !mainWindow->isEnabled() ||
        QApplication::activeModalWidget() != nullptr)
        return false;
    if (mainWindow->isMinimized())
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    mainWindow->raise();
    mainWindow->activateWindow();
    return true;
}
