#include "StartUp.h"

#include "AboutScreen.h"
#include "AfterFirstPaint.h"
#include "AppIdentity.h"
#include "CapsLockState.h"
#include "CommandLine.h"
#include "EchoedPrompts.h"
#include "FormVexlet.h"
#include "KelException.h"
#include "KelHTMLHelp.h"
#include "ReportPrompts.h"
#include "ShutdownSignals.h"
#include "StartUpDataFolderLock.h"
#include "StartUpWarmUp.h"
#include "platform/Prompts.h"
#include "platform/RandomSource.h"
#include "platform/Registry.h"
#include "platform/ScreenDepth.h"
#include "platform/SingleInstance.h"
#include "platform/SplashSetting.h"
#include "platform/TickClock.h"
#include "platform/TimeoutSound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSessionManager>

#include <cstdio>
#include <memory>

QString NeededFileMessage(const QString& fileName) {
    return QCoreApplication::translate("StartUp",
                                       "Sorry! Vexlet cannot find the needed file \"%1\".")
        .arg(fileName);
}

QString BlockedLockMessage(const QString& lockFileName) {
    return QCoreApplication::translate(
               "StartUp", "Vexlet cannot start: the lock file \"%1\" is held by a program that "
                          "does not answer. Close that program, or remove the file, and start "
                          "Vexlet again.")
        .arg(lockFileName);
}

bool CheckNeededFiles(const GamePaths& paths, Prompts& prompts) {
    const QString library = paths.ProgramFolder + ImageLibraryFileName;
    if (QFileInfo::exists(library))
        return true;
    prompts.Message(nullptr, Prompts::Kind::Error, NeededFileMessage(library));
    return false;
}

int RunVexlet(QApplication& app, const CommandLine& command, StartUpWarmUp& warmUp,
              bool soundAllowed, const QString& language) {
    const bool reporting = qEnvironmentVariableIsSet(TestReportVariable);
    EchoedPrompts dialogPrompts;
    ReportPrompts reportPrompts;
    Prompts& prompts = reporting ? static_cast<Prompts&>(reportPrompts) : dialogPrompts;

    SeededRandom random = SeededRandom::FromClock();
    GamePaths paths;
    try {
        paths = SetPaths(PathSources::FromProcess(command.Arguments, command.DataDir));
    } catch (const KelException& error) {
        prompts.Message(nullptr, Prompts::Kind::Error, QString::fromStdString(error.what()));
        return 1;
    }
    // The larger sizes follow the first paint: decoding them and sending them to the X server
    // would hold the window back.
    QApplication::setWindowIcon(EmblemIcon(SmallEmblemPictures()));
    Registry registry;
    bool showSplash = ReadSplashSetting(registry);

    if (!QDir::setCurrent(paths.ProgramFolder)) {
        prompts.Message(
            nullptr, Prompts::Kind::Error,
            QCoreApplication::translate("StartUp", "Vexlet cannot enter its program folder \"%1\".")
                .arg(paths.ProgramFolder));
        return 1;
    }

    QtScreenDepth screen;
    switch (CheckDisplay(screen)) {
    case DisplayVerdict::Refuse:
        prompts.Message(nullptr, Prompts::Kind::Error,
                        QCoreApplication::translate("ScreenDepth",
                                                    MonochromeDisplayMessage.toUtf8().constData()));
        return 1;
    case DisplayVerdict::Ask:
        if (prompts.Question(
                nullptr, Prompts::Kind::Warning,
                QCoreApplication::translate("ScreenDepth",
                                            SixteenColourDisplayMessage.toUtf8().constData())) !=
            Prompts::Answer::Yes)
            return 0;
        break;
    case DisplayVerdict::Ok:
        break;
    }

    // The launcher's token lets the running copy come forward on Wayland; it is for that copy,
    // or for this one's own window, never for what this copy starts later.
    const QByteArray activationToken = qgetenv(ActivationTokenVariable);
    SingleInstance instance;
    switch (instance.Acquire(activationToken)) {
    case SingleInstance::Outcome::Second:
        return 0; // the running copy has been told; nothing to show
    case SingleInstance::Outcome::Blocked:
        prompts.Message(nullptr, Prompts::Kind::Error, BlockedLockMessage(instance.LockFileName()));
        return 1;
    case SingleInstance::Outcome::Unguarded:
        // Another copy may start beside this one; the data folder's own lock still keeps it
        // from writing the same files.
        std::fputs(SingleInstance::RuntimeDirNotice().toLocal8Bit().constData(), stderr);
        break;
    case SingleInstance::Outcome::First:
        break;
    }
    if (!CheckNeededFiles(paths, prompts))
        return 1;
    const DataFolderState dataFolder = PrepareDataFolder(paths);
    if (!dataFolder.Problem.isEmpty()) {
        prompts.Message(nullptr, Prompts::Kind::Error, dataFolder.Problem);
        return 1;
    }
    DataFolderLock dataLock(paths.DatFolder);
    const bool listening = instance.Listening();
    switch (dataLock.Acquire(listening ? instance.SocketName() : QString(), activationToken)) {
    case DataFolderLock::Outcome::HandedOver:
        return 0; // the copy on this folder has been told; nothing to show
    case DataFolderLock::Outcome::InUse:
        prompts.Message(nullptr, Prompts::Kind::Error,
                        DataFolderInUseMessage(command.DataDirShown.isEmpty()
                                                   ? QDir::cleanPath(paths.DataFolder)
                                                   : command.DataDirShown));
        return 1;
    case DataFolderLock::Outcome::Ours:
    case DataFolderLock::Outcome::Unguarded: // nothing can be written there anyway
        break;
    }
    if (!dataFolder.NotSaved.isEmpty())
        prompts.Message(nullptr, Prompts::Kind::Warning, dataFolder.NotSaved);
    TellUnreadableRegistry(registry, prompts);

    QCoreApplication::processEvents();
    QApplication::setApplicationName(QStringLiteral("Vexlet"));

    SteadyTickClock clock;
    // Without its module the bell is silent.
    TimeoutSound sound(paths.WavFolder,
                       soundAllowed ? ModulesFolder(QCoreApplication::applicationDirPath()) + u'/'
                                    : QString());
    auto help = std::make_unique<THTMLHelp>();
    GameServices services{clock, random, prompts, screen, paths};
    services.Sound = &sound;
    services.Help = help.get();
    services.Prepared = &warmUp;
    services.Language = language;
    services.ShowSplash = &showSplash;
    AboutServices about;
    about.ShowSplash = &showSplash;
    about.EmblemFile = paths.ProgramFolder + QStringLiteral("vexlet.png");
    about.WebAddress = MakerWebAddress;
    about.Help = help.get();
    about.Dialogs = &prompts;
    services.ShowAbout = [&about, reporting](QWidget* owner) {
        if (reporting)
            ReportLine(QStringLiteral("about shown"));
        ShowAbout(owner, about);
    };
    services.CapsLockOn = CapsLockToggledOn;
    services.SavingRefusedAtStart = !dataFolder.NotSaved.isEmpty();
    if (reporting)
        services.Report = ReportLine;

    warmUp.WaitForFontConfig();
    auto window = std::make_unique<TFormVexlet>(services);
    if (window->StartupFailed())
        return 1;

    QObject::connect(&instance, &SingleInstance::InstanceMessage, window.get(),
                     [&](const QByteArray& token) {
                         if (reporting)
                             ReportLine(token.isEmpty() ? QStringLiteral("instance message")
                                                        : QStringLiteral("instance message with "
                                                                         "activation token"));
                         BringToFront(window.get(), token);
                     });
    // The help window is a window of its own: left to Qt, the game would run on with it alone.
    QObject::connect(window.get(), &TFormVexlet::Closed, &app, &QCoreApplication::quit);
    ShutdownSignals shutdown;
    QObject::connect(&shutdown, &ShutdownSignals::Requested, &app, &QCoreApplication::quit);
    // The session may end the process once it has asked us to save: save now.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, window.get(),
                     [&](QSessionManager&) { window->SaveState(); });

    AfterFirstPaint afterFirstPaint(window.get(), [&sound, &paths] {
        QApplication::setWindowIcon(EmblemIcon(paths.ProgramFolder));
        sound.WarmUp();
    });
    window->show();
    // A lost display ends the process from inside the loop: save what a normal end would.
    auto saveOnExit = std::make_unique<SaveOnExit>([&] {
        if (window->SaveState() && reporting)
            ReportLine(QStringLiteral("settings written"));
        WriteSplashSetting(registry, showSplash);
    });
    const int status = app.exec();
    saveOnExit.reset();

    window.reset(); // writes the record table and the settings
    SaveSplashSetting(registry, showSplash, prompts, services.Report);
    help.reset(); // closes the help windows
    return status;
}
