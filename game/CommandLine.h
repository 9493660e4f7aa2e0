#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, decided before any window or display is touched, so that
// --help, --version and mistakes work in a terminal without a desktop.
struct CommandLine {
    enum class Action {
        Run,      // start the game
        ShowText, // print Text on standard output and end with status 0
        Refuse,   // print Text on standard error and end with ExitStatus
    };

    Action What = Action::Run;
    QString Text;
    int ExitStatus = 0;
    QString DataDir;       // absolute; empty means the default data folder
    QStringList Arguments; // what is left for the folders (the developer word)
};

inline constexpr int UsageErrorStatus = 2;
inline constexpr int DataDirErrorStatus = 1;

// arguments: the command line without the program name, as the process received it (Qt's own
// options such as -platform or -style are let through for QApplication). A relative --data-dir
// is taken against currentFolder.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder,
                             const QString& versionText);

// Makes folder when it is missing (the game would at once) and checks that it is a writable
// folder. Returns an empty string when it is, otherwise the message to print; a folder that could
// not be made leaves nothing behind.
QString EnsureDataDir(const QString& folder);
