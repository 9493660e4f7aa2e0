#include "AppIdentity.h"
#include "AudioWarningFilter.h"
#include "CommandLine.h"
#include "FormVexlet.h"
#include "GameTranslator.h"
#include "Paths.h"
#include "StartUp.h"
#include "StartUpDisplay.h"
#include "StartUpWarmUp.h"
#include "platform/DesktopLanguage.h"
#include "platform/SingleInstance.h"
#include "platform/TimeoutSound.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

// Writes a text made before the display is opened. Translated texts need an application
// object, so one without a display is made for them, in a language other than English only.
void Say(std::FILE* stream, GameTranslator& translator, int& argc, char* argv[],
         const std::function<QString()>& text) {
    std::unique_ptr<QCoreApplication> core;
    if (translator.Loaded()) {
        core = std::make_unique<QCoreApplication>(argc, argv);
        translator.Install();
    }
    std::fputs(text().toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    QList<QByteArray> rawArguments;
    for (int i = 1; i < argc; ++i) {
        rawArguments.append(QByteArray(argv[i]));
        arguments.append(QFile::decodeName(rawArguments.last()));
    }
    const QString shippedFolder = ShippedFilesFolder(ExecutableFolder());
    // The player's language, before anything is said; it stays in use to the end.
    GameTranslator translator(shippedFolder, DesktopLanguage());
    // Answered before QApplication exists, so help and mistakes need no display.
    const auto parse = [&] {
        return ParseCommandLine(arguments, QDir::currentPath(), TFormVexlet::VersionText,
                                rawArguments);
    };
    const CommandLine command = parse();
    if (command.What == CommandLine::Action::ShowText ||
        command.What == CommandLine::Action::Refuse) {
        const bool show = command.What == CommandLine::Action::ShowText;
        // Parsed again once the translation is in use: the texts are made while parsing.
        Say(show ? stdout : stderr, translator, argc, argv, [&] { return parse().Text; });
        return show ? 0 : command.ExitStatus;
    }

    if (!DisplayGiven(rawArguments)) {
        Say(stderr, translator, argc, argv, NoDisplayMessage);
        return 1;
    }
    // Before any thread starts: this changes the environment the audio library reads.
    const bool soundAllowed = KeepAudioOutOfUnsafeRuntimeDir(SingleInstance::DefaultRuntimeDir());

    // One heap for every thread: an arena of its own for the start-up thread would hold about
    // 0.2 MiB of pages for the little it keeps.
    mallopt(M_ARENA_MAX, 1);
    StartUpWarmUp warmUp(shippedFolder); // runs beside what follows
    // The scale the player chose, fractional ones included (a desktop's 150 % stays 1.5, and
    // fonts keep their size in points); pictures fill their places smoothly at such factors.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    auto noDisplay = std::make_unique<NoDisplayGuard>();
    QApplication app(argc, argv);
    noDisplay.reset();
    translator.Install();
    warmUp.ApplicationStarted();
    // Only the bell's module, loaded after the first paint, has anything to filter. Installed
    // earlier, the filter would set Qt's logging up ahead of the application, and slower.
    InstallAudioWarningFilter();
    QGuiApplication::setDesktopFileName(AppId);
    const int status = RunVexlet(app, command, warmUp, soundAllowed, translator.Language());
    warmUp.Finish(); // its last work uses the application
    return status;
}
