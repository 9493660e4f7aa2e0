// dialog-gallery LANGUAGE OUTDIR: pictures every window of the game in one language, one PNG
// each, for looking at them by eye. LANGUAGE is en (the texts as written), pseudo (every text
// 40 % longer) or a language the game ships (de, fr, es: its built translation, with Qt's own).
// Run it on QT_QPA_PLATFORM=offscreen from the build tree; it prints each file it writes.
#include "BookNames.h"
#include "FormVexlet.h"
#include "GameDialogs.h"
#include "GameServices.h"
#include "PhraseEditorRules.h"
#include "PseudoTranslator.h"
#include "platform/Prompts.h"
#include "platform/RandomSource.h"
#include "platform/ScreenDepth.h"
#include "platform/TickClock.h"
#include "presentation/KelHTMLHelp.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

QTextStream& Out() {
    static QTextStream out(stdout);
    return out;
}

void Save(QWidget* window, const QString& folder, const QString& name) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        Out() << "not shown: " << name << Qt::endl;
    QTest::qWait(50);
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (window->grab().save(file))
        Out() << file << Qt::endl;
    else
        Out() << "cannot write " << file << Qt::endl;
}

// A message box or input box of the game, pictured as soon as it is up and then dismissed.
void SaveModal(const QString& folder, const QString& name, const std::function<void()>& open) {
    QTimer::singleShot(200, [folder, name] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            Save(box, folder, name);
            box->close();
        }
    });
    open();
}

bool LoadTranslations(const QString& language, std::vector<std::unique_ptr<QTranslator>>& loaded) {
    const QString programDir = qEnvironmentVariable("VEXLET_PROGRAM_DIR", QStringLiteral("bin"));
    // Another folder of .qm files (a translator's work in progress) may stand in for the build's.
    const QString folder = qEnvironmentVariable("VEXLET_GALLERY_TRANSLATIONS",
                                                programDir + QStringLiteral("/translations"));
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral("vexlet_") + language, folder)) {
        Out() << "no vexlet_" << language << ".qm in " << folder << Qt::endl;
        return false;
    }
    QCoreApplication::installTranslator(game.get());
    loaded.push_back(std::move(game));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        loaded.push_back(std::move(qt));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        Out() << "usage: dialog-gallery en|pseudo|de|fr|es OUTDIR" << Qt::endl;
        return 2;
    }
    const QString language = args[1];
    const QString folder = args[2];
    QDir().mkpath(folder);

    pseudo::PseudoTranslator pseudoTranslator;
    std::vector<std::unique_ptr<QTranslator>> loaded;
    if (language == QLatin1String("pseudo"))
        QCoreApplication::installTranslator(&pseudoTranslator);
    else if (language != QLatin1String("en") && !LoadTranslations(language, loaded))
        return 1;
    if (language != QLatin1String("en") && language != QLatin1String("pseudo"))
        QLocale::setDefault(QLocale(language));

    gamedialogs::DialogFolder dialogs;
    for (const QString& name : gamedialogs::DialogFolder::Names()) {
        const int asked = pseudoTranslator.Asked();
        const std::unique_ptr<QWidget> window = dialogs.Make(name);
        // Texts that do not go through the translator yet are lengthened where they stand.
        if (language == QLatin1String("pseudo") && pseudoTranslator.Asked() == asked)
            pseudo::LengthenInPlace(window.get());
        Save(window.get(), folder, name);
    }

    // The game's message and input boxes.
    DialogPrompts prompts;
    SaveModal(folder, QStringLiteral("question"), [&] {
        prompts.Question(nullptr, Prompts::Kind::Confirmation,
                         PhraseEditorRules::DeleteQuestion(3));
    });
    SaveModal(folder, QStringLiteral("input"), [&] {
        QString value;
        prompts.Input(nullptr, QObject::tr("Create Phrasebook"), BookNames::CreatePrompt(), value);
    });

    // The help window at its first topic, in the language's own page where there is one.
    const QString programDir = qEnvironmentVariable("VEXLET_PROGRAM_DIR", QStringLiteral("bin"));
    THTMLHelp help;
    const QString localHelp = programDir + QStringLiteral("/Vexlet.%1.html").arg(language);
    help.SetHelpFile(QFile::exists(localHelp) ? localHelp
                                              : programDir + QStringLiteral("/Vexlet.html"));
    if (help.ShowContext(1) && help.HelpWindow())
        Save(help.HelpWindow()->window(), folder, QStringLiteral("help"));

    // The main window over the shipped pictures and a data folder of its own.
    QTemporaryDir data;
    GamePaths paths;
    paths.ProgramFolder = programDir + QLatin1Char('/');
    paths.WavFolder = paths.ProgramFolder + QStringLiteral("wav/");
    paths.CommonDataFolder = data.path() + QLatin1Char('/');
    paths.DataFolder = data.path() + QStringLiteral("/data/");
    paths.DatFolder = paths.DataFolder + QStringLiteral("dat/");
    QDir().mkpath(paths.DatFolder);
    QFile::copy(paths.ProgramFolder + QStringLiteral("dat/phrases.dat"),
                paths.DatFolder + QStringLiteral("phrases.dat"));
    ManualTickClock clock(1000);
    SeededRandom random(7);
    FixedScreenDepth screen(32, 1);
    GameServices services{clock, random, prompts, screen, paths};
    services.Help = &help;
    if (language != QLatin1String("pseudo"))
        services.Language = language; // its pictures, painted in that language
    TFormVexlet mainWindow(services);
    Save(&mainWindow, folder, QStringLiteral("main"));
    return 0;
}
