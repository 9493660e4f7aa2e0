// The real program started as a process: a private copy of the program folder, a temporary data
// folder, its own config and runtime folders, the offscreen screen, and the test report on
// standard error (messages there instead of message boxes, the caption once shown).
#include "GameFixture.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/SplashSetting.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

// Upper bound in milliseconds shared by the waits below: for the game to start, to print a line,
// to end after a signal, and for a window to appear.
constexpr int StartTimeoutMs = 20000;

// Folder of the built program, taken from the environment; an unset variable gives an empty
// string, which is why initTestCase checks that the game is there before any test runs.
QString ProgramDir() {
    return qEnvironmentVariable("VEXLET_PROGRAM_DIR");
}

// A throwaway tree per test under one QTemporaryDir: a copy of the program folder, a data folder,
// and config and runtime folders. Each game started from it runs on these folders only, so tests
// do not share settings, locks or sockets unless a test points two sandboxes at one folder.
class Sandbox {
public:
    // The data folder is only named, not made, so a test can check that the game creates it on its
    // first start.
    Sandbox() {
        // program ends with a separator, so file names are appended to it directly; data, config
        // and runtime do not, and get their own "/".
        program = root.path() + QStringLiteral("/program/");
        data = root.path() + QStringLiteral("/data");
        config = root.path() + QStringLiteral("/config");
        runtime = root.path() + QStringLiteral("/runtime");
        // mkpath also makes the program folder itself, as the parent of dat.
        QDir().mkpath(program + QStringLiteral("dat"));
        QDir().mkpath(config);
        // The runtime folder is narrowed to 0700 on the next line so the game finds it private;
        // MakeRuntimeFoldersUnsafe widens it again to test the other case.
        QDir().mkpath(runtime);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        const QString shipped = ProgramDir() + QLatin1Char('/');
        // The copied game is set to read, write and execute for the owner alone.
        QFile::copy(shipped + QStringLiteral("vexlet"), program + QStringLiteral("vexlet"));
        QFile::setPermissions(program + QStringLiteral("vexlet"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The seed phrasebook; on a first start the game copies it into the data folder, as
        // firstStartMakesTheDataFolderAndShowsTheDefaultBook checks.
        QFile::copy(shipped + QStringLiteral("dat/phrases.dat"),
                    program + QStringLiteral("dat/phrases.dat"));
        // The shipped library when the build has made it, else the test's own.
        if (!QFile::copy(shipped + QStringLiteral("vexlet.rv8"),
                         program + QStringLiteral("vexlet.rv8")))
            gamefixture::WriteLibrary(program + QStringLiteral("vexlet.rv8"));
    }

    // The About screen greets a new player; tests that drive the main window turn it off.
    void TurnSplashOff() const {
        // The registry file lies in the config folder that Start hands to the game as
        // XDG_CONFIG_HOME, so this must be called before Start to be seen by that run.
        Registry registry(Registry::FileNameIn(config));
        WriteSplashSetting(registry, false);
    }

    // display empty: the offscreen screen; else that X server.
    QProcess* Start(const QStringList& extraArguments = {}, const QString& display = {}) {
        // Parented to owner, so every started process is deleted with the Sandbox; the tests never
        // delete them themselves.
        auto* process = new QProcess(&owner);
        // Starts from the test's own environment and overrides only what the game must not take
        // from the desktop.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        // The XDG folders point into the sandbox, so the player's real settings are never read or
        // written and two sandboxes keep separate runtime folders.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/xdgdata"));
        // The lines WaitForLine and AllOutput look for ("shown: ", "message: ", "settings
        // written", "instance message") come from this report.
        env.insert(QStringLiteral("VEXLET_TEST_REPORT"), QStringLiteral("1"));
        // Applied last, so a test's entries override anything above, such as TMPDIR from
        // MakeRuntimeFoldersUnsafe or LANG in the language test; an entry with an empty value sets
        // the variable empty rather than removing it.
        for (const QString& name : extraEnvironment.keys())
            env.insert(name, extraEnvironment.value(name));
        process->setProcessEnvironment(env);
        // Runs the sandbox's copy, so the program folder the game looks in for its library and
        // seed is the sandbox's.
        process->setProgram(program + QStringLiteral("vexlet"));
        // The data folder always comes first; extra arguments follow it, e.g. "--data-dir
        // <root>/data surplus".
        process->setArguments(QStringList{QStringLiteral("--data-dir"), data} + extraArguments);
        // Start does not wait; callers wait with WaitForLine or waitForFinished.
        process->start();
        return process;
    }

    // e.g. DatFile("vexlet.ini") gives "<root>/data/dat/vexlet.ini".
    QString DatFile(const QString& name) const { return data + QStringLiteral("/dat/") + name; }

    // Runtime folders another user could enter: the game's own and the temp folder's fallback.
    void MakeRuntimeFoldersUnsafe() {
        // World-writable runtime folder, which the game must not accept as private.
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0777) == 0);
        const QString temp = root.path() + QStringLiteral("/tmp");
        // The fallback for user id 1000 is "<root>/tmp/vexlet-1000", also made world-writable, so
        // the game finds no private folder there either.
        const QString fallback = temp + QStringLiteral("/vexlet-") + QString::number(::getuid());
        QVERIFY(QDir().mkpath(fallback));
        QVERIFY(::chmod(QFile::encodeName(fallback).constData(), 0777) == 0);
        // Takes effect only at the next Start, which copies extraEnvironment into the game's
        // environment.
        extraEnvironment.insert(QStringLiteral("TMPDIR"), temp);
    }

    // Every other path lies inside root and is removed with it, except when a test assigns another
    // sandbox's data folder.
    QTemporaryDir root;
    QString program;
    QString data;
    QString config;
    QString runtime;
    // Entries added here override the environment Start builds for every later start.
    QProcessEnvironment extraEnvironment;

private:
    // Declared after root, so it is destroyed first: the games it owns are deleted, and QProcess's
    // destructor ends a running process, before root removes the folders they used.
    QObject owner;
};

// Reads standard error until a line starting with prefix arrives or the process ends.
bool WaitForLine(QProcess* process, const QString& prefix, QString* line = nullptr) {
    // One deadline for the whole wait, not one per read.
    const QDeadlineTimer deadline(StartTimeoutMs);
    // Output read so far is kept in a dynamic property of the process, so bytes drained by an
    // earlier call are not lost; a prefix found before is found again at once, e.g. a second wait
    // for "shown: " returns immediately.
    QByteArray seen = process->property("seen").toByteArray();
    while (!deadline.hasExpired()) {
        // readAllStandardError empties Qt's buffer, so the bytes are stored back into the property
        // straight away.
        seen += process->readAllStandardError();
        process->setProperty("seen", seen);
        // The whole text is split again on each pass; an unfinished last line without its newline
        // already matches once it starts with the prefix.
        for (const QByteArray& l : seen.split('\n'))
            if (QString::fromUtf8(l).startsWith(prefix)) {
                if (line)
                    *line = QString::fromUtf8(l);
                return true;
            }
        // Checked after the scan, so a line written just before the game exited is still found.
        if (process->state() == QProcess::NotRunning)
            return false;
        // Blocks for up to 100 ms for new output, then scans again; running out the deadline
        // returns false.
        process->waitForReadyRead(100);
    }
    return false;
}

// What WaitForLine has stored, followed by whatever has arrived since.
QString AllOutput(QProcess* process) {
    return QString::fromUtf8(process->property("seen").toByteArray() +
                             process->readAllStandardError());
}

// The game must catch SIGTERM and leave by its own exit path: true only when it ends within the
// timeout with a normal exit, not one caused by the signal.
bool Terminate(QProcess* process) {
    ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
    return process->waitForFinished(StartTimeoutMs) &&
           process->exitStatus() == QProcess::NormalExit;
}

// A real X server with a window manager, for what only a window manager does (Alt+F4 closes
// the active window). Empty Display() when Xvfb, openbox or xdotool is missing.
class WindowManagerScreen {
public:
    // Returns with display_ empty when a tool is missing, when Xvfb prints no display number
    // within 10 s, or when openbox does not start; the tests skip on an empty Display().
    WindowManagerScreen() {
        for (const char* tool : {"Xvfb", "openbox", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return;
        // With -displayfd 1 Xvfb chooses a free display number and writes it to its standard
        // output, e.g. "5\n", which becomes ":5"; -nolisten tcp keeps the server local.
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1024x768x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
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
    // The window manager is stopped before its server; each gets 3 s after SIGTERM before it is
    // killed.
    ~WindowManagerScreen() {
        for (QProcess* p : {&manager_, &server_}) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }
    // ":N" when the screen is usable, else empty.
    const QString& Display() const { return display_; }

    // xdotool with its output, or nothing when it failed.
    QString Tool(const QStringList& arguments) const {
        // A new xdotool process per call, on this screen's display; a timeout after 10 s or a
        // non-zero exit gives an empty string, which FindWindow reads as no window yet.
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
            return {};
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    // The first window whose title matches the pattern, waiting for it to appear.
    QString FindWindow(const QString& pattern) const {
        // Polls every 100 ms; qWait keeps the test's own event loop running between searches.
        const QDeadlineTimer deadline(StartTimeoutMs);
        while (!deadline.hasExpired()) {
            // The pattern is a regular expression matched against window titles; only mapped
            // windows count.
            const QString found = Tool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern});
            // One window id per line; the first is taken.
            if (!found.isEmpty())
                return found.split(QLatin1Char('\n')).first();
            QTest::qWait(100);
        }
        return {};
    }

    // Starts the game of box on this screen, splash off, and waits for its main window: the
    // window's id, or empty when it did not show.
    QString ShowGame(Sandbox& box, QProcess*& game) const {
        // The splash is turned off before the start, since the setting is read when the game
        // starts.
        box.TurnSplashOff();
        // game is set even when no window appears, so callers can print its output in the failure
        // message.
        game = box.Start({}, display_);
        if (!WaitForLine(game, QStringLiteral("shown: ")))
            return {};
        // The title begins "Vexlet: ", as the caption in the "shown: " line does.
        return FindWindow(QStringLiteral("^Vexlet: "));
    }

private:
    // Both processes live by value in the screen and end in its destructor.
    QProcess server_;
    QProcess manager_;
    QString display_;
};

} // namespace

// Each slot is one test; testlib runs them in the order they are declared.
class VexletProcessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartMakesTheDataFolderAndShowsTheDefaultBook();
    void recordsComeBackAfterTerminate();
    void secondCopyEndsAtOnceAndLeavesOneWindow();
    void killedCopyDoesNotBlockTheNextStart();
    void missingLibraryIsReportedAndNoWindowOpens();
    void unusableDataFolderIsNamed();
    void aboutScreenGreetsUntilTurnedOff();
    void closingTheMainWindowWithHelpOpenEndsTheGame();
    void windowIsCentredWithTheWindowManagersBorder();
    void dialogsAreCentredOverTheOptions();
    void failedSaveIsToldOnceAndNeverReportedAsDone_data();
    void failedSaveIsToldOnceAndNeverReportedAsDone();
    void leftOrPlantedLockNeverEndsAStartSilently_data();
    void leftOrPlantedLockNeverEndsAStartSilently();
    void copyOnADataFolderInUseHandsOverToTheFirst();
    void dataFolderInUseIsRefusedWhenTheFirstCannotBeReached();
    void lostXServerStillSavesTheSettings();
    void playerLanguageComesFromTheDesktop_data();
    void playerLanguageComesFromTheDesktop();
};

// One check for the whole run, so a missing build fails once with a clear message instead of in
// every test.
void VexletProcessTest::initTestCase() {
    QVERIFY2(QFileInfo::exists(ProgramDir() + QStringLiteral("/vexlet")),
             "the game must be built before its end-to-end tests");
}

void VexletProcessTest::firstStartMakesTheDataFolderAndShowsTheDefaultBook() {
    Sandbox box;
    // The game has not run yet, so the data folder does not exist.
    QVERIFY(!QFileInfo::exists(box.data));
    const QString seed = box.program + QStringLiteral("dat/phrases.dat");
    // The seed is made group-writable, so the check below shows the game sets the copy's mode
    // itself.
    QVERIFY(::chmod(QFile::encodeName(seed).constData(), 0664) == 0); // as a build tree has it
    QProcess* game = box.Start();
    QString shown;
    QVERIFY2(WaitForLine(game, QStringLiteral("shown: "), &shown), qPrintable(AllOutput(game)));
    // A new data folder opens on the seed phrasebook.
    QCOMPARE(shown, QStringLiteral("shown: Vexlet: Default Phrasebook"));
    // The seed is copied into the data folder byte for byte.
    QCOMPARE(gamefixture::ReadFile(box.DatFile(QStringLiteral("phrases.dat"))),
             gamefixture::ReadFile(box.program + QStringLiteral("dat/phrases.dat")));
    struct stat copied {};
    QCOMPARE(
        ::stat(QFile::encodeName(box.DatFile(QStringLiteral("phrases.dat"))).constData(), &copied),
        0);
    QCOMPARE(copied.st_mode & 0777, 0600u); // the player's file, for the player only
    QVERIFY(Terminate(game));
    // SIGTERM still ends the game with exit code 0, after writing its settings.
    QCOMPARE(game->exitCode(), 0);
    QVERIFY(AllOutput(game).contains(QStringLiteral("settings written")));
    IniFile ini(box.DatFile(QStringLiteral("vexlet.ini")));
    // A first start stores Level 0 and Maximized F.
    QCOMPARE(ini.ReadString("Vexlet", "Level", "?"), QStringLiteral("0"));
    QCOMPARE(ini.ReadString("Vexlet", "Maximized", "?"), QStringLiteral("F"));
}

void VexletProcessTest::recordsComeBackAfterTerminate() {
    Sandbox box;
    // Scores with an empty entry between 5 and 7, and one champion entry.
    QVERIFY(gamefixture::WriteFile(box.DatFile(QStringLiteral("vexlet.ini")),
                                   "[Vexlet]\r\nScores=5,,7\r\nChampion01=AB\r\n"));
    QProcess* game = box.Start();
    QVERIFY2(WaitForLine(game, QStringLiteral("shown: ")), qPrintable(AllOutput(game)));
    QVERIFY(Terminate(game));
    IniFile ini(box.DatFile(QStringLiteral("vexlet.ini")));
    // Written back as sixteen values, the empty entry as 0: 5, 0, 7, then thirteen zeros.
    QCOMPARE(ini.ReadString("Vexlet", "Scores", ""),
             QStringLiteral("5,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    // The stored champion AB is read back as "AB?".
    QCOMPARE(ini.ReadString("Vexlet", "Champion01", ""), QStringLiteral("AB?"));
}

void VexletProcessTest::secondCopyEndsAtOnceAndLeavesOneWindow() {
    Sandbox box;
    QProcess* first = box.Start();
    QVERIFY2(WaitForLine(first, QStringLiteral("shown: ")), qPrintable(AllOutput(first)));
    // Same sandbox, so the same runtime folder and data folder as the first copy.
    QProcess* second = box.Start();
    QVERIFY(second->waitForFinished(StartTimeoutMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    const QString said = QString::fromUtf8(second->readAllStandardError());
    // The second copy opens no window and shows no message.
    QVERIFY2(!said.contains(QStringLiteral("shown: ")), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("message: ")), qPrintable(said));
    // The running copy was told and is still the one window.
    QVERIFY2(WaitForLine(first, QStringLiteral("instance message")), qPrintable(AllOutput(first)));
    // The first copy logged the hand-over and keeps running.
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(Terminate(first));
}

void VexletProcessTest::killedCopyDoesNotBlockTheNextStart() {
    Sandbox box;
    QProcess* killed = box.Start();
    QVERIFY2(WaitForLine(killed, QStringLiteral("shown: ")), qPrintable(AllOutput(killed)));
    killed->kill(); // SIGKILL: the lock file and the socket stay behind
    QVERIFY(killed->waitForFinished(StartTimeoutMs));
    // Same runtime folder, so the next start meets the lock and socket the killed copy left.
    QProcess* next = box.Start();
    QVERIFY2(WaitForLine(next, QStringLiteral("shown: ")), qPrintable(AllOutput(next)));
    QVERIFY(Terminate(next));
}

void VexletProcessTest::missingLibraryIsReportedAndNoWindowOpens() {
    Sandbox box;
    // Without the library the start must stop before any window.
    QVERIFY(QFile::remove(box.program + QStringLiteral("vexlet.rv8")));
    QProcess* game = box.Start();
    QVERIFY(game->waitForFinished(StartTimeoutMs));
    const QString said = AllOutput(game);
    QVERIFY(game->exitCode() != 0);
    // The message names the full path, e.g. "<root>/program/vexlet.rv8", since program ends with
    // "/".
    const QString expected =
        QStringLiteral("message: Sorry! Vexlet cannot find the needed file \"") + box.program +
        QStringLiteral("vexlet.rv8\".");
    QVERIFY2(said.contains(expected), qPrintable(said));
    QVERIFY(!said.contains(QStringLiteral("shown: ")));
}

void VexletProcessTest::unusableDataFolderIsNamed() {
    Sandbox box;
    // A plain file where the data folder should be: nothing can be made inside it.
    QVERIFY(gamefixture::WriteFile(box.data, "not a folder"));
    QProcess* game = box.Start();
    QVERIFY(game->waitForFinished(StartTimeoutMs));
    const QString said = AllOutput(game);
    QVERIFY(game->exitCode() != 0);
    // The message names the data folder and says it is a file.
    QVERIFY2(said.contains(QStringLiteral("\"%1\" is a file").arg(box.data)), qPrintable(said));
    QVERIFY(!said.contains(QStringLiteral("shown: ")));
}

void VexletProcessTest::aboutScreenGreetsUntilTurnedOff() {
    Sandbox box;
    QProcess* first = box.Start();
    // A new config folder has no splash setting, so the About screen is shown.
    QVERIFY2(WaitForLine(first, QStringLiteral("about shown")), qPrintable(AllOutput(first)));
    QVERIFY(Terminate(first));
    const QString registryFile = Registry::FileNameIn(box.config);
    const QByteArray stored = gamefixture::ReadFile(registryFile);
    // After that run the registry file holds the SplashScreen setting as dword 1.
    QVERIFY2(stored.contains("SplashScreen") && stored.contains("dword:00000001"), stored);

    Registry registry(registryFile);
    // The same setting written off, as TurnSplashOff does.
    WriteSplashSetting(registry, false);
    QProcess* next = box.Start();
    QVERIFY2(WaitForLine(next, QStringLiteral("shown: ")), qPrintable(AllOutput(next)));
    QTest::qWait(300); // the splash would follow the window at once
    QVERIFY(Terminate(next));
    // Read after Terminate, so the whole run's output is checked.
    QVERIFY(!AllOutput(next).contains(QStringLiteral("about shown")));
}

void VexletProcessTest::closingTheMainWindowWithHelpOpenEndsTheGame() {
    // Each window test starts its own X server and window manager, stopped when screen goes out of
    // scope.
    WindowManagerScreen screen;
    if (screen.Display().isEmpty())
        QSKIP("needs Xvfb, openbox and xdotool");
    Sandbox box;
    QProcess* game = nullptr;
    const QString main = screen.ShowGame(box, game);
    QVERIFY2(!main.isEmpty(), qPrintable(AllOutput(game)));
    // --sync waits until the window is active before the key is sent.
    screen.Tool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    // F1 is sent to the main window itself and opens the help window.
    screen.Tool({QStringLiteral("key"), QStringLiteral("--window"), main, QStringLiteral("F1")});
    QVERIFY2(!screen.FindWindow(QStringLiteral("^Vexlet Help$")).isEmpty(),
             qPrintable(AllOutput(game)));

    // Alt+F4 on the main window, as the player does it: the window manager asks it to close.
    screen.Tool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    // Without --window the key goes to the active window through the X server, so the window
    // manager handles Alt+F4.
    screen.Tool({QStringLiteral("key"), QStringLiteral("alt+F4")});

    // With the help window still open, closing the main window must end the process.
    QVERIFY2(game->waitForFinished(StartTimeoutMs), "the game runs on with the help window");
    QCOMPARE(game->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game->exitCode(), 0);
    QVERIFY(AllOutput(game).contains(QStringLiteral("settings written")));
    QVERIFY(QFileInfo::exists(box.DatFile(QStringLiteral("vexlet.ini"))));
}

void VexletProcessTest::windowIsCentredWithTheWindowManagersBorder() {
    WindowManagerScreen screen;
    if (screen.Display().isEmpty() || QStandardPaths::findExecutable("xwininfo").isEmpty())
        QSKIP("needs Xvfb, openbox, xdotool and xwininfo");
    Sandbox box;
    QProcess* game = nullptr;
    const QString main = screen.ShowGame(box, game);
    QVERIFY2(!main.isEmpty(), qPrintable(AllOutput(game)));

    // The outer rectangle, border included, once the window has settled.
    auto frame = [&] {
        QProcess info;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), screen.Display());
        info.setProcessEnvironment(env);
        info.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-frame"), QStringLiteral("-id"), main});
        info.waitForFinished(10000);
        QRect r;
        for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
            const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
            if (line.contains("Absolute upper-left X"))
                r.moveLeft(value.toInt());
            else if (line.contains("Width"))
                r.setWidth(value.toInt());
        }
        return r;
    };
    QRect outer;
    // Retries for up to 10 s until the frame is known, then waits a second so the window manager's
    // last move is in before the final reading.
    QTRY_VERIFY_WITH_TIMEOUT((outer = frame()).width() > 0, 10000);
    QTest::qWait(1000);
    outer = frame();
    // Centred on the 1024-pixel screen, e.g. an 800-wide frame at left 112; an odd width such as
    // 801 gives 111 by integer division.
    QCOMPARE(outer.left(), (1024 - outer.width()) / 2);
    QVERIFY(Terminate(game));
}

void VexletProcessTest::dialogsAreCentredOverTheOptions() {
    WindowManagerScreen screen;
    if (screen.Display().isEmpty())
        QSKIP("needs Xvfb, openbox and xdotool");
    Sandbox box;
    QProcess* game = nullptr;
    const QString main = screen.ShowGame(box, game);
    QVERIFY2(!main.isEmpty(), qPrintable(AllOutput(game)));
    // The client area as the window manager placed it.
    auto placed = [&](const QString& window) {
        QRect r;
        for (const QString& line :
             screen.Tool({QStringLiteral("getwindowgeometry"), window}).split(QLatin1Char('\n'))) {
            const QStringList numbers = line.section(QLatin1Char(':'), 1)
                                            .trimmed()
                                            .section(QLatin1Char(' '), 0, 0)
                                            .split(QRegularExpression(QStringLiteral("[,x]")));
            if (numbers.size() != 2)
                continue;
            if (line.contains(QStringLiteral("Position")))
                r.moveTopLeft({numbers[0].toInt(), numbers[1].toInt()});
            else if (line.contains(QStringLiteral("Geometry")))
                r.setSize({numbers[0].toInt(), numbers[1].toInt()});
        }
        return r;
    };
    screen.Tool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    // Alt+O in the main window opens the options.
    screen.Tool({QStringLiteral("key"), QStringLiteral("alt+o")});
    const QString options = screen.FindWindow(QStringLiteral("^Vexlet Options$"));
    QVERIFY2(!options.isEmpty(), qPrintable(AllOutput(game)));
    // Gives the options window time to take the focus before its own shortcuts are sent.
    QTest::qWait(500);
    // The phrasebook manager (closed with Enter) and the phrase editor (closed with Esc).
    for (const auto& [key, title, close] : {std::tuple{"alt+o", "^Phrasebooks$", "Return"},
                                            std::tuple{"alt+p", "^Phrases$", "Escape"}}) {
        // Sent to the active options window, which opens the dialog.
        screen.Tool({QStringLiteral("key"), QString::fromLatin1(key)});
        const QString dialog = screen.FindWindow(QString::fromLatin1(title));
        QVERIFY2(!dialog.isEmpty(), qPrintable(AllOutput(game)));
        QTest::qWait(1000);
        // Centres compared, e.g. dialog (512,390) against options (511,389) is (1,1), a Manhattan
        // length of 2, which still passes.
        const QPoint offset = placed(dialog).center() - placed(options).center();
        QVERIFY2(
            offset.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1: %2,%3").arg(title).arg(offset.x()).arg(offset.y())));
        // The dialog is closed and the options window gets the focus back before the next
        // shortcut.
        screen.Tool({QStringLiteral("key"), QString::fromLatin1(close)});
        QTest::qWait(500);
    }
    QVERIFY(Terminate(game));
}

void VexletProcessTest::failedSaveIsToldOnceAndNeverReportedAsDone_data() {
    // false puts a folder where vexlet.ini should be; true leaves the dat folder read-only.
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("a folder in the settings file's place") << false;
    QTest::newRow("data folder that cannot be written") << true;
}

void VexletProcessTest::failedSaveIsToldOnceAndNeverReportedAsDone() {
    QFETCH(bool, readOnlyFolder);
    Sandbox box;
    const QString dat = box.data + QStringLiteral("/dat");
    QVERIFY(QDir().mkpath(dat));
    // The phrasebook exists already, so the game need not write into dat to start.
    QVERIFY(gamefixture::WriteFile(dat + QStringLiteral("/phrases.dat"), "One phrase\r\n"));
    if (readOnlyFolder) {
        // Permission bits do not stop root, so that row cannot fail a save.
        if (::getuid() == 0)
            QSKIP("root writes into any folder");
        QVERIFY(QFile::setPermissions(dat, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        // mkpath makes a folder named vexlet.ini.
        QVERIFY(QDir().mkpath(dat + QStringLiteral("/vexlet.ini")));
    }
    QProcess* game = box.Start();
    QVERIFY2(WaitForLine(game, QStringLiteral("shown: ")), qPrintable(AllOutput(game)));
    QVERIFY(Terminate(game));
    // Write permission is given back so the temporary tree can be removed.
    QFile::setPermissions(dat, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString said = AllOutput(game);
    // A failed save does not change the exit code.
    QCOMPARE(game->exitCode(), 0); // the game itself went well
    QVERIFY2(!said.contains(QStringLiteral("settings written")), qPrintable(said));
    // Exactly one message: the failure is told once, not again when the game ends.
    QCOMPARE(said.count(QStringLiteral("message: ")), 1);
    // The message names the dat folder.
    QVERIFY2(said.contains(dat), qPrintable(said));
    if (readOnlyFolder)
        QVERIFY2(said.contains(QStringLiteral("nothing")) ||
                     said.contains(QStringLiteral("no settings")),
                 qPrintable(said));
    else // told once, at the start: nothing is written over what could not be read
        QVERIFY2(said.contains(QStringLiteral("message: Vexlet cannot read its settings file "
                                              "\"%1/vexlet.ini\": it is a folder.")
                                   .arg(dat)),
                 qPrintable(said));
}

void VexletProcessTest::leftOrPlantedLockNeverEndsAStartSilently_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("heldByAnotherProgram");
    // Each row writes the lock file's contents; only the last row also holds a lock on it.
    QTest::newRow("empty lock left by a crash") << QByteArray() << false;
    QTest::newRow("garbage planted as the lock") << QByteArray("\xFF\x00junk\n") << false;
    QTest::newRow("held by a program that does not answer") << QByteArray("1\n") << true;
}

void VexletProcessTest::leftOrPlantedLockNeverEndsAStartSilently() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, heldByAnotherProgram);
    Sandbox box;
    // The lock the game uses in its runtime folder, e.g. "VEXLET-1000.lock" for user id 1000.
    const QString lock = box.runtime + QStringLiteral("/VEXLET-") + QString::number(::getuid()) +
                         QStringLiteral(".lock");
    QVERIFY(gamefixture::WriteFile(lock, contents));
    QProcess holder;
    if (heldByAnotherProgram) {
        // flock takes the lock without waiting and holds it while sleep runs for 60 s.
        holder.start(QStringLiteral("flock"), {QStringLiteral("--nonblock"), lock,
                                               QStringLiteral("sleep"), QStringLiteral("60")});
        if (!holder.waitForStarted(5000))
            QSKIP("flock(1) is not installed");
        // Gives flock time to take the lock before the game starts.
        QTest::qWait(300);
    }
    QProcess* game = box.Start();
    if (heldByAnotherProgram) {
        // A held lock ends the start with a non-zero code and a message naming the lock file.
        QVERIFY(game->waitForFinished(StartTimeoutMs));
        const QString said = AllOutput(game);
        QVERIFY(game->exitCode() != 0);
        QVERIFY2(said.contains(QStringLiteral("message: ")) && said.contains(lock),
                 qPrintable(said));
        // The holder is killed at once rather than left sleeping.
        holder.kill();
        holder.waitForFinished();
    } else {
        // A lock nobody holds, whatever its contents, must not stop the start.
        QVERIFY2(WaitForLine(game, QStringLiteral("shown: ")), qPrintable(AllOutput(game)));
        QVERIFY(Terminate(game));
    }
}

// Two sessions (different runtime folders) on one data folder: the second copy tells the first,
// which comes forward, and ends without touching the folder.
void VexletProcessTest::copyOnADataFolderInUseHandsOverToTheFirst() {
    Sandbox first;
    Sandbox second;
    // Set before Start, so the second sandbox's game is given the first one's data folder while
    // keeping its own runtime folder.
    second.data = first.data;
    QProcess* a = first.Start();
    QVERIFY2(WaitForLine(a, QStringLiteral("shown: ")), qPrintable(AllOutput(a)));
    QProcess* b = second.Start();
    QVERIFY(b->waitForFinished(StartTimeoutMs));
    const QString said = AllOutput(b);
    // The second copy ends with 0, having handed over rather than failed.
    QCOMPARE(b->exitCode(), 0);
    QVERIFY2(!said.contains(QStringLiteral("shown: ")), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("settings written")), qPrintable(said));
    // The first copy was reached across the two runtime folders.
    QVERIFY2(WaitForLine(a, QStringLiteral("instance message")), qPrintable(AllOutput(a)));
    QVERIFY(Terminate(a));
    // The lock in the data folder is gone after a normal end.
    QVERIFY(!QFileInfo::exists(first.DatFile(QStringLiteral("vexlet.lock"))));
}

// No private runtime folder: the player is told, and a second copy on the same data folder,
// which cannot reach the first, says the folder is in use instead of writing it too.
void VexletProcessTest::dataFolderInUseIsRefusedWhenTheFirstCannotBeReached() {
    Sandbox box;
    // Before Start, since extraEnvironment is read when the game starts.
    box.MakeRuntimeFoldersUnsafe();
    QProcess* first = box.Start();
    QVERIFY2(WaitForLine(first, QStringLiteral("shown: ")), qPrintable(AllOutput(first)));
    // The first copy warns that the runtime folder is not private, and still opens its window.
    QVERIFY2(AllOutput(first).contains(QStringLiteral("is a private folder of this user")),
             qPrintable(AllOutput(first)));
    QProcess* second = box.Start();
    QVERIFY(second->waitForFinished(StartTimeoutMs));
    const QString said = AllOutput(second);
    // Exactly 1: refused, unlike the hand-over, which ends with 0.
    QCOMPARE(second->exitCode(), 1);
    QVERIFY2(said.contains(QStringLiteral("message: Vexlet is already running with the data "
                                          "folder \"%1\".")
                               .arg(box.data)),
             qPrintable(said));
    QVERIFY(!said.contains(QStringLiteral("shown: ")));
    QVERIFY(Terminate(first));
    // The first copy still saves on its way out.
    QVERIFY(AllOutput(first).contains(QStringLiteral("settings written")));
}

// The X11 platform ends the process at once when its server dies; the settings and records are
// written on that way out as on a normal end.
void VexletProcessTest::lostXServerStillSavesTheSettings() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("needs Xvfb");
    // A bare X server, no window manager, so the test can kill it while the game runs.
    QProcess server;
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    QVERIFY(server.waitForReadyRead(10000));
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine().trimmed());
    Sandbox box;
    box.TurnSplashOff();
    QVERIFY(gamefixture::WriteFile(box.DatFile(QStringLiteral("vexlet.ini")),
                                   "[Vexlet]\r\nLevel=2\r\nScores=5,,7\r\n"));
    QProcess* game = box.Start({}, display);
    QVERIFY2(WaitForLine(game, QStringLiteral("shown: ")), qPrintable(AllOutput(game)));
    // The display goes away under the running game.
    server.kill();
    server.waitForFinished(5000);
    // The game must end on its own once its server is gone.
    QVERIFY(game->waitForFinished(StartTimeoutMs));
    const QString said = AllOutput(game);
    QVERIFY2(said.contains(QStringLiteral("settings written")), qPrintable(said));
    IniFile ini(box.DatFile(QStringLiteral("vexlet.ini")));
    // The settings are written as on a normal end: Maximized F and the stored Level 2.
    QCOMPARE(ini.ReadString("Vexlet", "Maximized", "?"), QStringLiteral("F"));
    QCOMPARE(ini.ReadString("Vexlet", "Level", "?"), QStringLiteral("2"));
}

// The test runner itself needs no GUI; each game is a separate process with its own screen.
QTEST_GUILESS_MAIN(VexletProcessTest)
void VexletProcessTest::playerLanguageComesFromTheDesktop_data() {
    // lang sets LANG; translationShipped decides whether the German translation is copied in;
    // german says which texts must appear.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("translationShipped");
    QTest::addColumn<bool>("german");
    QTest::newRow("German desktop") << "de_DE.UTF-8" << true << true;
    QTest::newRow("C locale") << "C" << true << false;
    QTest::newRow("German desktop, no translation shipped") << "de_DE.UTF-8" << false << false;
}

void VexletProcessTest::playerLanguageComesFromTheDesktop() {
    QFETCH(QString, lang);
    QFETCH(bool, translationShipped);
    QFETCH(bool, german);
    Sandbox box;
    box.TurnSplashOff();
    // LANG alone picks the language here.
    box.extraEnvironment.insert(QStringLiteral("LANG"), lang);
    // Set to empty rather than removed, so the desktop's own values cannot override LANG; locale
    // variables set to empty are ignored as if unset.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        box.extraEnvironment.insert(QString::fromLatin1(name), QString());
    if (translationShipped) {
        // Put in the program folder's translations folder, next to the game.
        QVERIFY(QDir().mkpath(box.program + QStringLiteral("translations")));
        QVERIFY(
            QFile::copy(QStringLiteral(VEXLET_FIXTURE_TRANSLATIONS "/translations/vexlet_de.qm"),
                        box.program + QStringLiteral("translations/vexlet_de.qm")));
    }

    // The main window's caption.
    QProcess* game = box.Start();
    QString shown;
    QVERIFY2(WaitForLine(game, QStringLiteral("shown: "), &shown), qPrintable(AllOutput(game)));
    // The default phrasebook's caption is translated too.
    QCOMPARE(shown, german ? QStringLiteral("shown: Vexlet: Phrasensammlung Default")
                           : QStringLiteral("shown: Vexlet: Default Phrasebook"));
    QVERIFY(Terminate(game));

    // A message of the start, before any window.
    const QString library = box.program + QStringLiteral("vexlet.rv8");
    // Without the library the start fails before any window, so this message comes from the start
    // itself.
    QVERIFY(QFile::remove(library));
    // The earlier process object stays owned by the sandbox and is deleted with it.
    game = box.Start();
    QVERIFY(game->waitForFinished(StartTimeoutMs));
    const QString message =
        german ? QStringLiteral("message: Leider findet Vexlet die nötige Datei \"%1\" nicht.")
               : QStringLiteral("message: Sorry! Vexlet cannot find the needed file \"%1\".");
    QVERIFY2(AllOutput(game).contains(message.arg(library)), qPrintable(AllOutput(game)));

    // The command line's answer, made before the display is opened.
    game = box.Start({QStringLiteral("surplus")});
    QVERIFY(game->waitForFinished(StartTimeoutMs));
    const QString refusal = german ? QStringLiteral("vexlet: unerwartetes Argument 'surplus'")
                                   : QStringLiteral("vexlet: unexpected argument 'surplus'");
    QVERIFY2(AllOutput(game).contains(refusal), qPrintable(AllOutput(game)));
}

#include "VexletProcessTest.moc"
