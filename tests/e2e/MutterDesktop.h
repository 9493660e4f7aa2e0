#pragma once

// A Wayland desktop that lets a window be brought forward: GNOME's compositor, headless, with a
// session bus of its own (it will not start without one). Weston has no activation protocol, so
// what a launcher's token does can only be seen here. The game runs on it as on Weston.

#include "WestonDesktop.h"

namespace mutter {

class Desktop {
public:
    // Empty Socket() when mutter or the bus daemon is missing or does not start.
    Desktop() {
        for (const char* tool : {"mutter", "dbus-daemon"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return;
        if (!runtime_.isValid())
            return;
        ::chmod(QFile::encodeName(runtime_.path()).constData(), 0700);
        const QString bus = QStringLiteral("unix:path=") + runtime_.filePath(QStringLiteral("bus"));
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1"),
                    QStringLiteral("--address=") + bus});
        if (!bus_.waitForReadyRead(10000)) {
            qWarning("the session bus did not start");
            return;
        }

        const QString socket = QStringLiteral("vexlet-mutter-%1").arg(::getpid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DISPLAY"));
        mutter_.setProcessEnvironment(env);
        mutter_.setProcessChannelMode(QProcess::MergedChannels);
        mutter_.setStandardOutputFile(runtime_.filePath(QStringLiteral("mutter.log")));
        mutter_.start(QStringLiteral("mutter"),
                      {QStringLiteral("--wayland"), QStringLiteral("--headless"),
                       QStringLiteral("--no-x11"), QStringLiteral("--virtual-monitor"),
                       QStringLiteral("1024x768"), QStringLiteral("--wayland-display=") + socket});
        if (!mutter_.waitForStarted(10000))
            return;
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && mutter_.state() == QProcess::Running &&
               !QFile::exists(runtime_.filePath(socket)))
            QTest::qWait(100);
        if (!QFile::exists(runtime_.filePath(socket)) || mutter_.state() != QProcess::Running) {
            qWarning("mutter did not start: %s", qPrintable(Log()));
            return;
        }
        QTest::qWait(500);
        socket_ = socket;
    }

    ~Desktop() { weston::StopProcesses({&mutter_, &bus_}); }

    const QString& Socket() const { return socket_; }
    QString RuntimeDir() const { return runtime_.path(); }
    QString Log() const { return weston::ReadLog(runtime_, QStringLiteral("mutter.log")); }

private:
    QTemporaryDir runtime_;
    QProcess bus_;
    QProcess mutter_;
    QString socket_;
};

} // namespace mutter
