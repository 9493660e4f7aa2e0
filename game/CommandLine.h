#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class UniqueFd;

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
    QString DataDir;                         // absolute; empty means the default data folder
    QString DataDirShown;                    // DataDir as messages name it
    std::shared_ptr<UniqueFd> DataDirHandle; // keeps DataDir valid when it goes through a handle
    QStringList Arguments;                   // what is left for the folders (the developer word)
};

inline constexpr int UsageErrorStatus = 2;
inline constexpr int DataDirErrorStatus = 1;

// arguments: the command line without the program name, as the process received it (Qt's own
// options such as -platform or -style are let through for QApplication). A relative --data-dir
// is taken against currentFolder. rawArguments: the same words as bytes, so that a folder whose
// name is not valid text is still the folder the player named.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder,
                             const QString& versionText,
                             const QList<QByteArray>& rawArguments = {});

// Makes folder when it is missing (the game would at once) and checks that it is a writable
// folder. Returns an empty string when it is, otherwise the message to print; a folder that could
// not be made leaves nothing behind.
QString EnsureDataDir(const QString& folder);
