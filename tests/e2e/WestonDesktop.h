#pragma once

// A Wayland desktop of its own for a process test: Weston's X11 backend inside a private Xvfb,
// so that xdotool's keys and pointer reach Weston as a player's would. Also the game started on
// it, with its report lines and the client's Wayland messages on standard error.

#include "DisplayTool.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace weston {

constexpr int WaitMs = 20000;

// Ends a desktop's servers, politely first, in the order given.
inline void StopProcesses(std::initializer_list<QProcess*> processes) {
    for (QProcess* p : processes) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000))
            p->kill();
        p->waitForFinished(3000);
    }
}

inline QString ReadLog(const QTemporaryDir& dir, const QString& name) {
    QFile log(dir.filePath(name));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

class Desktop {
public:
    // Empty Socket() when Xvfb, Weston or xdotool is missing or does not start.
    explicit Desktop(const QSize& screen = QSize(1024, 768)) {
        for (const char* tool : {"Xvfb", "weston", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return;
        if (!runtime_.isValid())
            return;
        ::chmod(QFile::encodeName(runtime_.path()).constData(), 0700);
        const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
        // -displayfd picks a display number no other server holds.
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                             QStringLiteral("-screen"), QStringLiteral("0"), size,
                                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb_.waitForReadyRead(10000)) {
            qWarning("Xvfb did not start");
            return;
        }
        display_ = QStringLiteral(":") + QString::fromLatin1(xvfb_.readLine().trimmed());

        const QString socket = QStringLiteral("vexlet-test-%1").arg(::getpid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        weston_.setProcessEnvironment(env);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.setStandardOutputFile(runtime_.filePath(QStringLiteral("weston.log")));
        weston_.start(QStringLiteral("weston"),
                      {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                       QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
                       QStringLiteral("--socket=") + socket,
                       QStringLiteral("--width=%1").arg(screen.width()),
                       QStringLiteral("--height=%1").arg(screen.height())});
        if (!weston_.waitForStarted(10000))
            return;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && weston_.state() == QProcess::Running &&
               !QFile::exists(runtime_.filePath(socket)))
            QTest::qWait(100);
        if (!QFile::exists(runtime_.filePath(socket))) {
            qWarning("Weston did not start: %s", qPrintable(Log()));
            return;
        }
        QTest::qWait(1000); // the shell's panel and background come up before the first window
        socket_ = socket;
    }

    ~Desktop() { StopProcesses({&weston_, &xvfb_}); }

    const QString& Socket() const { return socket_; }
    QString RuntimeDir() const { return runtime_.path(); }
    QString Log() const { return ReadLog(runtime_, QStringLiteral("weston.log")); }

    // xdotool on the X server Weston draws into; true when it ran.
    bool Tool(const QStringList& arguments) const {
        return RunOnDisplay(display_, QStringLiteral("xdotool"), arguments, {}, 10000).has_value();
    }
    // Keys go to the window Weston gives the keyboard to.
    bool Key(const QString& keys) const { return Tool({QStringLiteral("key"), keys}); }
    // Weston turns pointer motion into relative moves: from the corner, then in one step.
    bool Click(const QPoint& at) const {
        return Tool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}) &&
               Tool({QStringLiteral("mousemove"), QString::number(at.x()),
                     QString::number(at.y())}) &&
               Tool({QStringLiteral("click"), QStringLiteral("1")});
    }

private:
    QTemporaryDir runtime_;
    QProcess xvfb_;
    QProcess weston_;
    QString display_;
    QString socket_;
};

// The game on a desktop: its own data, config and runtime folders; report lines and the
// client's Wayland messages on standard error, read line by line.
class Game {
public:
    Game(const Desktop& desktop, const QString& programDir)
        : Game(desktop.Socket(), desktop.RuntimeDir(), programDir) {}
    // On any compositor listening at socket in runtimeDir.
    Game(const QString& socket, const QString& runtimeDir, const QString& programDir) {
        data_ = home_.path() + QStringLiteral("/data");
        config_ = home_.path() + QStringLiteral("/config");
        QDir().mkpath(data_ + QStringLiteral("/dat"));
        QDir().mkpath(config_);
        QFile::copy(programDir + QStringLiteral("/dat/phrases.dat"),
                    data_ + QStringLiteral("/dat/phrases.dat"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/xdgdata"));
        env.insert(QStringLiteral("VEXLET_TEST_REPORT"), QStringLiteral("1"));
        env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        process_.setProcessEnvironment(env);
        process_.setProgram(programDir + QStringLiteral("/vexlet"));
        process_.setArguments({QStringLiteral("--data-dir"), data_});
    }
    ~Game() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    QString ConfigHome() const { return config_; }

    // Message and input boxes show as to a player (with report lines they are answered at
    // once); the game then says nothing but its Wayland messages. Call before Start().
    void ShowRealPrompts() {
        QProcessEnvironment env = process_.processEnvironment();
        env.remove(QStringLiteral("VEXLET_TEST_REPORT"));
        process_.setProcessEnvironment(env);
    }
    QString SettingsFile() const { return data_ + QStringLiteral("/dat/vexlet.ini"); }

    bool Start() {
        process_.start();
        return process_.waitForStarted(WaitMs);
    }
    bool Running() const { return process_.state() == QProcess::Running; }

    // Starts a second copy on the same folders, as a launcher would with its token (none when
    // empty), and returns its exit status once it has ended (-1 when it did not end normally).
    int StartAgain(const QByteArray& activationToken) const {
        QProcess second;
        QProcessEnvironment env = process_.processEnvironment();
        env.remove(QStringLiteral("WAYLAND_DEBUG"));
        if (!activationToken.isEmpty())
            env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"),
                       QString::fromLatin1(activationToken));
        second.setProcessEnvironment(env);
        second.start(process_.program(), process_.arguments());
        if (!second.waitForFinished(WaitMs) || second.exitStatus() != QProcess::NormalExit)
            return -1;
        return second.exitCode();
    }

    // The next line (after those already taken) that passes the test; empty when none came.
    QString Next(const std::function<bool(const QString&)>& wanted) {
        const QDeadlineTimer deadline(WaitMs);
        while (true) {
            while (taken_ < lines_.size()) {
                const QString line = lines_.at(taken_++);
                if (wanted(line))
                    return line;
            }
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
                return {};
            process_.waitForReadyRead(100);
            Read();
        }
    }
    QString Next(const QString& prefix) {
        return Next([&](const QString& line) { return line.startsWith(prefix); });
    }

    // The last line read so far that passes the test.
    QString Last(const std::function<bool(const QString&)>& wanted) {
        Read();
        for (qsizetype i = lines_.size() - 1; i >= 0; --i)
            if (wanted(lines_.at(i)))
                return lines_.at(i);
        return {};
    }

    // Lets the game run for a while, reading what it says; false when it ended meanwhile.
    bool Survives(int ms) {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            process_.waitForReadyRead(50);
            Read();
        }
        return process_.state() == QProcess::Running;
    }

    // Ends the game as the session does; true when it ended normally with status 0.
    bool Terminate() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
        const bool ended = process_.waitForFinished(WaitMs);
        Read();
        return ended && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }

    // What it said that was not the client's Wayland messages, for failure messages.
    QString Said() {
        Read();
        QStringList said;
        for (const QString& line : lines_)
            if (!line.startsWith(QLatin1Char('[')) && !line.contains(QLatin1String(" -> ")))
                said << line;
        return said.join(QLatin1Char('\n')).right(4000);
    }

private:
    void Read() {
        partial_ += process_.readAllStandardError();
        int end;
        while ((end = partial_.indexOf('\n')) >= 0) {
            lines_ << QString::fromUtf8(partial_.left(end));
            partial_.remove(0, end + 1);
        }
    }

    QTemporaryDir home_;
    QString data_;
    QString config_;
    QProcess process_;
    QByteArray partial_;
    QStringList lines_;
    qsizetype taken_ = 0;
};

} // namespace weston
