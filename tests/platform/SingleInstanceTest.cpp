/*
 * Tests the single-instance guard: a lock file per folder, plus a local socket on which the first
 * copy listens and later copies knock. Each test gives SingleInstance its own temporary folder.
 * Acquire returns First, Second, Blocked or Unguarded, and each accepted knock raises
 * InstanceMessage, which a QSignalSpy catches and QTRY waits for because it arrives through the
 * event loop. Raw POSIX sockets imitate foreign or dead peers, and probe processes cover kills and
 * races. Later cases check how the runtime folder is chosen, the activation token carried in a
 * knock, and BringToFront.
 */
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The probe program's path comes from a macro defined at build time.
const QString Probe = QStringLiteral(VEXLET_INSTANCE_PROBE);

// Leaves a socket file nobody listens on, as a killed copy does.
bool LeaveDeadSocket(const QString& path) {
    // Binding creates the socket file. Closing without listening leaves that file with no server
    // behind it. The result is whether the bind worked and the file exists.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // The address was value-initialised and at most size − 1 bytes are copied, so the path always
    // stays zero-terminated; longer paths are cut.
    std::strncpy(address.sun_path, native.constData(), sizeof(address.sun_path) - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

// A local socket connected to path, closed on leaving scope.
class Peer {
public:
    explicit Peer(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::strncpy(address.sun_path, native.constData(), sizeof(address.sun_path) - 1);
        // Connected reports only whether this connect call succeeded.
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~Peer() { ::close(fd_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool Connected() const { return connected_; }
    bool Send(const QByteArray& data) {
        // MSG_NOSIGNAL keeps a send to a closed peer from raising SIGPIPE. The send counts as a
        // success only when every byte goes in one call.
        return ::send(fd_, data.constData(), size_t(data.size()), MSG_NOSIGNAL) == data.size();
    }
    // Half-closes the connection: the guard sees end of input, while this end can still read to
    // learn whether it was hung up on.
    void StopSending() { ::shutdown(fd_, SHUT_WR); }
    // The other end has closed the connection.
    bool HungUp() const {
        char byte = 0;
        const ssize_t got = ::recv(fd_, &byte, 1, MSG_DONTWAIT);
        // A non-blocking one-byte read. Zero means end of stream, and any error other than
        // would-block also counts as hung up. Pending data or nothing yet both give false.
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int fd_;
    bool connected_ = false;
};

// A copy started in folder runs as the first; the copy after it is refused and knocks on it.
void NextCopyRunsFirstAndHearsTheOneAfter(const QString& folder) {
    // The spy is attached before Acquire, so no knock is missed.
    SingleInstance next(folder);
    QSignalSpy knocks(&next, &SingleInstance::InstanceMessage);
    QCOMPARE(next.Acquire(), SingleInstance::Outcome::First);
    SingleInstance later(folder);
    QCOMPARE(later.Acquire(), SingleInstance::Outcome::Second);
    QTRY_COMPARE(knocks.count(), 1);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // The lock file is named in the folder with the VEXLET- prefix, and the socket is a real
    // socket with mode 0600. Each later copy gets Second and adds exactly one knock.
    void SecondCopyIsRefusedAndTellsTheFirst() {
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        QSignalSpy knocks(&first, &SingleInstance::InstanceMessage);
        QCOMPARE(first.Acquire(), SingleInstance::Outcome::First);
        QVERIFY(first.LockFileName().startsWith(dir.path() + "/VEXLET-"));
        struct stat socketInfo {};
        QCOMPARE(::stat(QFile::encodeName(first.SocketName()).constData(), &socketInfo), 0);
        QVERIFY(S_ISSOCK(socketInfo.st_mode));
        QCOMPARE(socketInfo.st_mode & 0777, 0600u); // only this user may knock

        SingleInstance second(dir.path());
        QCOMPARE(second.Acquire(), SingleInstance::Outcome::Second);
        QTRY_COMPARE(knocks.count(), 1);

        SingleInstance third(dir.path());
        QCOMPARE(third.Acquire(), SingleInstance::Outcome::Second);
        QTRY_COMPARE(knocks.count(), 2);
    }

    // Whatever else a peer does, it is dropped without a knock and the next copy still gets in.
    void ForeignTalkOnTheSocketIsIgnored_data() {
        // Each row gives the bytes the peer sends and whether it half-closes afterwards.
        QTest::addColumn<QByteArray>("talk");
        QTest::addColumn<bool>("stopsSending");
        // A valid message that follows an overlong line must still be rejected.
        QTest::newRow("long line before the message")
            << QByteArray(1000, 'x') + "\nCheck for Vexlet instance\n"
            << false;
        QTest::newRow("300 bytes and no line end") << QByteArray(300, 'x') << false;
        QTest::newRow("other words") << QByteArray("Check for another instance\n") << false;
        QTest::newRow("message cut short") << QByteArray("Check for Vexlet instance") << true;
        QTest::newRow("connects and leaves") << QByteArray() << true;
    }

    void ForeignTalkOnTheSocketIsIgnored() {
        QFETCH(QByteArray, talk);
        QFETCH(bool, stopsSending);
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        QSignalSpy knocks(&first, &SingleInstance::InstanceMessage);
        QCOMPARE(first.Acquire(), SingleInstance::Outcome::First);
        Peer peer(first.SocketName());
        QVERIFY(peer.Connected());
        QVERIFY(peer.Send(talk));
        if (stopsSending)
            peer.StopSending();
        // The guard itself must close the connection, and no knock may be counted for it.
        QTRY_VERIFY(peer.HungUp()); // dropped
        QCOMPARE(knocks.count(), 0);

        // After dropping the peer, the listener must still take a real knock.
        SingleInstance later(dir.path());
        QCOMPARE(later.Acquire(), SingleInstance::Outcome::Second);
        QTRY_COMPARE(knocks.count(), 1);
    }

    // The inner scope destroys first, which releases the guard before the next copy starts.
    void ReleasedLockLetsTheNextCopyRun() {
        QTemporaryDir dir;
        {
            SingleInstance first(dir.path());
            QCOMPARE(first.Acquire(), SingleInstance::Outcome::First);
        }
        NextCopyRunsFirstAndHearsTheOneAfter(dir.path());
    }

    void LeftoversOfADeadCopyDoNotBlock() {
        QTemporaryDir dir;
        SingleInstance probe(dir.path());
        // A lock file naming a process that has ended, and a socket file nobody serves.
        QProcess ended;
        ended.start("/bin/true");
        QVERIFY(ended.waitForFinished());
        // The process that ran /bin/true has ended. If no pid was reported, 999999 is written
        // instead.
        const qint64 deadPid = ended.processId() > 0 ? ended.processId() : 999999;
        QFile lock(probe.LockFileName());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The lock written here holds the pid, the name "vexlet" and the host name, one per line.
        lock.write(QByteArray::number(deadPid) + "\nvexlet\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QVERIFY(LeaveDeadSocket(probe.SocketName()));

        NextCopyRunsFirstAndHearsTheOneAfter(dir.path());
    }

    // kill() ends the probe without running its destructors, yet the next copy must still get
    // First.
    void KilledCopyDoesNotBlock() {
        QTemporaryDir dir;
        QProcess running;
        running.start(Probe, {dir.path(), "60000"});
        // Waits for the probe's first line, so its guard is surely held before the refused copy
        // tries.
        QVERIFY(running.waitForReadyRead(10000));
        QCOMPARE(running.readLine().trimmed(), QByteArray("first"));
        SingleInstance refused(dir.path());
        QCOMPARE(refused.Acquire(), SingleInstance::Outcome::Second);
        running.kill();
        QVERIFY(running.waitForFinished(10000));

        SingleInstance next(dir.path());
        QCOMPARE(next.Acquire(), SingleInstance::Outcome::First);
    }

    // Five probes race for one folder, and each one that gets First stays up for 3000 ms. A
    // Blocked or Unguarded probe exits with code 1 and fails the exit-code check. Exactly one must
    // get First, and each of the other four knocks once, so the first reports knocks 4.
    void CopiesStartedTogetherGiveExactlyOneFirst() {
        QTemporaryDir dir;
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < 5; ++i) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(Probe, {dir.path(), "3000"});
        }
        int firsts = 0;
        int seconds = 0;
        QByteArray firstReport;
        for (auto& copy : copies) {
            QVERIFY(copy->waitForFinished(20000));
            QCOMPARE(copy->exitCode(), 0);
            const QByteArray out = copy->readAllStandardOutput();
            if (out.startsWith("first")) {
                ++firsts;
                firstReport = out;
            } else if (out.startsWith("second")) {
                ++seconds;
            }
        }
        QCOMPARE(firsts, 1);
        QCOMPARE(seconds, 4);
        QCOMPARE(firstReport, QByteArray("first\nknocks 4\n"));
    }

    // An existing private XDG_RUNTIME_DIR is used as it is. A missing one falls back to a folder
    // named vexlet-<uid> under the temp path, which is created with mode 0700.
    void DefaultFolderIsTheRuntimeFolderOrAPrivateTempFolder() {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QCOMPARE(SingleInstance::DefaultRuntimeDir(), runtime.path());

        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.filePath("missing")));
        const QString fallback = SingleInstance::DefaultRuntimeDir();
        QCOMPARE(fallback, QDir::tempPath() + "/vexlet-" + QString::number(::getuid()));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(fallback).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
        if (saved.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", saved);
    }

    // Only a real folder owned by this user, with no group or other access, is used. A link is
    // refused even when it points to a private folder.
    void RuntimeFolderIsUsedOnlyWhenPrivate_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("private folder") << "private" << true;
        QTest::newRow("others may enter") << "open" << false;
        QTest::newRow("group may enter") << "group" << false;
        QTest::newRow("link to a private folder") << "link" << false;
        QTest::newRow("another user's folder") << "foreign" << false;
        QTest::newRow("a file") << "file" << false;
    }

    void RuntimeFolderIsUsedOnlyWhenPrivate() {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        QTemporaryDir dir;
        const QString runtime = dir.filePath("runtime");
        const QByteArray native = QFile::encodeName(runtime);
        if (kind == "file") {
            QFile file(runtime);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "link") {
            QVERIFY(QDir(dir.path()).mkdir("real"));
            QCOMPARE(::chmod(QFile::encodeName(dir.filePath("real")).constData(), 0700), 0);
            QVERIFY(QFile::link(dir.filePath("real"), runtime));
        } else {
            QVERIFY(QDir(dir.path()).mkdir("runtime"));
            // "open" gets 0777 and "group" gets 0750; "private" and "foreign" get 0700, so
            // ownership is the only thing that differs for "foreign".
            const mode_t mode = kind == "open" ? 0777 : kind == "group" ? 0750 : 0700;
            QCOMPARE(::chmod(native.constData(), mode), 0);
            if (kind == "foreign") {
                if (::getuid() != 0)
                    QSKIP("only root can give a folder to another user");
                // Runs only as root, since only root can give a folder to another uid.
                QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
            }
        }
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", native);
        const QString chosen = SingleInstance::DefaultRuntimeDir();
        if (saved.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", saved);

        QCOMPARE(chosen == runtime, used);
        // Whatever folder is chosen, the fallback included, must pass IsPrivateFolder.
        QVERIFY(SingleInstance::IsPrivateFolder(chosen));
    }

    // A lock file that nobody of ours answers for is stale: it never stops a start.
    void UnansweredLockIsTakenOver_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty, left by a crash") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\xFFnot a lock at all\n\n\n\n");
        // This test's own pid is alive, but the name beside it is not the game's, so the lock must
        // still be taken over.
        QTest::newRow("a live process that is not the game")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                   QCoreApplication::applicationName().toUtf8() + "\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n";
    }

    // The lock is written by hand at probe's LockFileName; probe itself never calls Acquire.
    void UnansweredLockIsTakenOver() {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        SingleInstance probe(dir.path());
        QFile lock(probe.LockFileName());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(contents);
        lock.close();

        NextCopyRunsFirstAndHearsTheOneAfter(dir.path());
    }

    void LockHeldByAProgramThatDoesNotAnswerIsReported() {
        QTemporaryDir dir;
        SingleInstance probe(dir.path());
        // flock(1) holds a lock on the file as a live copy does, and never listens.
        QProcess holder;
        // --nonblock makes flock fail at once instead of waiting if the file is already locked.
        // The holder then sleeps 30 s while holding the lock. The test is skipped when flock
        // cannot start.
        holder.start("flock", {"--nonblock", probe.LockFileName(), "sleep", "30"});
        if (!holder.waitForStarted(5000))
            QSKIP("flock(1) is not installed");
        // Waits for the file to appear, then 200 ms more, so the holder has the lock before the
        // guard tries.
        QTRY_VERIFY(QFile::exists(probe.LockFileName()));
        QTest::qWait(200);

        SingleInstance blocked(dir.path());
        // A held lock with nobody answering on the socket gives Blocked, and the file is left in
        // place.
        QCOMPARE(blocked.Acquire(), SingleInstance::Outcome::Blocked);
        QVERIFY(QFile::exists(probe.LockFileName())); // not taken from a live holder
        holder.kill();
        holder.waitForFinished();
    }

    // The given folder is a plain file, so no lock can be made there and the guard reports
    // Unguarded.
    void UnusableFolderRunsUnguarded() {
        QTemporaryDir dir;
        QFile file(dir.filePath("plain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        SingleInstance guard(dir.filePath("plain"));
        QCOMPARE(guard.Acquire(), SingleInstance::Outcome::Unguarded);
    }

    // Whatever lies in the lock's place is read only as a small file, without waiting: the
    // start goes on at once (a stand-in copy in a process, so a hang shows as a timeout).
    void PlantedLockNeverHoldsTheStart_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to an endless device") << "device link";
        QTest::newRow("huge sparse file") << "sparse";
    }

    // The lock path comes from a temporary SingleInstance that is destroyed at once, before
    // anything is planted.
    void PlantedLockNeverHoldsTheStart() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QByteArray lock = QFile::encodeName(SingleInstance(dir.path()).LockFileName());
        if (kind == "pipe") {
            QCOMPARE(::mkfifo(lock.constData(), 0600), 0);
        } else if (kind == "device link") {
            // /dev/zero never ends, so reading it through the link without a size limit would
            // never finish.
            QCOMPARE(::symlink("/dev/zero", lock.constData()), 0);
        } else {
            QFile huge(QFile::decodeName(lock));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // resize makes a 1 GiB file without writing its contents.
            QVERIFY(huge.resize(qint64(1) << 30));
        }
        QProcess copy;
        copy.start(Probe, {dir.path(), "0"});
        // A probe stuck on the planted lock is killed after 10 s, so the case fails instead of
        // hanging. The probe must report First with no knocks, and the lock path must be gone once
        // it exits.
        const bool ended = copy.waitForFinished(10000);
        if (!ended)
            copy.kill();
        QVERIFY2(ended, "the start waits on the planted lock");
        QCOMPARE(copy.readAllStandardOutput(), QByteArray("first\nknocks 0\n"));
        QVERIFY(!QFile::exists(QFile::decodeName(lock))); // released on the way out
    }

    // Socket addresses hold about 107 bytes; a runtime folder deeper than that still works.
    void LongRuntimeFolderStillHandsOver() {
        // Two 60-character components push the socket path to at least 108 bytes, longer than
        // sun_path holds. Handover must still work.
        QTemporaryDir dir;
        const QString deep = dir.path() + "/" + QString(60, 'a') + "/" + QString(60, 'b');
        QVERIFY(QDir().mkpath(deep));
        SingleInstance first(deep);
        QVERIFY(QFile::encodeName(first.SocketName()).size() >= 108);
        NextCopyRunsFirstAndHearsTheOneAfter(deep);
    }

    // The second line carries the launcher's token; a copy that sends only the first line (an
    // older one) is still heard, and anything that is not a plain token is not passed on.
    void ActivationTokenReachesTheFirstCopy_data() {
        // Each row gives the bytes sent and the token the first copy should hear, with an empty
        // value when none is passed on.
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("heard");
        // With a token, MessageFor adds a second line of the form "activation-token <token>".
        QTest::newRow("token") << SingleInstance::MessageFor("weston-7f3a_1.2")
                               << QByteArray("weston-7f3a_1.2");
        QTest::newRow("no token") << SingleInstance::MessageFor({}) << QByteArray();
        QTest::newRow("plain message, then hang up")
            << QByteArray("Check for Vexlet instance\n") << QByteArray();
        QTest::newRow("token with a blank")
            << QByteArray("Check for Vexlet instance\nactivation-token a b\n") << QByteArray();
        QTest::newRow("unknown second line")
            << QByteArray("Check for Vexlet instance\nsomething\n") << QByteArray();
        QTest::newRow("second line never ends")
            << QByteArray("Check for Vexlet instance\nactivation-token abc") << QByteArray();
    }

    void ActivationTokenReachesTheFirstCopy() {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, heard);
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        QSignalSpy knocks(&first, &SingleInstance::InstanceMessage);
        QCOMPARE(first.Acquire(), SingleInstance::Outcome::First);
        {
            // Leaving the scope closes the peer, which marks the end of any message whose last
            // line was never finished.
            Peer peer(first.SocketName());
            QVERIFY(peer.Connected());
            QVERIFY(peer.Send(sent));
        }
        QTRY_COMPARE(knocks.count(), 1);
        // The signal's first argument is the token. It is empty when none was sent or when the one
        // sent was not accepted.
        QCOMPARE(knocks.at(0).at(0).toByteArray(), heard);

        // The same through a real later copy whose launcher gave it a token.
        SingleInstance later(dir.path());
        // The argument to Acquire is the token carried in this copy's knock.
        QCOMPARE(later.Acquire("launcher-token"), SingleInstance::Outcome::Second);
        QTRY_COMPARE(knocks.count(), 2);
        QCOMPARE(knocks.at(1).at(0).toByteArray(), QByteArray("launcher-token"));
    }

    // A token that contains a line break is dropped, leaving only the first line.
    void MessageKeepsItsFirstLine() {
        QCOMPARE(SingleInstance::MessageFor({}), QByteArray("Check for Vexlet instance\n"));
        QCOMPARE(SingleInstance::MessageFor("t-1"),
                 QByteArray("Check for Vexlet instance\nactivation-token t-1\n"));
        QCOMPARE(SingleInstance::MessageFor("bad\ntoken"),
                 QByteArray("Check for Vexlet instance\n"));
    }

    // The window system takes the token from the environment when the window asks to be
    // activated (the Wayland test shows it arrives); only when the window does come forward,
    // and never left behind.
    void TokenIsHandedOnOnlyWhenTheWindowComesForward() {
        // Clears the variable first, so the checks below see only what BringToFront sets.
        qunsetenv(ActivationTokenVariable);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDialog dialog(&window);
        dialog.setModal(true);
        dialog.show();
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        // With a modal dialog open, BringToFront refuses and must not set the variable.
        QVERIFY(!BringToFront(&window, "refused-token"));
        QVERIFY(!qEnvironmentVariableIsSet(ActivationTokenVariable));
        dialog.hide();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(BringToFront(&window, "given-token"));
        // Used or not, it is not left for the programs the game starts later.
        QVERIFY(!qEnvironmentVariableIsSet(ActivationTokenVariable));
    }

    // A null window, a window not yet shown, an open modal dialog or a disabled window each make
    // BringToFront refuse. A minimized window is restored.
    void FocusGoesToTheMainWindowUnlessADialogIsOpen() {
        QVERIFY(!BringToFront(nullptr));
        QWidget window;
        QVERIFY(!BringToFront(&window)); // not shown yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        QVERIFY(BringToFront(&window));
        QVERIFY(!window.isMinimized());

        QDialog dialog(&window);
        dialog.setModal(true);
        dialog.show();
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QVERIFY(!BringToFront(&window));
        dialog.hide();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        window.setEnabled(false);
        QVERIFY(!BringToFront(&window));
    }
};

// QTEST_MAIN creates the QApplication that the window and dialog tests need.
QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
