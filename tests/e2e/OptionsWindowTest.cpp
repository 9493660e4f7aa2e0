// The main window applying what the Options dialog changed: caption, grid shape, clock row and
// the font keys per change flag, a font change in the middle of a round, and the whole way from
// the Options button through the real dialog to the settings file.
#include "FormVexlet.h"
#include "GameWindowFixture.h"
#include "KelButton.h"
#include "OptionsDialog.h"
#include "PhraseBookCatalogue.h"
#include "platform/IniFile.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// What the test's stand-in for the dialog saw and answers.
struct OptionsAnswer {
    // Bits of a change mask handed back to the window. Going by the rows below, 1 is time limit, 2
    // is level, 4 is font and 8 is phrasebook; combined changes add up, so 3 means level and time
    // limit.
    int flags = 0;
    OptionsValues values;
    QString switchToNewBook; // when set, a new empty book of that name becomes the current one
    // Seen when it was asked.
    bool askedInRound = false;
    bool clockPausedWhileOpen = false;
    int asked = 0;
    // Copied out of the options services so a test can call the check after the dialog has
    // returned.
    PhraseCheck checkPhrase; // what the phrase editor would be told
};

// Folders with readable digit sheets, a clock starting at tick 1000, random seed 5, two phrases,
// and a settings file holding only the three font keys.
struct Game : gamefixture::GameFolders, gamefixture::GameSeams {
    std::unique_ptr<OptionsAnswer> answer; // none: the real dialog
    std::unique_ptr<TFormVexlet> window;

    explicit Game(bool fakeDialog = true) : GameFolders(true), GameSeams(1000, 5) {
        SetPhrases("A stitch in time saves nine\r\nLook before you leap\r\n");
        SetIni("[Vexlet]\r\nFont Name=Liberation Sans\r\nFont Size=12\r\nFont Bold=True\r\n");
        GameServices services = For(*this);
        // Clears the fixture's default answer, so Game(false) reaches the real dialog instead.
        services.ShowOptions = {};
        if (fakeDialog) {
            answer = std::make_unique<OptionsAnswer>();
            // Records how it was called and optionally adds a new book and makes it current. It
            // then overwrites values with the prepared ones and returns the prepared flags. It
            // reads window at call time, which works because the dialog can only be opened once
            // the window exists.
            services.ShowOptions = [this](QWidget*, bool inRound, OptionsValues& values,
                                          const OptionsServices& options) {
                ++answer->asked;
                answer->checkPhrase = options.Dialogs.CheckPhrase;
                answer->askedInRound = inRound;
                answer->clockPausedWhileOpen = window->ClockPaused();
                if (!answer->switchToNewBook.isEmpty())
                    options.Catalogue.SetCurrentBook(
                        options.Catalogue.AddBook(answer->switchToNewBook));
                values = answer->values;
                return answer->flags;
            };
        }
        window = std::make_unique<TFormVexlet>(services);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        // Starts from the window's current settings, so a row that changes one field leaves the
        // others as they were.
        if (answer)
            answer->values = {window->Level(), window->TimeLimit(), window->FontName(),
                              window->FontSize(), window->FontBold()};
    }
    TFormVexlet& W() const { return *window; }
};

// Collects every "Font " line, trimmed so the CR of CRLF endings is dropped, each followed by '|'.
// A missing key therefore changes the string.
QByteArray FontKeys(const QByteArray& ini) {
    QByteArray keys;
    for (const QByteArray& line : ini.split('\n'))
        if (line.startsWith("Font "))
            keys += line.trimmed() + '|';
    return keys;
}

} // namespace

class OptionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void appliesEachChange_data();
    void appliesEachChange();
    void fontChangeDuringARoundKeepsTheRound();
    void levelAndTimeLimitThroughTheDialogReachTheSettingsFile();
    void phraseEditorLearnsWhichPhrasesTheGamePassesOver();
};

void OptionsWindowTest::appliesEachChange_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QString>("newBook");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("timedClocks");
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<QByteArray>("fontKeys");

    const QString book = QStringLiteral("Vexlet: Default Phrasebook");
    const QByteArray keys = "Font Name=Liberation Sans|Font Size=12|Font Bold=True|";
    // The expected rows follow the level: 0 gives 3 rows, 1 gives 4, and 3 gives 6, which is level
    // + 3. TimeAllowed is the limit times 120, so a limit of 2 gives 240. The timed clocks show
    // exactly when the row's limit is non-zero.
    QTest::newRow("nothing") << 0 << 0 << 0 << 12 << "" << book << 3 << false << true << keys;
    QTest::newRow("time limit") << 1 << 0 << 2 << 12 << "" << book << 3 << true << true << keys;
    QTest::newRow("level") << 2 << 3 << 0 << 12 << "" << book << 6 << false << true << keys;
    QTest::newRow("font") << 4 << 0 << 0 << 17 << "" << book << 3 << false << true
                          << QByteArray("Font Name=Liberation Sans|Font Size=17|Font Bold=True|");
    // Switching to a new empty book renames the caption and disables Start, since there is no
    // phrase to play.
    QTest::newRow("empty phrasebook") << 8 << 0 << 0 << 12 << "Empty"
                                      << "Vexlet: Empty Phrasebook" << 3 << false << false << keys;
    QTest::newRow("level and time limit")
        << 3 << 1 << 4 << 12 << "" << book << 4 << true << true << keys;
}

void OptionsWindowTest::appliesEachChange() {
    QFETCH(int, flags);
    QFETCH(int, level);
    QFETCH(int, timeLimit);
    QFETCH(int, fontSize);
    QFETCH(QString, newBook);
    QFETCH(QString, caption);
    QFETCH(int, rows);
    QFETCH(bool, timedClocks);
    QFETCH(bool, startEnabled);
    QFETCH(QByteArray, fontKeys);

    Game game;
    const QByteArray iniBefore = gamefixture::ReadFile(game.IniName());
    const QRect boardBefore = game.W().Layout().BoardRect;
    game.answer->flags = flags;
    game.answer->values.Level = level;
    game.answer->values.TimeLimit = timeLimit;
    game.answer->values.FontSize = fontSize;
    game.answer->switchToNewBook = newBook;
    // Alt+O opens Options the way a player would. The answer struct records what the window did
    // before and after.
    QTest::keyClick(&game.W(), Qt::Key_O, Qt::AltModifier);

    QCOMPARE(game.answer->asked, 1);
    QVERIFY(!game.answer->askedInRound);
    // The clock is paused while the dialog is open and running again once it has returned.
    QVERIFY(game.answer->clockPausedWhileOpen);
    QVERIFY(!game.W().ClockPaused());
    QCOMPARE(game.W().windowTitle(), caption);
    QCOMPARE(game.W().Game().RowCount(), rows);
    QCOMPARE(game.W().Level(), level);
    QCOMPARE(game.W().TimeLimit(), timeLimit);
    QCOMPARE(game.W().TimeAllowed(), timeLimit * 120);
    QCOMPARE(game.W().Layout().TimedClocksVisible, timedClocks);
    QCOMPARE(game.W().Layout().FontSize, fontSize);
    QCOMPARE(game.W().cmdStartRound->Enabled(), startEnabled);
    // With no round in progress, the board goes back to the start prompt whatever changed.
    QCOMPARE(game.W().Game().Phrase(), Puzzle::StartPrompt);
    QCOMPARE(FontKeys(gamefixture::ReadFile(game.IniName())), fontKeys);
    // A zero mask must leave both the file and the layout untouched, byte for byte.
    if (flags == 0) {
        // Nothing written, nothing laid out afresh.
        QCOMPARE(gamefixture::ReadFile(game.IniName()), iniBefore);
        QCOMPARE(game.W().Layout().BoardRect, boardBefore);
    }
}

void OptionsWindowTest::fontChangeDuringARoundKeepsTheRound() {
    Game game;
    // Alt+S starts a round, so the font change below arrives in the middle of play.
    QTest::keyClick(&game.W(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(game.W().RoundInProgress());
    const QByteArray phrase = game.W().Game().Phrase();
    const QByteArray rows = game.W().Game().Row(1);
    const int cellWidth = game.W().Layout().CellWidth;

    // Font only: the phrase and the grid rows must survive, while the cells grow and the cursor is
    // placed again at the current column.
    game.answer->flags = 4;
    game.answer->values.FontName = QStringLiteral("Liberation Serif");
    game.answer->values.FontSize = 18;
    game.answer->values.FontBold = false;
    QTest::keyClick(&game.W(), Qt::Key_O, Qt::AltModifier);

    QVERIFY(game.answer->askedInRound);
    QVERIFY(game.W().RoundInProgress());
    QCOMPARE(game.W().Game().Phrase(), phrase);
    QCOMPARE(game.W().Game().Row(1), rows);
    QVERIFY(game.W().Layout().CellWidth > cellWidth);
    QCOMPARE(game.W().font().family(), QStringLiteral("Liberation Serif"));
    QVERIFY(!game.W().font().bold());
    QCOMPARE(game.W().imgCursor->pos(),
             game.W().Layout().CursorPos(game.W().Game().CurrentColumn()));
    QCOMPARE(FontKeys(gamefixture::ReadFile(game.IniName())),
             QByteArray("Font Name=Liberation Serif|Font Size=18|Font Bold=False|"));
}

void OptionsWindowTest::levelAndTimeLimitThroughTheDialogReachTheSettingsFile() {
    Game game(false);
    QCOMPARE(game.W().Game().RowCount(), 3);
    QVERIFY(!game.W().Layout().TimedClocksVisible);
    const int heightBefore = game.W().height();
    bool dialogSeen = false;
    // The zero-delay timer fires inside the modal dialog's event loop while the click on Options
    // below is still running. When no modal widget is active it does nothing, and dialogSeen stays
    // false.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlgOptions*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        // Level button 2 and time button 1 are expected to give 5 rows, 120 ticks allowed, and
        // "Level=2" and "Time Limit=1" in the file.
        QTest::mouseClick(dialog->rbLevel[2], Qt::LeftButton);
        QTest::mouseClick(dialog->rbTime[1], Qt::LeftButton);
        QTest::mouseClick(dialog->cmdClose, Qt::LeftButton);
    });
    // A fallback that closes any modal widget still open after 5 seconds, so a missed dialog
    // cannot hang the test.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::mouseClick(game.W().cmdOptions, Qt::LeftButton);
    QVERIFY(dialogSeen);

    QCOMPARE(game.W().Game().RowCount(), 5);
    QCOMPARE(game.W().TimeAllowed(), 120);
    QVERIFY(game.W().Layout().TimedClocksVisible);
    QVERIFY(game.W().height() > heightBefore);

    // The settings file is read only after the window is destroyed, when the game has ended.
    game.window.reset(); // the game ends
    IniFile ini(game.IniName());
    QCOMPARE(ini.ReadString(QStringLiteral("Vexlet"), QStringLiteral("Level"), QString()),
             QStringLiteral("2"));
    QCOMPARE(ini.ReadString(QStringLiteral("Vexlet"), QStringLiteral("Time Limit"), QString()),
             QStringLiteral("1"));
}

// The editor's marks come from the puzzle's own rules: letters, and what this screen can show.
void OptionsWindowTest::phraseEditorLearnsWhichPhrasesTheGamePassesOver() {
    Game game;
    // Calls the click handler directly. The fake dialog only keeps the phrase check, and the calls
    // below test it.
    game.window->OptionsButtonClick();
    QVERIFY(game.answer->checkPhrase);
    const PhraseCheck& check = game.answer->checkPhrase;
    QVERIFY(!check(QStringLiteral("Look before you leap")).Any());
    QVERIFY(check(QStringLiteral("12 + 3 = 15")).NoLetters);
    QVERIFY(!check(QStringLiteral("12 + 3 = 15")).TooLong);
    // Accented letters are not the game's letters.
    QVERIFY(check(QStringLiteral("\u00e9\u00e0")).NoLetters);
    // A run of 100000 letters is too long, yet it still counts as having letters, so the two marks
    // are independent.
    const PassedOver huge = check(QString(100000, QLatin1Char('a')));
    QVERIFY(huge.TooLong);
    QVERIFY(!huge.NoLetters);
}

QTEST_MAIN(OptionsWindowTest)
#include "OptionsWindowTest.moc"
