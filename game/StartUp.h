#pragma once

#include "Paths.h"

#include <QString>
#include <QStringList>

struct CommandLine;
class StartUpWarmUp;
class Prompts;
class QApplication;

// The environment variable that makes the game tell a test what a headless screen hides: every
// message goes to standard error instead of a message box (questions are answered No, input
// boxes cancelled), and the window reports its caption once shown and when it has saved.
inline constexpr const char* TestReportVariable = "VEXLET_TEST_REPORT";

QString NeededFileMessage(const QString& fileName);
// Another program holds the single-instance lock and does not answer as a first copy would.
QString BlockedLockMessage(const QString& lockFileName);
// True when the image library file is in the program folder; otherwise says so and is false.
bool CheckNeededFiles(const GamePaths& paths, Prompts& prompts);

// The whole run: checks, single instance, the main window, the message loop and shut-down.
// Returns the process's exit status. Takes what warmUp has prepared when it is needed.
// soundAllowed false: the bell stays silent (the audio library has no safe folder).
// language: the player's language ("en", "de", ...), which picks the help page.
int RunVexlet(QApplication& app, const CommandLine& command, StartUpWarmUp& warmUp,
              bool soundAllowed = true, const QString& language = QStringLiteral("en"));
