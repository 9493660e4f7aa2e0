#pragma once

// The real program started as a process: a private copy of the program folder, a temporary data
// folder, its own config and runtime folders, and the test report on standard error; and a real
// X server with a window manager for what only a desktop shows.
#include "DisplayTool.h"
#include "GameFixture.h"
#include "platform/Registry.h"
#include "platform/SplashSetting.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace processfixture {

constexpr int StartTimeoutMs = 20000;

inline QString ProgramDir() {
    return qEnvironmentVariable("VEXLET_PROGRAM_DIR");
}

class Sandbox {
public:
    Sandbox() {
        program = root.path() + QStringLiteral("/program/");
        data = root.path() + QStringLiteral("/data");
        config = root.path() + QStringLiteral("/config");
        runtime = root.path() + QStringLiteral("/runtime");
        QDir().mkpath(program + QStringLiteral("dat"));
        QDir().mkpath(config);
        QDir().mkpath(runtime);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        const QString shipped = ProgramDir() + QLatin1Char('/');
        QFile::copy(shipped + QStringLiteral("vexlet"), program + QStringLiteral("vexlet"));
        QFile::setPermissions(program + QStringLiteral("vexlet"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::copy(shipped + QStringLiteral("dat/phrases.dat"),
                    program + QStringLiteral("dat/phrases.dat"));
        // The shipped library when the build has made it, else the test's own.
        if (!QFile::copy(shipped + QStringLiteral("vexlet.rv8"),
                         program + QStringLiteral("vexlet.rv8")))
            gamefixture::WriteLibrary(program + QStringLiteral("vexlet.rv8"));
    }

    // The About screen greets a new player; tests that drive the main window turn it off.
    void TurnSplashOff() const {
        Registry registry(Registry::FileNameIn(config));
        WriteSplashSetting(registry, false);
    }

    // display empty: the offscreen screen; else that X server.
    QProcess* Start(const QStringList& extraArguments = {}, const QString& display = {}) {
        auto* process = new QProcess(&owner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/xdgdata"));
        env.insert(QStringLiteral("VEXLET_TEST_REPORT"), QStringLiteral("1"));
        // English unless a test asks for a language: the texts checked here are the English ones.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (const QString& name : extraEnvironment.keys())
            env.insert(name, extraEnvironment.value(name));
        process->setProcessEnvironment(env);
        process->setProgram(program + QStringLiteral("vexlet"));
        process->setArguments(QStringList{QStringLiteral("--data-dir"), data} + extraArguments);
        process->start();
        return process;
    }

    QString DatFile(const QString& name) const { return data + QStringLiteral("/dat/") + name; }

    // Runtime folders another user could enter: the game's own and the temp folder's fallback.
    void MakeRuntimeFoldersUnsafe() {
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0777) == 0);
        const QString temp = root.path() + QStringLiteral("/tmp");
        const QString fallback = temp + QStringLiteral("/vexlet-") + QString::number(::getuid());
        QVERIFY(QDir().mkpath(fallback));
        QVERIFY(::chmod(QFile::encodeName(fallback).constData(), 0777) == 0);
        extraEnvironment.insert(QStringLiteral("TMPDIR"), temp);
    }

    QTemporaryDir root;
    QString program;
    QString data;
    QString config;
    QString runtime;
    QProcessEnvironment extraEnvironment;

private:
    QObject owner;
};

// Reads standard error until a line starting with prefix arrives or the process ends.
inline bool WaitForLine(QProcess* process, const QString& prefix, QString* line = nullptr) {
    const QDeadlineTimer deadline(StartTimeoutMs);
    QByteArray seen = process->property("seen").toByteArray();
    while (!deadline.hasExpired()) {
        seen += process->readAllStandardError();
        process->setProperty("seen", seen);
        for (const QByteArray& l : seen.split('\n'))
            if (QString::fromUtf8(l).startsWith(prefix)) {
                if (line)
                    *line = QString::fromUtf8(l);
                return true;
            }
        if (process->state() == QProcess::NotRunning)
            return false;
        process->waitForReadyRead(100);
    }
    return false;
}

inline QString AllOutput(QProcess* process) {
    return QString::fromUtf8(process->property("seen").toByteArray() +
                             process->readAllStandardError());
}

inline bool Terminate(QProcess* process) {
    ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
    return process->waitForFinished(StartTimeoutMs) &&
           process->exitStatus() == QProcess::NormalExit;
}

// A real X server with a window manager, for what only a window manager does (Alt+F4 closes
// the active window). Empty Display() when Xvfb, openbox or xdotool is missing.
class WindowManagerScreen {
public:
    explicit WindowManagerScreen(const QString& geometry = QStringLiteral("1024x768x24")) {
        for (const char* tool : {"Xvfb", "openbox", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return;
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), geometry, QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        if (!server_.waitForReadyRead(10000))
            return;
        display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        manager_.setProcessEnvironment(env);
        manager_.start(QStringLiteral("openbox"), {});
        if (!manager_.waitForStarted(5000))
            display_.clear();
        QTest::qWait(500); // openbox takes the screen before the first window maps
    }
    ~WindowManagerScreen() {
        for (QProcess* p : {&manager_, &server_}) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }
    const QString& Display() const { return display_; }

    // A program on this display with input on its standard input: its output, or nothing when
    // it failed.
    QByteArray Run(const QString& program, const QStringList& arguments,
                   const QByteArray& input = {}) const {
        return RunOnDisplay(display_, program, arguments, input, 20000).value_or(QByteArray());
    }

    // xdotool with its output, or nothing when it failed.
    QString Tool(const QStringList& arguments) const {
        return QString::fromUtf8(
                   RunOnDisplay(display_, QStringLiteral("xdotool"), arguments, {}, 10000)
                       .value_or(QByteArray()))
            .trimmed();
    }
    // The first window whose title matches the pattern, waiting for it to appear.
    QString FindWindow(const QString& pattern) const {
        const QDeadlineTimer deadline(StartTimeoutMs);
        while (!deadline.hasExpired()) {
            const QString found = Tool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern});
            if (!found.isEmpty())
                return found.split(QLatin1Char('\n')).first();
            QTest::qWait(100);
        }
        return {};
    }

    // Starts the game of box on this screen, splash off, and waits for its main window: the
    // window's id, or empty when it did not show.
    QString ShowGame(Sandbox& box, QProcess*& game) const {
        box.TurnSplashOff();
        game = box.Start({}, display_);
        if (!WaitForLine(game, QStringLiteral("shown: ")))
            return {};
        return FindWindow(QStringLiteral("^Vexlet: "));
    }

private:
    QProcess server_;
    QProcess manager_;
    QString display_;
};

} // namespace processfixture
