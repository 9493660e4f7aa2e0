/*
 * Turns the arguments into a CommandLine decision without touching the GUI. A QCommandLineParser
 * knows the game's three options plus the toolkit's hidden ones. Parse errors and stray words
 * become Refuse with status 2. --help and --version become ShowText. Otherwise a --data-dir value
 * is resolved in one of two ways: through a handle held on its raw bytes when those bytes fail
 * SurvivesAsText, or as a cleaned absolute path that EnsureDataDir creates and checks.
 */
#include "CommandLine.h"

#include "CommandLineDataDir.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The positional loop in ParseCommandLine accepts this word only as the very first argument.
const QString DeveloperWord = QStringLiteral("moxtrubel");

QString UsageLine() {
    //: The program name and the option stay as they are; FOLDER may be translated.
    return QCoreApplication::translate("CommandLine", "Usage: vexlet [--data-dir FOLDER]");
}

QString HelpText() {
    //: The output of "vexlet --help". Keep the options, the program name and
    //: $XDG_DATA_HOME/Tovin Games/Vexlet as they are, and the descriptions in one column.
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: vexlet [OPTION]...\n"
        "Vexlet, a word puzzle: rebuild scrambled sayings letter by letter.\n"
        "\n"
        "  -h, --help             show this help and exit\n"
        "  -v, --version          show the version and exit\n"
        "      --data-dir FOLDER  keep phrasebooks, settings and records in FOLDER\n"
        "                         (made when missing; empty means the default folder,\n"
        "                         $XDG_DATA_HOME/Tovin Games/Vexlet)\n"
        "\n"
        "Only one copy runs at a time: starting another brings the first to the front.\n");
}

// Every refusal is built here, so What, Text and ExitStatus are always set together.
CommandLine Refusal(const QString& text, int status) {
    CommandLine result;
    result.What = CommandLine::Action::Refuse;
    result.Text = text;
    result.ExitStatus = status;
    return result;
}

// Wraps problem in the standard three-line message with the usage line and returns exit status 2
// (UsageErrorStatus).
CommandLine UsageError(const QString& problem) {
    //: %1 is what is wrong with the command line, %2 the usage line.
    return Refusal(QCoreApplication::translate(
                       "CommandLine", "vexlet: %1\n%2\nTry 'vexlet --help' for more information.\n")
                       .arg(problem, UsageLine()),
                   UsageErrorStatus);
}

// QApplication takes these from the command line after us; they must not read as mistakes.
void AddToolkitOptions(QCommandLineParser& parser) {
    // These options are declared as taking a value, so in "-style fusion" the word "fusion" is
    // consumed by the option instead of landing among the positional words that ParseCommandLine
    // rejects.
    const QStringList withValue = {QStringLiteral("platform"),
                                   QStringLiteral("platformpluginpath"),
                                   QStringLiteral("platformtheme"),
                                   QStringLiteral("plugin"),
                                   QStringLiteral("qwindowgeometry"),
                                   QStringLiteral("qwindowicon"),
                                   QStringLiteral("qwindowtitle"),
                                   QStringLiteral("style"),
                                   QStringLiteral("stylesheet"),
                                   QStringLiteral("session"),
                                   QStringLiteral("display"),
                                   QStringLiteral("geometry"),
                                   QStringLiteral("name"),
                                   QStringLiteral("title"),
                                   QStringLiteral("visual")};
    const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                               QStringLiteral("nograb"), QStringLiteral("dograb"),
                               QStringLiteral("sync")};
    for (const QString& name : withValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        // Hidden so that any help text the parser builds leaves them out.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : flags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

bool Writable(const QString& path) {
    // A folder needs both write and search permission before files can be made in it.
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

} // namespace

QString EnsureDataDir(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists()) {
        if (!info.isDir())
            return QCoreApplication::translate(
                       "CommandLine", "vexlet: the data folder \"%1\" is a file, not a folder.\n")
                .arg(folder);
        if (!Writable(folder))
            return QCoreApplication::translate("CommandLine",
                                               "vexlet: cannot write to the data folder \"%1\".\n")
                .arg(folder);
        return {};
    }
    // Note the folders that are missing now, so a failed attempt leaves nothing behind.
    QStringList missing;
    // Walks up from the folder until an existing level is found. For /a/b/c where only /a exists,
    // missing ends as [/a/b, /a/b/c].
    for (QString level = QDir::cleanPath(folder); !QFileInfo::exists(level);
         level = QFileInfo(level).path())
        missing.prepend(level);
    if (QDir().mkpath(folder) && Writable(folder))
        return {};
    // Removes the deepest level first (/a/b/c, then /a/b), because rmdir only removes empty
    // folders.
    for (auto made = missing.crbegin(); made != missing.crend(); ++made)
        QDir().rmdir(*made);
    return QCoreApplication::translate("CommandLine",
                                       "vexlet: cannot create the data folder \"%1\".\n")
        .arg(folder);
}

CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder,
                             const QString& versionText, const QList<QByteArray>& rawArguments) {
    QCommandLineParser parser;
    // Single-dash words are whole options, as QApplication reads them (-style, -platform).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(),
                                     QStringLiteral("FOLDER"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(dataDir);
    AddToolkitOptions(parser);

    // parse expects a program name in front, so one is prepended.
    if (!parser.parse(QStringList{QStringLiteral("vexlet")} + arguments)) {
        // "Unknown option 'x'." becomes "unknown option 'x'", which reads correctly after the
        // "vexlet: " prefix.
        QString problem = parser.errorText().trimmed(); // "Unknown option 'x'."
        if (problem.endsWith(u'.'))
            problem.chop(1);
        // The guard keeps an empty error text from indexing past the end.
        if (!problem.isEmpty())
            problem[0] = problem[0].toLower();
        return UsageError(problem);
    }

    // The developer word is the only word the game takes, and only as the first one.
    const QStringList words = parser.positionalArguments();
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The word must be the first positional word and also the first raw argument. "--data-dir
        // D moxtrubel" is therefore refused, and so is a second "moxtrubel". arguments is
        // non-empty here because words is.
        const bool developer = i == 0 && words[i] == DeveloperWord && arguments.first() == words[i];
        if (!developer)
            //: %1 is the word the player gave.
            return UsageError(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                                  .arg(words[i]));
    }

    // Help is checked before version and data-dir, so "-h -v" prints the help.
    if (parser.isSet(help)) {
        CommandLine result;
        result.What = CommandLine::Action::ShowText;
        result.Text = HelpText();
        return result;
    }
    if (parser.isSet(version)) {
        // Any second argument, even a repeated -v, makes --version a usage error.
        if (arguments.size() != 1)
            return UsageError(
                QCoreApplication::translate("CommandLine", "--version takes no other arguments"));
        CommandLine result;
        result.What = CommandLine::Action::ShowText;
        //: The output of "vexlet --version"; %1 is the version.
        result.Text = QCoreApplication::translate("CommandLine", "Vexlet %1\n").arg(versionText);
        return result;
    }

    CommandLine result;
    result.Arguments = words;
    // An empty value matches neither branch, so DataDir stays empty, which selects the default
    // folder.
    if (parser.isSet(dataDir)) {
        const QString value = parser.value(dataDir);
        const QByteArray raw = RawDataDirArgument(rawArguments);
        if (!value.isEmpty() && !raw.isEmpty() && !SurvivesAsText(raw)) {
            HeldFolder held = HoldFolder(raw);
            if (!held.Problem.isEmpty())
                return Refusal(held.Problem, DataDirErrorStatus);
            result.DataDir = held.Path;
            result.DataDirShown = held.Shown;
            // The handle moves into the shared pointer, so the result keeps the held folder open
            // for as long as it is kept.
            result.DataDirHandle = std::move(held.Handle);
        } else if (!value.isEmpty()) {
            // A relative value is taken against currentFolder: "../d" from /home/p/x gives
            // /home/p/d.
            result.DataDir = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(value));
            if (const QString problem = EnsureDataDir(result.DataDir); !problem.isEmpty())
                return Refusal(problem, DataDirErrorStatus);
        }
    }
    return result;
}
