#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int ConnectAttemptsMs =
    3000; // a first copy started at the same moment may not listen yet
constexpr qsizetype LongestMessage = 256;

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
bool PeerIsThisUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return descriptor >= 0 &&
           ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::getuid();
}

} // namespace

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
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file that is there belongs to a copy that was killed.
    if (!server_->listen(SocketName())) {
        QLocalServer::removeServer(SocketName());
        server_->listen(SocketName());
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            if (!PeerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            ReadFrom(socket);
        }
    });
}

void SingleInstance::ReadFrom(QLocalSocket* socket) {
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    const qsizetype end = received.indexOf('\n');
    if (end < 0) {
        if (received.size() > LongestMessage)
            socket->abort();
        else
            socket->setProperty("received", received);
        return;
    }
    socket->setProperty("received", QByteArray());
    socket->disconnectFromServer();
    if (received.left(end) == MessageText)
        emit InstanceMessage();
}

bool SingleInstance::SendMessage() const {
    const QDeadlineTimer deadline(ConnectAttemptsMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(SocketName());
        // A server of another user is not our first copy, whatever it answers.
        if (socket.waitForConnected(500) && PeerIsThisUser(socket.socketDescriptor())) {
            socket.write(QByteArray(MessageText) + '\n');
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent || socket.bytesToWrite() == 0;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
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
