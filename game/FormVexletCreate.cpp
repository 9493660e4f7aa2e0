// Creation, showing and destruction of the main window.
#include "FormVexlet.h"

#include "AccessibleNotify.h"
#include "AfterFirstPaint.h"
#include "CapsLockState.h"
#include "Clock.h"
#include "CrispPictureLabel.h"
#include "CursorPicture.h"
#include "GameSettings.h"
#include "HelpPageChoice.h"
#include "KelButton.h"
#include "KelHTMLHelp.h"
#include "PhraseBookCatalogue.h"
#include "PhraseLoader.h"
#include "PictureLibraryChoice.h"
#include "PreparedAtStart.h"
#include "RV8Font.h"
#include "RV8Lib.h"
#include "RV8Tile.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/TickClock.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <tuple>

const QString TFormVexlet::VersionText =
    QStringLiteral("%1 (%2)").arg(QStringLiteral("3.7.5.0"), QStringLiteral("20110705"));
// Shown before the reason (which stays as the image engine words it).
const QString TFormVexlet::StartupErrorPrefix = QString::fromUtf8(
    QT_TRANSLATE_NOOP("TFormVexlet", "Vexlet encountered a problem on start-up: "));

TFormVexlet::TFormVexlet(GameServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), puzzle_(services_.Random),
      roundClock_(services_.Clock), saveFailureTold_(services_.SavingRefusedAtStart) {
    AccessibleNotify::InstallInterfaces(); // before anything asks how this window is described
    setWindowTitle(QStringLiteral("Vexlet"));
    // Fixed border with a maximize button: no dragging to resize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont design(QStringLiteral("Arial"));
    design.setPixelSize(17);
    design.setBold(true);
    setFont(design);
    setFixedSize(572, 410);
    // Designed centred on the screen; the layout keeps this top unless the window no longer fits.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(572 / 2, 410 / 2));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    capsLock_ = new CapsLockWatch(services_.CapsLockOn, CapsLockAskable(), this);
    CreateControls();
    try {
        FormCreate();
        created_ = true;
    } catch (const std::exception& error) {
        startupFailed_ = true;
        services_.Dialogs.Message(nullptr, Prompts::Kind::Error,
                                  tr(StartupErrorPrefix.toUtf8().constData()) +
                                      QString::fromStdString(error.what()));
    }
    DescribeControls();
}

TFormVexlet::~TFormVexlet() {
    FormDestroy();
}

void TFormVexlet::CreateControls() {
    // Creation order is stacking order: later controls lie over earlier ones.
    BG = new TTileBG(this);
    BG->setObjectName(QStringLiteral("BG"));
    BG->SetImageName("tile");

    Frame = new QFrame(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    Frame->hide();

    auto* marker = new CrispPictureLabel(this);
    marker->setObjectName(QStringLiteral("imgCursor"));
    QImage markerPicture = services_.Prepared
                               ? services_.Prepared->TakeColumnMarker(services_.Paths.ProgramFolder)
                               : QImage();
    if (markerPicture.isNull())
        markerPicture = ColumnMarkerPicture(services_.Paths.ProgramFolder);
    marker->SetPicture(markerPicture);
    imgCursor = marker;
    imgCursor->hide();
    imgCursor->installEventFilter(this);

    cmdStartRound = MakeButton("cmdStartRound", "strt_btn", true, &TFormVexlet::StartButtonClick);
    cmdSkipPhrase = MakeButton("cmdSkipPhrase", "next_btn", false, &TFormVexlet::SkipButtonClick);
    cmdExitRound = MakeButton("cmdExitRound", "exit_btn", false, &TFormVexlet::ExitButtonClick);
    cmdUseHint = MakeButton("cmdUseHint", "hint_btn", false, &TFormVexlet::UseHintButtonClick);
    cmdOptions = MakeButton("cmdOptions", "opts_btn", true, &TFormVexlet::OptionsButtonClick);
    cmdHelp = MakeButton("cmdHelp", "help_btn", true, &TFormVexlet::HelpButtonClick);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(12);
    small.setBold(false);
    lblVersion->setFont(small);
    lblVersion->setAttribute(Qt::WA_TranslucentBackground);
    lblVersion->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblVersion->hide();

    tmrGame = new QTimer(this);
    tmrGame->setObjectName(QStringLiteral("tmrGame"));
    tmrGame->setInterval(1000);
    // A coarse timer may fire up to 5% early: the display would lag a second behind the round.
    tmrGame->setTimerType(Qt::PreciseTimer);
    connect(tmrGame, &QTimer::timeout, this, &TFormVexlet::tmrGameTimer);
}

void TFormVexlet::DescribeControls() {
    // Each of these tells a screen reader something, and the first starts Qt's bridge to it, which
    // waits on the session bus. Done last, the bus is ready by then (the start-up thread connects
    // it) and the board's font is measured without the bridge's calls competing with it.
    Frame->setEnabled(false);
    // The words on the button faces, and their keys (the same shortcuts in every language).
    const std::array<std::tuple<TKelButton*, QString, QString>, 6> spoken = {{
        {cmdStartRound, tr("Start round"),
         //: The keys of a main window button, told to screen readers. Key names may be
         //: translated; the Alt letters stay, they are the same in every language.
         tr("Enter or Alt+S")},
        {cmdSkipPhrase, tr("Next phrase"), tr("Alt+N, or Enter once solved")},
        {cmdExitRound, tr("Exit round"), tr("Escape or Alt+E")},
        {cmdUseHint, tr("Use hint"), tr("= or Alt+U")},
        {cmdOptions, tr("Options"), tr("Alt+O")},
        {cmdHelp, tr("Help"), tr("F1 or Alt+H")},
    }};
    for (const auto& [button, name, keys] : spoken) {
        button->setAccessibleName(name);
        button->setAccessibleDescription(keys);
    }

    lblVersion->setText(VersionText); // sized when first shown: measuring it loads its font
    lblVersion->setAccessibleDescription(tr("Version"));
}

TKelButton* TFormVexlet::MakeButton(const char* objectName, const char* imageName, bool enabled,
                                    void (TFormVexlet::*handler)()) {
    auto* button = new TKelButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->SetFrameCount(3);
    button->SetToggles(false);
    button->SetImageName(imageName);
    button->SetEnabled(enabled);
    button->setCursor(Qt::PointingHandCursor);
    button->OnClick = [this, handler](TKelButton*) { (this->*handler)(); };
    return button;
}

void TFormVexlet::FormCreate() {
    LoadCursors();

    const QString libraryFile = services_.Paths.ProgramFolder + ImageLibraryFileName;
    // Holds the start's uses of the pictures it decoded until this ends and the window holds its
    // own.
    PreparedLibrary prepared =
        services_.Prepared ? services_.Prepared->TakeImageLibrary(libraryFile) : PreparedLibrary();
    ImageLibrary = std::move(prepared.Library);
    if (!ImageLibrary) {
        ImageLibrary = std::make_unique<TRV8Library>();
        ImageLibrary->LoadLibraryFile(libraryFile.toStdString(), true);
    }
    pictureLibraries_ = std::make_unique<PictureLibraryChoice>(*ImageLibrary, libraryFile);
    pictures_ = {ImageLibrary.get(), 1};
    TTileBG::SetGlobalImageLibrary(ImageLibrary.get());
    TKelButton::SetGlobalImageLibrary(ImageLibrary.get());
    TRV8Font::RegisterGameFontMetrics();
    BG->SetLibrary(ImageLibrary.get());
    for (TKelButton* button :
         {cmdStartRound, cmdSkipPhrase, cmdExitRound, cmdUseHint, cmdOptions, cmdHelp})
        button->SetLibrary(ImageLibrary.get()); // takes the size of its frames

    BG->OnPaint = [this](QPainter& canvas, RV8Device& dc, const TRect& clip) {
        PaintBoardAndPanels(canvas, dc, clip);
    };

    SettingsFile =
        std::make_unique<IniFile>(services_.Paths.DatFolder + QStringLiteral("vexlet.ini"));
    // Nothing else writes the file while the window is made: read it once for all of it.
    const IniReadHold startUpRead(*SettingsFile);
    if (!SettingsFile->ReadRefusal().isEmpty()) {
        // Told once: the shut-down, which cannot save either, says nothing more.
        services_.Dialogs.Message(
            nullptr, Prompts::Kind::Warning,
            GameSettings::UnreadableMessage(SettingsFile->FileName(), SettingsFile->ReadRefusal()));
        saveFailureTold_ = true;
    }
    BookCatalogue = std::make_unique<PhraseBookCatalogue>(services_.Paths.DatFolder, *SettingsFile);
    BookCatalogue->LoadBookCatalogue();
    phraseLoader_ = std::make_unique<PhraseLoader>(services_.Paths.DatFolder, services_.Dialogs);

    BookCatalogue->SetCurrentBook(0);
    phraseLoader_->LoadPhrases(BookCatalogue->Entry(0).File(), puzzle_.PhraseList(), this);
    //: The main window's caption; %1 is the name of the phrasebook in use.
    setWindowTitle(tr("Vexlet: %1 Phrasebook").arg(BookCatalogue->Entry(0).Name()));

    records_.LoadRecords(*SettingsFile);
    ReadSettings();

    TRV8Library& library = *ImageLibrary;
    TimeClock = std::make_unique<TLEDClock>(library, 0, TPoint{0, 0});
    HintsClock = std::make_unique<TLEDClock>(library, 1, TPoint{0, 0});
    ScoreClock = std::make_unique<TLEDClock>(library, 2, TPoint{0, 0});
    BestClock = std::make_unique<TLEDClock>(library, 2, TPoint{0, 0});

    AcquirePictures();
    PlaqueFont = std::make_unique<TRV8Font>(&library, "07ma16be");
    PlaqueFontAlt = std::make_unique<TRV8Font>(&library, "07ma16bh");

    ApplyTimeLimit();
    SetLevel(puzzle_.Level());
    LayoutWindow();
    EnableRoundControls(false);
    ShowRecord();
    SetScore(0);
    OpenHelpFile();
}

void TFormVexlet::ReadSettings() {
    const GameSettings settings = GameSettings::Read(*SettingsFile);
    timeLimit_ = settings.TimeLimit;
    puzzle_.SetLevel(settings.Level);
    fontName_ = settings.FontName;
    fontSize_ = settings.FontSize;
    fontBold_ = settings.FontBold;
    if (settings.Maximized) {
        ApplyMaximizedConstraints();
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TFormVexlet::AcquirePictures() {
    TRV8Library& library = *pictures_.Library;
    TitleImage = library.AcquireImage("title");
    TitleData = library.AcquireImageData(TitleImage);
    PlayerPlaque = library.AcquireImage("plaque1");
    PlayerPlaqueData = library.AcquireImageData(PlayerPlaque);
    RecordPlaque = library.AcquireImage("plaque2");
    RecordPlaqueData = library.AcquireImageData(RecordPlaque);
    if (!TitleData || !PlayerPlaqueData || !RecordPlaqueData)
        throw KelException("FormCreate: image surface unavailable");

    PlayerPlaqueWork =
        library.CreateImage("_WORK1_", PlayerPlaqueData->Width, PlayerPlaqueData->Height);
    PlayerPlaqueWorkData = library.AcquireImageData(PlayerPlaqueWork);
    RecordPlaqueWork =
        library.CreateImage("_WORK2_", RecordPlaqueData->Width, RecordPlaqueData->Height);
    RecordPlaqueWorkData = library.AcquireImageData(RecordPlaqueWork);
    if (!PlayerPlaqueWorkData || !RecordPlaqueWorkData)
        throw KelException("FormCreate: image surface unavailable");
}

void TFormVexlet::ReleasePictures() {
    if (!pictures_.Library)
        return;
    DropLabelImages();
    ReleaseTitle();
    for (TImageNode* node : {PlayerPlaque, RecordPlaque, PlayerPlaqueWork, RecordPlaqueWork}) {
        if (node && node->DataUseCount > 0)
            pictures_.Library->ReleaseImageData(node);
        if (node)
            pictures_.Library->ReleaseImage(node);
    }
    PlayerPlaque = RecordPlaque = PlayerPlaqueWork = RecordPlaqueWork = nullptr;
    PlayerPlaqueData = RecordPlaqueData = nullptr;
    PlayerPlaqueWorkData = RecordPlaqueWorkData = nullptr;
}

void TFormVexlet::LoadCursors() {
    // Both custom cursors of the game are the pointing hand, which the platform provides.
}

void TFormVexlet::OpenHelpFile() {
    if (HelpOpened || !services_.Help)
        return;
    services_.Help->SetHelpFile(HelpPageFor(services_.Paths.ProgramFolder, services_.Language));
    HelpOpened = true;
}

void TFormVexlet::EnableRoundControls(bool inRound) {
    if (inRound && timeLimit_ > 0)
        tmrGame->start();
    else
        tmrGame->stop();
    cmdStartRound->SetEnabled(!inRound && !puzzle_.PhraseList().isEmpty());
    cmdSkipPhrase->SetEnabled(inRound);
    cmdExitRound->SetEnabled(inRound);
    cmdUseHint->SetEnabled(inRound);
    imgCursor->setVisible(inRound);
}

bool TFormVexlet::RoundInProgress() const {
    return cmdExitRound->Enabled();
}

void TFormVexlet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    FitPicturesToScreen(); // before the first paint, on the screen the window opened on
    Report(QStringLiteral("shown: ") + windowTitle());
    // The splash shows once the window itself is painted: building it sooner would hold back
    // the first window the player sees.
    splashAfterPaint_ = std::make_unique<AfterFirstPaint>(this, [this] { FormShow(); });
}

void TFormVexlet::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void TFormVexlet::FormShow() {
    if (services_.ShowSplash && *services_.ShowSplash && services_.ShowAbout)
        services_.ShowAbout(this);
}

bool TFormVexlet::SaveState() {
    // A window whose creation failed part-way has not read everything it would write back.
    if (!created_ || !SettingsFile)
        return false;
    if (GameSettings::WriteAtShutDown(*SettingsFile, records_, puzzle_.Level(), timeLimit_,
                                      isMaximized()))
        return true;
    TellSaveFailed(SettingsFile->FileName(), SettingsFile->LastWriteError());
    return false;
}

void TFormVexlet::TellSaveFailed(const QString& fileName, const QString& reason) {
    Report(QStringLiteral("settings not written: ") + reason);
    if (saveFailureTold_)
        return;
    saveFailureTold_ = true;
    services_.Dialogs.Message(
        nullptr, Prompts::Kind::Error,
        //: %1 is the settings file, %2 the reason.
        tr("Vexlet could not save the settings and records to \"%1\": %2.").arg(fileName, reason));
}

void TFormVexlet::FormDestroy() {
    if (SaveState())
        Report(QStringLiteral("settings written"));
    tmrGame->stop();
    // Children still hold the library: forget their pointers before it goes.
    if (BG)
        BG->OnPaint = nullptr;
    TimeClock.reset();
    HintsClock.reset();
    ScoreClock.reset();
    BestClock.reset();
    PlaqueFont.reset();
    PlaqueFontAlt.reset();
    ReleasePictures();
    phraseLoader_.reset();
    BookCatalogue.reset();
    SettingsFile.reset();
    pictures_ = {};
    pictureLibraries_.reset();
    ImageLibrary.reset(); // clears the references the buttons and background hold
}

void TFormVexlet::Report(const QString& line) const {
    if (services_.Report)
        services_.Report(line);
}
