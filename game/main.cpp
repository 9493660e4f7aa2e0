#include "AppIdentity.h"
#include "AudioWarningFilter.h"
#include "CommandLine.h"
#include "FormVexlet.h"
#include "Paths.h"
#include "StartUp.h"
#include "StartUpWarmUp.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <malloc.h>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Answered before QApplication exists, so help and mistakes need no display.
    const CommandLine command =
        ParseCommandLine(arguments, QDir::currentPath(), TFormVexlet::VersionText);
    if (command.What == CommandLine::Action::ShowText) {
        std::fputs(command.Text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (command.What == CommandLine::Action::Refuse) {
        std::fputs(command.Text.toLocal8Bit().constData(), stderr);
        return command.ExitStatus;
    }

    // One heap for every thread: an arena of its own for the start-up thread would hold about
    // 0.2 MiB of pages for the little it keeps.
    mallopt(M_ARENA_MAX, 1);
    StartUpWarmUp warmUp(ShippedFilesFolder(ExecutableFolder())); // runs beside what follows
    // Library pictures scale by whole factors only, so they stay crisp on dense screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    warmUp.ApplicationStarted();
    // Only the bell's module, loaded after the first paint, has anything to filter. Installed
    // earlier, the filter would set Qt's logging up ahead of the application, and slower.
    InstallAudioWarningFilter();
    QGuiApplication::setDesktopFileName(AppId);
    const int status = RunVexlet(app, command, warmUp);
    warmUp.Finish(); // its last work uses the application
    return status;
}
