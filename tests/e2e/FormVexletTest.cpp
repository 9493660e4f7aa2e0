// The main window built on the stack with its seams filled by the test: start-up state,
// start-up failures, what it writes when it goes, and what it draws.
#include "FormVexlet.h"
#include "GameWindowFixture.h"
#include "KelButton.h"
#include "KelHTMLHelp.h"
#include "platform/IniFile.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A program folder with the fixture library and a data folder with a phrasebook.
struct Folders : gamefixture::GameFolders {
    // Two CR LF-terminated phrases, enough for a usable phrasebook so that Start is enabled; the
    // phrasebook test below overwrites this file or deletes it.
    Folders() { SetPhrases("A stitch in time saves nine\r\nLook before you leap\r\n"); }
};

// Tests count the messages a window showed through seams.prompts.shown, so each window in this
// file is built from a Seams of its own, and the second window of the last test gets otherSeams.
struct Seams : gamefixture::GameSeams {
    Seams() : GameSeams(1000, 7) {}
};

} // namespace

class FormVexletTest : public QObject {
    Q_OBJECT
private slots:
    void startsIdleWithThePrompt();
    void helpPageFollowsTheLanguage_data();
    void helpPageFollowsTheLanguage();
    void emptyOrMissingPhrasebookDisablesStart();
    void startupFailureShowsOneMessageAndWritesNothing_data();
    void startupFailureShowsOneMessageAndWritesNothing();
    void storedMaximizedFlag_data();
    void storedMaximizedFlag();
    void destroyWritesRecordsAndSettingsInOneGo();
    void roundControlsFollowStartAndExit();
    void everyControlLiesInsideTheWindow_data();
    void everyControlLiesInsideTheWindow();
    void drawsTheBoardOverTheTiles();
    void buttonRowsTakeTheStartButtonsHeight();
};

// The window is never shown here: these are the states the constructor leaves. Only Start, Options
// and Help are enabled, the game timer is stopped and the cursor picture is hidden at its 11 by 12
// size.
void FormVexletTest::startsIdleWithThePrompt() {
    Folders folders;
    Seams seams;
    TFormVexlet window(seams.For(folders));
    QVERIFY(!window.StartupFailed());
    QVERIFY2(seams.prompts.shown.isEmpty(), qPrintable(seams.prompts.shown.join('|')));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vexlet: Default Phrasebook"));
    QCOMPARE(window.lblVersion->text(), QStringLiteral("3.7.5.0 (20110705)"));
    QVERIFY(!window.lblVersion->isVisible());

    QVERIFY(window.cmdStartRound->Enabled());
    QVERIFY(!window.cmdSkipPhrase->Enabled());
    QVERIFY(!window.cmdExitRound->Enabled());
    QVERIFY(!window.cmdUseHint->Enabled());
    QVERIFY(window.cmdOptions->Enabled());
    QVERIFY(window.cmdHelp->Enabled());
    QVERIFY(!window.RoundInProgress());
    QVERIFY(!window.tmrGame->isActive());
    QVERIFY(window.imgCursor->isHidden());
    QCOMPARE(window.imgCursor->size(), QSize(11, 12));

    // Before any round the puzzle holds the start prompt in its answer row rather than a phrase
    // from the book: phrase index 0, no hint spent and score 0.
    const Puzzle& game = window.Game();
    QCOMPARE(game.Row(game.AnswerRow()), QByteArray("Click \"Start round\" to begin"));
    QCOMPARE(game.PhraseIndex(), 0);
    QCOMPARE(game.HintsLeft(), game.HintAllowance());
    QCOMPARE(window.Score(), 0);
    QCOMPARE(window.FontName(), QStringLiteral("Trebuchet MS"));
}

void FormVexletTest::helpPageFollowsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("germanPage");
    QTest::addColumn<QString>("opened");
    QTest::newRow("German, its page shipped") << "de" << true << "Vexlet.de.html";
    QTest::newRow("German, no page of its own") << "de" << false << "Vexlet.html";
    QTest::newRow("French, only German shipped") << "fr" << true << "Vexlet.html";
    QTest::newRow("English") << "en" << true << "Vexlet.html";
}

// The help file is Vexlet.<language>.html from the program folder when that file exists, else
// Vexlet.html. For example, "de" without the German page and "fr" with only the German page both
// open Vexlet.html.
void FormVexletTest::helpPageFollowsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, germanPage);
    QFETCH(QString, opened);
    Folders folders;
    const QString program = folders.paths.ProgramFolder;
    QVERIFY(gamefixture::WriteFile(program + QStringLiteral("Vexlet.html"), "<html></html>"));
    if (germanPage)
        QVERIFY(
            gamefixture::WriteFile(program + QStringLiteral("Vexlet.de.html"), "<html></html>"));
    Seams seams;
    THTMLHelp help;
    GameServices services = seams.For(folders);
    // The real THTMLHelp and the language replace the seams' defaults, so the test reads back
    // which path the window handed to the help object.
    services.Help = &help;
    services.Language = language;
    TFormVexlet window(services);
    QVERIFY(!window.StartupFailed());
    QCOMPARE(help.HelpFile(), program + opened);
}

void FormVexletTest::emptyOrMissingPhrasebookDisablesStart() {
    // A file with only blank lines ("\r\n\r\n") and a deleted file both leave Start disabled,
    // while Options and Help stay usable. Only the missing file shows a message.
    for (const bool missing : {false, true}) {
        Folders folders;
        if (missing)
            QFile::remove(folders.paths.DatFolder + QStringLiteral("phrases.dat"));
        else
            folders.SetPhrases("\r\n\r\n");
        Seams seams;
        TFormVexlet window(seams.For(folders));
        QVERIFY(!window.StartupFailed());
        // A missing file is reported by the phrasebook loader and the game still starts.
        QCOMPARE(seams.prompts.shown.size(), missing ? 1 : 0);
        QVERIFY(!window.cmdStartRound->Enabled());
        QVERIFY(window.cmdOptions->Enabled());
        QVERIFY(window.cmdHelp->Enabled());
        QCOMPARE(window.Game().Row(window.Game().AnswerRow()),
                 QByteArray("Click \"Start round\" to begin"));
        // Return goes straight to FormKeyDown without showing the window. With Start disabled it
        // must not begin a round.
        window.FormKeyDown(Qt::Key_Return, Qt::NoModifier);
        QVERIFY(!window.RoundInProgress());
    }
}

void FormVexletTest::startupFailureShowsOneMessageAndWritesNothing_data() {
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("messageStart");
    // Level=2, Maximized=T and Scores=5,,7 load without failing in the destroy test below, so only
    // Font Size=abc makes this row fail.
    const QByteArray storedIni =
        "[Vexlet]\r\nLevel=2\r\nMaximized=T\r\nScores=5,,7\r\nFont Size=abc\r\n";
    QTest::newRow("font size not a number") << QByteArray() << storedIni
                                            << QStringLiteral("Vexlet encountered a problem "
                                                              "on start-up: ");
    // Bytes that stand in the fixture library's place but are no library. The ini stays empty, so
    // SetIni is not called, and the final check expects the settings file to read back empty.
    QTest::newRow("damaged library") << QByteArray("RV8 not really") << QByteArray()
                                     << QStringLiteral("Vexlet encountered a problem on "
                                                       "start-up: ");
}

void FormVexletTest::startupFailureShowsOneMessageAndWritesNothing() {
    QFETCH(QByteArray, library);
    QFETCH(QByteArray, ini);
    QFETCH(QString, messageStart);
    Folders folders;
    if (!library.isEmpty())
        gamefixture::WriteFile(folders.paths.ProgramFolder + QStringLiteral("vexlet.rv8"), library);
    if (!ini.isEmpty())
        folders.SetIni(ini);
    Seams seams;
    {
        TFormVexlet window(seams.For(folders));
        QVERIFY(window.StartupFailed());
    }
    QCOMPARE(seams.prompts.shown.size(), 1);
    QVERIFY2(seams.prompts.shown.first().startsWith(messageStart),
             qPrintable(seams.prompts.shown.first()));
    // The message must go on past the fixed opening, so some cause follows it.
    QVERIFY(seams.prompts.shown.first().size() > messageStart.size());
    // A window that never finished starting leaves the player's settings as they were.
    QCOMPARE(gamefixture::ReadFile(folders.IniName()), ini);
}

void FormVexletTest::storedMaximizedFlag_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("maximized");
    // Only an upper-case T is read as maximized. The values "t" and "True" count as not maximized,
    // and so does "F".
    QTest::newRow("T") << QByteArray("T") << true;
    QTest::newRow("t") << QByteArray("t") << false;
    QTest::newRow("True") << QByteArray("True") << false;
    QTest::newRow("F") << QByteArray("F") << false;
}

void FormVexletTest::storedMaximizedFlag() {
    QFETCH(QByteArray, value);
    QFETCH(bool, maximized);
    Folders folders;
    folders.SetIni("[Vexlet]\r\nMaximized=" + value + "\r\n");
    Seams seams;
    {
        TFormVexlet window(seams.For(folders));
        // This is checked before and after show(), so the stored flag is applied at construction
        // and is not lost at the first exposure.
        QCOMPARE(window.isMaximized(), maximized);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.isMaximized(), maximized);
    }
    // After destruction the flag is written back as T or F. Here "t" and "True" come back as F.
    IniFile ini(folders.IniName());
    QCOMPARE(ini.ReadString("Vexlet", "Maximized", "?"),
             maximized ? QStringLiteral("T") : QStringLiteral("F"));
}

void FormVexletTest::destroyWritesRecordsAndSettingsInOneGo() {
    Folders folders;
    folders.SetIni("; kept\r\n[Vexlet]\r\nLevel=2\r\nTime Limit=3\r\nScores=5,,7\r\n"
                   "Champion01=AB\r\nCurrentPlayer=XY\r\n[PhraseBooks]\r\n");
    Seams seams;
    {
        TFormVexlet window(seams.For(folders));
        QCOMPARE(window.Level(), 2);
        QCOMPARE(window.TimeLimit(), 3);
        QCOMPARE(window.TimeAllowed(), 360);
        window.StartButtonClick(); // ending in the middle of a round still saves
        QVERIFY(window.RoundInProgress());
        QVERIFY(window.tmrGame->isActive());
    }
    IniFile ini(folders.IniName());
    QCOMPARE(ini.ReadString("Vexlet", "Scores", ""),
             QStringLiteral("5,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(ini.ReadString("Vexlet", "Champion01", ""), QStringLiteral("AB?"));
    QCOMPARE(ini.ReadString("Vexlet", "Champion34", ""), QStringLiteral("???"));
    QCOMPARE(ini.ReadString("Vexlet", "CurrentPlayer", ""), QStringLiteral("XY"));
    QCOMPARE(ini.ReadString("Vexlet", "Level", ""), QStringLiteral("2"));
    QCOMPARE(ini.ReadString("Vexlet", "Time Limit", ""), QStringLiteral("3"));
    QCOMPARE(ini.ReadString("Vexlet", "Maximized", ""), QStringLiteral("F"));
    QVERIFY(gamefixture::ReadFile(folders.IniName()).startsWith("; kept\r\n"));
    // One replacement of the file: no temporary file left beside it.
    QCOMPARE(QDir(folders.paths.DatFolder).entryList(QDir::Files).size(), 2);
}

// Time Limit=1 makes the round timed, so starting it with a real Return key after show() must also
// start tmrGame. Escape must stop it again.
void FormVexletTest::roundControlsFollowStartAndExit() {
    Folders folders;
    folders.SetIni("[Vexlet]\r\nTime Limit=1\r\n");
    Seams seams;
    TFormVexlet window(seams.For(folders));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::keyClick(&window, Qt::Key_Return);
    QVERIFY(window.RoundInProgress());
    QVERIFY(!window.cmdStartRound->Enabled());
    QVERIFY(window.cmdSkipPhrase->Enabled());
    QVERIFY(window.cmdUseHint->Enabled());
    QVERIFY(window.imgCursor->isVisible());
    QVERIFY(window.tmrGame->isActive());
    // A coarse timer may fire 5% early and leave the clock a second behind.
    QCOMPARE(window.tmrGame->timerType(), Qt::PreciseTimer);
    QVERIFY(window.Game().Phrase() != QByteArray("Click \"Start round\" to begin"));
    // At the start of a round the cursor stands at the layout's first cursor position.
    QCOMPARE(window.imgCursor->pos(), window.Layout().CursorPos(1));

    // Alt+S does nothing while a round runs; Esc ends it.
    const QByteArray phrase = window.Game().Phrase();
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(window.Game().Phrase(), phrase);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.RoundInProgress());
    QVERIFY(window.cmdStartRound->Enabled());
    QVERIFY(!window.cmdUseHint->Enabled());
    QVERIFY(!window.tmrGame->isActive());
    QVERIFY(window.imgCursor->isHidden());

    // The Options bracket leaves the clock running.
    window.OptionsButtonClick();
    QVERIFY(!window.ClockPaused());
}

void FormVexletTest::everyControlLiesInsideTheWindow_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("untimed") << QByteArray();
    QTest::newRow("timed expert") << QByteArray("[Vexlet]\r\nLevel=3\r\nTime Limit=4\r\n");
}

// This runs untimed and timed, because the layout shows the timed clocks only when TimeLimit() is
// above 0 and they must fit too. Each of the six buttons must lie inside the client rect and clear
// of the board.
void FormVexletTest::everyControlLiesInsideTheWindow() {
    QFETCH(QByteArray, ini);
    Folders folders;
    folders.SetIni(ini);
    Seams seams;
    TFormVexlet window(seams.For(folders));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect client = window.rect();
    QVERIFY(client.contains(window.Layout().BoardRect));
    for (TKelButton* b : {window.cmdStartRound, window.cmdSkipPhrase, window.cmdExitRound,
                          window.cmdUseHint, window.cmdOptions, window.cmdHelp}) {
        QVERIFY2(client.contains(b->geometry()), qPrintable(b->objectName()));
        QVERIFY(!b->geometry().intersects(window.Layout().BoardRect));
        QCOMPARE(b->size(), QSize(156, 28)); // one frame of the fixture's button pictures
    }
    QCOMPARE(window.Layout().TimedClocksVisible, window.TimeLimit() > 0);
}

void FormVexletTest::drawsTheBoardOverTheTiles() {
    Folders folders;
    Seams seams;
    TFormVexlet window(seams.For(folders));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // grab() renders the exposed window into an image, so the colours checked are the ones
    // actually painted.
    const QImage shot = window.grab().toImage();
    const BoardLayout& layout = window.Layout();
    auto centre = [&](int row, int column) {
        // This samples two pixels inside a cell's top-left corner, past its outline, so it reads
        // the cell's fill colour.
        return shot.pixelColor(layout.CellRect(row, column).topLeft() + QPoint(2, 2));
    };
    const int answer = window.Game().AnswerRow();
    // The prompt stands settled (yellow) in the answer row; the other rows are aqua.
    QCOMPARE(centre(answer, 1), QColor(255, 255, 0));
    QCOMPARE(centre(1, 1), QColor(0, 255, 255));
    // Outside the board and the pictures the tiles show.
    const QColor corner = shot.pixelColor(window.width() - 1, window.height() - 1);
    QVERIFY(corner == gamefixture::ColourOf(gamefixture::TileA) ||
            corner == gamefixture::ColourOf(gamefixture::TileB));
    // The title is drawn where the layout put it.
    QCOMPARE(shot.pixelColor(layout.TitlePos + QPoint(5, 5)),
             gamefixture::ColourOf(gamefixture::TitleInk));
}

// The library lacks the Help button's picture, so that button keeps its widget size while the rows
// must still be laid out by the Start button's height. The Exit position and window size must then
// match a window built from a whole library.
void FormVexletTest::buttonRowsTakeTheStartButtonsHeight() {
    // The Help button's picture is missing: it keeps a widget's own size. (Made first: buttons
    // take their first picture from the last library loaded.)
    Folders helpless;
    QVERIFY(
        gamefixture::WriteLibrary(helpless.paths.ProgramFolder + "vexlet.rv8", false, "help_btn"));
    Seams seams;
    auto window = std::make_unique<TFormVexlet>(seams.For(helpless));
    QVERIFY(!window->StartupFailed());
    QVERIFY(window->cmdHelp->height() != window->cmdStartRound->height());
    // Position and size are copied before reset() destroys the window, because the reference
    // window is built only after it is gone.
    const QPoint exitAt = window->cmdExitRound->pos();
    const QSize size = window->size();
    window.reset();

    Folders whole;
    Seams otherSeams;
    TFormVexlet reference(otherSeams.For(whole));
    QCOMPARE(exitAt, reference.cmdExitRound->pos());
    QCOMPARE(size, reference.size());
}

// QTEST_MAIN sets up a full QApplication, which these tests need because they show and grab real
// windows.
QTEST_MAIN(FormVexletTest)
#include "FormVexletTest.moc"
