#include "platform/SingleInstance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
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
constexpr qsizetype LongestMessage = 256; // the first line

// After the first line, how long a knock may take to send the rest before it counts as plain.
constexpr int RestOfKnockMs = 1000;
// The second line a later copy may send: the launcher's token that lets the window come forward.
constexpr char TokenPrefix[] = "activation-token ";
constexpr qsizetype LongestToken = 256;
constexpr qsizetype LongestKnock =
    LongestMessage + qsizetype(sizeof TokenPrefix) + LongestToken + 1;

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

// The address of the socket file at path. A path too long for an address is reached through
// a handle on its folder, which must stay open while the address is used.
struct SocketAddress {
    sockaddr_un Address{};
    UniqueFd Folder;
};

std::optional<SocketAddress> AddressOf(const QByteArray& path) {
    SocketAddress result;
    QByteArray usable = path;
    if (path.size() >= qsizetype(sizeof result.Address.sun_path)) {
        const qsizetype slash = path.lastIndexOf('/');
        if (slash < 0)
            return std::nullopt;
        const QByteArray folder = slash == 0 ? QByteArray("/") : path.first(slash);
        result.Folder.Reset(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!result.Folder.IsOpen())
            return std::nullopt;
        usable = "/proc/self/fd/" + QByteArray::number(result.Folder.Get()) + path.sliced(slash);
    }
    if (usable.isEmpty() || usable.size() >= qsizetype(sizeof result.Address.sun_path))
        return std::nullopt;
    result.Address.sun_family = AF_UNIX;
    std::memcpy(result.Address.sun_path, usable.constData(), size_t(usable.size()));
    return result;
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

// Launchers' tokens are short printable words; anything else is not passed on.
bool IsUsableToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > LongestToken)
        return false;
    return std::all_of(token.cbegin(), token.cend(), [](char c) { return c > ' ' && c < 127; });
}

QByteArray ActivationTokenOfLine(const QByteArray& line) {
    if (!line.startsWith(TokenPrefix))
        return {};
    const QByteArray token = line.sliced(qsizetype(sizeof TokenPrefix - 1));
    return IsUsableToken(token) ? token : QByteArray();
}

// One accepted connection: the instance message, then perhaps a line with an activation token.
// It goes once it is done.
class Knock final : public QObject {
public:
    Knock(UniqueFd socket, std::function<void(QByteArray)> heard, QObject* parent)
        : QObject(parent), socket_(std::move(socket)),
          notifier_(socket_.Get(), QSocketNotifier::Read), heard_(std::move(heard)) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
        rest_.setSingleShot(true);
        connect(&rest_, &QTimer::timeout, this, [this] { Finish({}); });
    }

private:
    void Read() {
        char buffer[LongestKnock + 1];
        while (socket_.IsOpen()) {
            const ssize_t size = ::recv(socket_.Get(), buffer, sizeof buffer, 0);
            if (size < 0 && errno == EINTR)
                continue;
            if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return; // the rest is still on its way
            if (size < 0) {
                Drop();
                return;
            }
            if (size == 0) {
                // The other end is done: a whole first line is the message, with or without
                // a token after it.
                if (FirstLineIsOurs())
                    Finish({});
                else
                    Drop();
                return;
            }
            received_.append(buffer, size);
            const qsizetype end = received_.indexOf('\n');
            if (end < 0) {
                if (received_.size() > LongestMessage)
                    Drop();
                continue;
            }
            if (!FirstLineIsOurs()) {
                Drop();
                return;
            }
            const qsizetype second = received_.indexOf('\n', end + 1);
            if (second >= 0) {
                Finish(received_.sliced(end + 1, second - end - 1));
                return;
            }
            if (received_.size() > LongestKnock) {
                Finish({});
                return;
            }
            if (!rest_.isActive())
                rest_.start(RestOfKnockMs);
        }
    }

    bool FirstLineIsOurs() const {
        const qsizetype end = received_.indexOf('\n');
        return end >= 0 && received_.first(end) == SingleInstance::MessageText;
    }

    void Finish(const QByteArray& secondLine) {
        if (!socket_.IsOpen())
            return;
        Drop();
        heard_(ActivationTokenOfLine(secondLine));
    }

    void Drop() {
        rest_.stop();
        notifier_.setEnabled(false);
        socket_.Reset();
        deleteLater();
    }

    UniqueFd socket_;
    QSocketNotifier notifier_; // after socket_, so it goes before the socket is closed
    QTimer rest_;
    QByteArray received_;
    std::function<void(QByteArray)> heard_;
};

} // namespace

// The first copy's end of the socket: accepts the copies of this user that knock.
class SingleInstance::Listener final : public QObject {
public:
    // Nothing when the socket cannot be made: the game then runs without hearing later copies.
    static std::unique_ptr<Listener> Open(const QString& path,
                                          std::function<void(QByteArray)> heard) {
        const QByteArray native = QFile::encodeName(path);
        const std::optional<SocketAddress> address = AddressOf(native);
        if (!address)
            return nullptr;
        UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket.IsOpen())
            return nullptr;
        // We hold the lock, so a socket file that is there belongs to a copy that was killed.
        ::unlink(native.constData());
        if (::bind(socket.Get(), AsSockaddr(address->Address), sizeof address->Address) != 0)
            return nullptr;
        if (::chmod(native.constData(), 0600) != 0 || ::listen(socket.Get(), SOMAXCONN) != 0) {
            ::unlink(native.constData());
            return nullptr;
        }
        return std::make_unique<Listener>(std::move(socket), native, std::move(heard));
    }

    Listener(UniqueFd socket, QByteArray path, std::function<void(QByteArray)> heard)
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
    std::function<void(QByteArray)> heard_;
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

QString SingleInstance::RuntimeDirNotice() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString chosen = DefaultRuntimeDir();
    if (chosen.isEmpty()) {
        const QString fallback = QDir::tempPath() + QStringLiteral("/vexlet-") + UserTag();
        return QCoreApplication::translate(
                   "SingleInstance",
                   "vexlet: neither the runtime folder \"%1\" nor \"%2\" is a private "
                   "folder of this user, so starting Vexlet again opens another "
                   "copy; a copy on the same data folder is still refused.\n")
            .arg(runtime, fallback);
    }
    if (!runtime.isEmpty() && QDir::cleanPath(runtime) != chosen)
        return QCoreApplication::translate("SingleInstance",
                                           "vexlet: the runtime folder \"%1\" is not a private "
                                           "folder of this user; using \"%2\" instead.\n")
            .arg(runtime, chosen);
    return {};
}

QString SingleInstance::LockFileName() const {
    return runtimeDir_ + QLatin1Char('/') + name_ + QLatin1Char('-') + UserTag() +
           QStringLiteral(".lock");
}

QString SingleInstance::SocketName() const {
    return runtimeDir_ + QLatin1Char('/') + name_ + QLatin1Char('-') + UserTag() +
           QStringLiteral(".socket");
}

SingleInstance::Outcome SingleInstance::Acquire(const QByteArray& activationToken) {
    if (runtimeDir_.isEmpty())
        return Outcome::Unguarded;
    lock_ = std::make_unique<LockFile>(LockFileName());
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (lock_->TryLock(LockRecord(QFile::encodeName(SocketName())))) {
        case LockFile::Result::Taken:
            Listen();
            return Outcome::First;
        case LockFile::Result::Failed:
            lock_.reset();
            return Outcome::Unguarded;
        case LockFile::Result::Held:
            // A live process holds it; a copy of ours answers on the socket. One that does not
            // may be ending just now, so look once more.
            if (Tell(SocketName(), activationToken))
                return Outcome::Second;
            break;
        }
    }
    lock_.reset();
    return Outcome::Blocked;
}

void SingleInstance::Listen() {
    listener_ =
        Listener::Open(SocketName(), [this](QByteArray token) { emit InstanceMessage(token); });
}

QByteArray SingleInstance::MessageFor(const QByteArray& activationToken) {
    QByteArray message = QByteArray(MessageText) + '\n';
    if (IsUsableToken(activationToken))
        message += TokenPrefix + activationToken + '\n';
    return message;
}

bool SingleInstance::Tell(const QString& socketName, const QByteArray& activationToken) {
    return TellAt(QFile::encodeName(socketName), activationToken);
}

bool SingleInstance::TellAt(const QByteArray& socketPath, const QByteArray& activationToken) {
    const std::optional<SocketAddress> address = AddressOf(socketPath);
    if (!address)
        return false; // no copy can listen there
    // One write: a copy that reads only the first line and hangs up has still had it all.
    const QByteArray message = MessageFor(activationToken);
    const QDeadlineTimer deadline(ConnectAttemptsMs);
    while (true) {
        const UniqueFd socket = ConnectTo(address->Address);
        // A server of another user is not our first copy, whatever it answers.
        if (socket.IsOpen() && PeerIsThisUser(socket.Get()))
            return SendAll(socket.Get(), message, QDeadlineTimer(SendLimitMs));
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RetryPauseMs);
    }
}

bool BringToFront(QWidget* mainWindow, const QByteArray& activationToken) {
    if (mainWindow == nullptr || !mainWindow->isVisible() || !mainWindow->isEnabled() ||
        QApplication::activeModalWidget() != nullptr)
        return false;
    // On Wayland the window may come forward only with the launcher's token: the platform
    // takes it from here when the window asks to be activated, and uses it once.
    const bool token = IsUsableToken(activationToken);
    if (token)
        qputenv(ActivationTokenVariable, activationToken);
    if (mainWindow->isMinimized())
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    mainWindow->raise();
    mainWindow->activateWindow();
    // A platform that had no use for it (X11, a compositor without activation, a window that
    // is active already) leaves it there, and programs started later would inherit it.
    if (token)
        qunsetenv(ActivationTokenVariable);
    return true;
}
