// Runs the built game with command lines a player or a launcher might give it, in a sandbox of
// temporary data, config and runtime folders, and reads what it answers and how it ends.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Upper bound in milliseconds for each wait on the game: its finish, its output and its end after
// SIGTERM.
constexpr int WaitMs = 20000;

// The path comes from VEXLET_PROGRAM_DIR, and initTestCase stops the run when no file is there.
QString Game() {
    return qEnvironmentVariable("VEXLET_PROGRAM_DIR") + QStringLiteral("/vexlet");
}

// Every file and folder under root, so a test can tell that nothing was made.
QStringList Tree(const QString& root) {
    // Hidden entries are included and the list is sorted, so two snapshots compare equal whatever
    // order the iterator walks in.
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next());
    entries.sort();
    return entries;
}

// Owns a fresh temporary folder holding config, runtime, xdgdata and work. The QTemporaryDir
// removes it when the Sandbox goes out of scope, so no run sees another run's files.
class Sandbox {
public:
    Sandbox() {
        for (const char* sub : {"config", "runtime", "xdgdata", "work"})
            QDir(root.path()).mkpath(QString::fromLatin1(sub));
        // Sets owner-only access, the mode the XDG base directory spec asks of a runtime folder.
        // audioLibraryStaysOutOfARefusedRuntimeFolder widens it on purpose.
        QFile::setPermissions(Path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Creates an empty a-file in work, which the --data-dir rows use as a path that exists but
        // is not a folder. QFile closes it when the constructor ends.
        QFile file(Path("work/a-file"));
        file.open(QIODevice::WriteOnly);
    }

    // relative is Latin-1 text joined under the sandbox root with a slash.
    QString Path(const char* relative) const {
        return root.path() + QLatin1Char('/') + QString::fromLatin1(relative);
    }

    // Runs the game from the work folder; a reporting run never waits on a dialog.
    void Start(QProcess& process, const QStringList& arguments) const {
        process.setProcessEnvironment(Environment());
        process.setWorkingDirectory(Path("work"));
        process.start(Game(), arguments);
    }

    QProcessEnvironment Environment() const {
        // Starts from the caller's environment and replaces only what the tests depend on.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the game open its window without a display.
        // noDisplayIsSaidAndEndsWithStatusOne removes this setting again.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The XDG folders point into the sandbox, so the game's settings and data land there and
        // the user's real folders are not touched.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Path("xdgdata"));
        // The tests below rely on report lines such as "shown:" and "settings", which runs with
        // this variable set write to standard error.
        env.insert(QStringLiteral("VEXLET_TEST_REPORT"), QStringLiteral("1"));
        // Removed so that a caller's logging rules cannot add lines that the quiet-start check
        // would refuse.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        return env;
    }

    QTemporaryDir root;
};

// Reads standard error until it holds text or the process ends.
QByteArray WaitForOutput(QProcess& game, const QByteArray& text) {
    QByteArray err;
    QDeadlineTimer deadline(WaitMs);
    // Polls in 100 ms steps and stops at whichever comes first: the text appears, the process
    // ends, or WaitMs passes.
    while (!err.contains(text) && game.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        game.waitForReadyRead(100);
        err += game.readAllStandardError();
    }
    // A last read picks up output that arrived after the final check, such as lines written just
    // before the process ended.
    return err + game.readAllStandardError();
}

// Sends SIGTERM and returns true only if the game finishes within WaitMs with exit code 0.
bool EndNormally(QProcess& game) {
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    return game.waitForFinished(WaitMs) && game.exitCode() == 0;
}

// Returns the text up to the first newline, decoded with the local 8-bit codec.
QString FirstLine(const QByteArray& output) {
    return QString::fromLocal8Bit(output.left(output.indexOf('\n')));
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void emptyDataDirMeansTheDefaultFolderAndAQuietStart();
    void dataFolderNameIsUsedByteForByte();
    void noDisplayIsSaidAndEndsWithStatusOne_data();
    void noDisplayIsSaidAndEndsWithStatusOne();
    void audioLibraryStaysOutOfARefusedRuntimeFolder();
};

void CommandLineTest::initTestCase() {
    QVERIFY2(QFileInfo::exists(Game()), "the game must be built first");
}

// Each row gives the arguments, the expected exit status, whether the first line is read from
// standard output rather than standard error, and that line.
void CommandLineTest::answersWithoutAWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("onStdout");
    QTest::addColumn<QString>("firstLine");

    const auto add = [](const char* name, QStringList arguments, int status, bool onStdout,
                        const QString& line) {
        QTest::newRow(name) << arguments << status << onStdout << line;
    };
    // Status 0 is for help and version, 2 for a command line that is refused, and 1 for a data
    // folder that cannot be used.
    const QString usage = QStringLiteral("Usage: vexlet [OPTION]...");
    const QString version = QStringLiteral("Vexlet 3.7.5.0 (20110705)");
    add("--help", {QStringLiteral("--help")}, 0, true, usage);
    // moxtrubel is accepted in first place. The "developer word not first" row shows that anywhere
    // else it is an unexpected argument.
    add("-h with the developer word", {QStringLiteral("moxtrubel"), QStringLiteral("-h")}, 0, true,
        usage);
    add("--version", {QStringLiteral("--version")}, 0, true, version);
    add("-v", {QStringLiteral("-v")}, 0, true, version);
    add("unknown option", {QStringLiteral("--bogus")}, 2, false,
        QStringLiteral("vexlet: unknown option 'bogus'"));
    // Parsing goes past a valid --data-dir and its value and still names the bad option, without
    // its dash.
    add("unknown option after a good one",
        {QStringLiteral("--data-dir"), QStringLiteral("d"), QStringLiteral("-x")}, 2, false,
        QStringLiteral("vexlet: unknown option 'x'"));
    add("stray argument", {QStringLiteral("stray")}, 2, false,
        QStringLiteral("vexlet: unexpected argument 'stray'"));
    add("developer word not first", {QStringLiteral("--data-dir=d"), QStringLiteral("moxtrubel")},
        2, false, QStringLiteral("vexlet: unexpected argument 'moxtrubel'"));
    add("--data-dir without its folder", {QStringLiteral("--data-dir")}, 2, false,
        QStringLiteral("vexlet: missing value after '--data-dir'"));
    add("--version with more", {QStringLiteral("--version"), QStringLiteral("--data-dir=d")}, 2,
        false, QStringLiteral("vexlet: --version takes no other arguments"));
    // Relative folders are taken from the folder the game was started in (the sandbox's work/).
    add("--data-dir names a file", {QStringLiteral("--data-dir"), QStringLiteral("a-file")}, 1,
        false,
        QStringLiteral("vexlet: the data folder \"%WORK%/a-file\" is a file, not a folder."));
    // a-file is a file, so no folder can be made beneath it. The message quotes the full absolute
    // path.
    add("--data-dir cannot be made", {QStringLiteral("--data-dir=a-file/new/deeper")}, 1, false,
        QStringLiteral("vexlet: cannot create the data folder \"%WORK%/a-file/new/deeper\"."));
}

void CommandLineTest::answersWithoutAWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, onStdout);
    QFETCH(QString, firstLine);

    Sandbox box;
    // A snapshot taken before the run. Comparing it afterwards means even a failed --data-dir must
    // leave nothing behind.
    const QStringList before = Tree(box.root.path());
    QProcess game;
    box.Start(game, arguments);
    QVERIFY(game.waitForFinished(WaitMs));
    const QByteArray out = game.readAllStandardOutput();
    const QByteArray err = game.readAllStandardError();

    // NormalExit rules out a crash or a signal, so the exit code that follows means something.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), status);
    QCOMPARE(FirstLine(onStdout ? out : err),
             QString(firstLine).replace(QStringLiteral("%WORK%"), box.Path("work")));
    // The stream that is not checked for the first line must be empty, so help and version go only
    // to standard output and errors only to standard error.
    QVERIFY2((onStdout ? err : out).isEmpty(), (onStdout ? err : out).constData());
    QVERIFY2(!err.contains("shown:"), "no window may open");
    QCOMPARE(Tree(box.root.path()), before);
}

void CommandLineTest::emptyDataDirMeansTheDefaultFolderAndAQuietStart() {
    Sandbox box;
    QProcess game;
    // An explicit empty value, not a missing one. The expected result is a normal start with the
    // default folder, unlike the "--data-dir without its folder" row, which ends with status 2.
    box.Start(game, {QStringLiteral("--data-dir"), QString()});
    QByteArray err;
    QDeadlineTimer deadline(WaitMs);
    // Same polling as WaitForOutput, written inline. err keeps all the text so the line check
    // below sees every line.
    while (!err.contains("shown:") && game.state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
        game.waitForReadyRead(100);
        err += game.readAllStandardError();
    }
    QVERIFY2(err.contains("shown: Vexlet: Default Phrasebook"), err.constData());
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    QVERIFY(game.waitForFinished(WaitMs));
    err += game.readAllStandardError();
    QCOMPARE(game.exitCode(), 0);

    // The default folder lies under XDG_DATA_HOME, which the sandbox points at xdgdata.
    QVERIFY(QFileInfo::exists(box.Path("xdgdata/Tovin Games/Vexlet/dat/phrases.dat")));
    // Only the game's own report lines: no toolkit chatter such as a missing audio device.
    for (const QByteArray& line : err.split('\n'))
        QVERIFY2(line.isEmpty() || line.startsWith("shown:") || line.startsWith("settings") ||
                     line == "splash setting written" || line == "about shown",
                 line.constData());
}

// A folder name that is not valid UTF-8 (a Latin-1 "café") names that folder, not a look-alike
// with a replacement character in it.
void CommandLineTest::dataFolderNameIsUsedByteForByte() {
    Sandbox box;
    // encodeName gives the root in the file system's byte form, so the paths below are built and
    // checked as raw bytes.
    const QByteArray root = QFile::encodeName(box.root.path());
    const QByteArray folder = root + "/caf\xe9";
    QProcess game;
    // The shell gets the game as $0 and the root as $1. printf '\351' writes the same single byte
    // 0xE9 that folder ends in, so the game receives it unchanged.
    game.setProcessEnvironment(box.Environment());
    // QProcess passes arguments as text, which would mend the name before the game saw it.
    game.start(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"),
                QStringLiteral("exec \"$0\" --data-dir \"$1/caf$(printf '\\351')\""), Game(),
                box.root.path()});
    const QByteArray err = WaitForOutput(game, "shown:");
    QVERIFY2(err.contains("shown: Vexlet: Default Phrasebook"), err.constData());
    QVERIFY(EndNormally(game));

    struct stat info {};
    // Both files must exist under the byte-exact folder, and stat returns 0 only when a path
    // exists.
    QCOMPARE(::stat((folder + "/dat/vexlet.ini").constData(), &info), 0);
    QCOMPARE(::stat((folder + "/dat/phrases.dat").constData(), &info), 0);
    // The look-alike folder, with the UTF-8 replacement character in place of that byte, must not
    // exist.
    QVERIFY(::stat((root + "/caf\xef\xbf\xbd").constData(), &info) != 0);
}

void CommandLineTest::noDisplayIsSaidAndEndsWithStatusOne_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("session");
    QTest::newRow("no display set") << QString() << QString() << QString();
    // DISPLAY names a display that does not answer, and no Wayland variables are set.
    QTest::newRow("display that does not answer")
        << QStringLiteral(":97") << QString() << QString();
    // A session the player left: its variables stay, its compositor is gone.
    QTest::newRow("Wayland socket that does not exist")
        << QString() << QStringLiteral("vexlet-no-such-socket") << QString();
    QTest::newRow("Wayland session whose socket does not exist")
        << QString() << QStringLiteral("vexlet-no-such-socket") << QStringLiteral("wayland");
}

void CommandLineTest::noDisplayIsSaidAndEndsWithStatusOne() {
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, session);
    Sandbox box;
    QProcess game;
    QProcessEnvironment env = box.Environment();
    // Without the offscreen platform the game must find a display itself. Every display variable
    // is cleared first so that only the row's values count.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    if (!wayland.isEmpty())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    if (!session.isEmpty())
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), session);
    game.setProcessEnvironment(env);
    game.start(Game(), {QStringLiteral("--data-dir"), box.Path("data")});
    QVERIFY(game.waitForFinished(WaitMs));
    const QByteArray err = game.readAllStandardError();
    QCOMPARE(game.exitStatus(), QProcess::NormalExit); // no abort, no core file
    QCOMPARE(game.exitCode(), 1);
    QVERIFY2(err.contains("vexlet: no display was found."), err.constData());
    // The text "Reinstalling" must not appear anywhere on standard error.
    QVERIFY2(!err.contains("Reinstalling"), err.constData());
}

// A runtime folder the game refuses (others may enter it) is no place for the audio library's
// folder either: it goes into the game's private folder instead.
void CommandLineTest::audioLibraryStaysOutOfARefusedRuntimeFolder() {
    Sandbox box;
    const QString runtime = box.Path("runtime");
    // Mode 0777 lets other users enter and write the folder, which makes the game refuse it.
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0777) == 0);
    const QString temp = box.Path("tmp");
    QVERIFY(QDir().mkpath(temp));
    // The expected private folder is TMPDIR plus "vexlet-" and the numeric user id, for example
    // tmp/vexlet-1000 for uid 1000.
    const QString safe = temp + QStringLiteral("/vexlet-") + QString::number(::getuid());
    QProcess game;
    QProcessEnvironment env = box.Environment();
    env.insert(QStringLiteral("TMPDIR"), temp);
    // Removed so that a path set in the caller's environment cannot choose PulseAudio's folder in
    // place of the game.
    env.remove(QStringLiteral("PULSE_RUNTIME_PATH"));
    game.setProcessEnvironment(env);
    game.start(Game(), {QStringLiteral("--data-dir"), box.Path("data")});
    const QByteArray err = WaitForOutput(game, "shown:");
    QVERIFY2(err.contains("shown:"), err.constData());
    // The bell's module loads after the first paint and its audio library makes its folder.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(safe + QStringLiteral("/pulse")), 15000);
    QVERIFY(EndNormally(game));
    // The refused runtime folder must not gain the library's folder.
    QVERIFY(!QFileInfo::exists(runtime + QStringLiteral("/pulse")));
}

// The guiless main is enough here, because the test only starts processes and reads their output.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
