#include "AppIdentity.h"
#include "AudioWarningFilter.h"
#include "CommandLine.h"
#include "FormVexlet.h"
#include "Paths.h"
#include "StartUp.h"
#include "StartUpDisplay.h"
#include "StartUpWarmUp.h"
#include "platform/SingleInstance.h"
#include "platform/TimeoutSound.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <malloc.h>
#include <memory>

int main(int argc, char* argv[]) {
    QStringList arguments;
    QList<QByteArray> rawArguments;
    for (int i = 1; i < argc; ++i) {
        rawArguments.append(QByteArray(argv[i]));
        arguments.append(QFile::decodeName(rawArguments.last()));
    }
    // Answered before QApplication exists, so help and mistakes need no display.
    const CommandLine command =
        ParseCommandLine(arguments, QDir::currentPath(), TFormVexlet::VersionText, rawArguments);
    if (command.What == CommandLine::Action::ShowText) {
        std::fputs(command.Text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (command.What == CommandLine::Action::Refuse) {
        std::fputs(command.Text.toLocal8Bit().constData(), stderr);
        return command.ExitStatus;
    }

    if (!DisplayGiven(rawArguments)) {
        std::fputs(NoDisplayMessage().toLocal8Bit().constData(), stderr);
        return 1;
    }
    // Before any thread starts: this changes the environment the audio library reads.
    const bool soundAllowed = KeepAudioOutOfUnsafeRuntimeDir(SingleInstance::DefaultRuntimeDir());

    // One heap for every thread: an arena of its own for the start-up thread would hold about
    // 0.2 MiB of pages for the little it keeps.
    mallopt(M_ARENA_MAX, 1);
    StartUpWarmUp warmUp(ShippedFilesFolder(ExecutableFolder())); // runs beside what follows
    // The scale the player chose, fractional ones included (a desktop's 150 % stays 1.5, and
    // fonts keep their size in points); pictures fill their places smoothly at such factors.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    auto noDisplay = std::make_unique<NoDisplayGuard>();
    QApplication app(argc, argv);
    noDisplay.reset();
    warmUp.ApplicationStarted();
    // Only the bell's module, loaded after the first paint, has anything to filter. Installed
    // earlier, the filter would set Qt's logging up ahead of the application, and slower.
    InstallAudioWarningFilter();
    QGuiApplication::setDesktopFileName(AppId);
    const int status = RunVexlet(app, command, warmUp, soundAllowed);
    warmUp.Finish(); // its last work uses the application
    return status;
}
