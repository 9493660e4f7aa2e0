// Rounds played on the real window with keys and clicks: moves, hints and what they cost, the
// current column and its marker, Enter and Escape in every state, the round clock, time-out and
// records. The clock, the random generator and the bell are the test's own.
#include "FormVexlet.h"
#include "GameWindowFixture.h"
#include "KelButton.h"
#include "platform/IniFile.h"
#include "platform/TimeoutSound.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Test bell handed to the window as its sound. It only counts how often it is played, so time-out
// tests can check that it rang exactly once, or not at all.
class CountingBell final : public SoundCue {
public:
    // Starts at 0, and each Play call adds one.
    int rung = 0;
    void Play() override { ++rung; }
};

// A window on a data folder holding one phrasebook, with the given [Vexlet] keys, shown.
struct Game : gamefixture::GameFolders, gamefixture::GameSeams {
    // Declared before window, so it is destroyed after it. The window holds this bell through
    // services.Sound, and that pointer stays valid for the window's whole life.
    CountingBell bell;
    // Counts calls to the ShowAbout callback. Tests compare it with 0 or 1 after clicking the
    // title.
    int aboutShown = 0;
    // Held by pointer so a test can reset it and destroy the window mid-test.
    // recordRaisedDuringARoundIsKept does this before reading the ini file back.
    std::unique_ptr<TFormVexlet> window;

    // The phrasebook and the ini are written before the window is built. A test that checks the
    // best score right after construction depends on that order.
    explicit Game(const QByteArray& phrases, const QByteArray& vexletKeys = {},
                  std::uint32_t startTick = 1000)
        : GameFolders(true), GameSeams(startTick, 11) {
        SetPhrases(phrases);
        // The section header is added here, so callers pass bare lines such as "Time Limit=1\r\n".
        // The default gives a [Vexlet] section with no keys.
        SetIni("[Vexlet]\r\n" + vexletKeys);
        // Services come from the fixture's seams. Then the sound and the About callback are
        // swapped for ones this Game can count.
        GameServices services = For(*this);
        services.Sound = &bell;
        // Captures this. That is sound because the window that calls it is a member and dies
        // first.
        services.ShowAbout = [this](QWidget*) { ++aboutShown; };
        window = std::make_unique<TFormVexlet>(services);
        // Waiting for exposure lets later grabs and mouse events work on a window that has been
        // laid out and painted.
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    // Shorthand for the window, used by every test.
    TFormVexlet& W() const { return *window; }
    // The window's puzzle. Tests read rows, columns, hints and the phrase through it.
    const Puzzle& P() const { return window->Game(); }
    // One timer event, ms after the previous clock reading.
    void Tick(std::uint32_t ms) {
        // Moves the test clock forward, then calls the timer slot directly rather than waiting for
        // the QTimer. The round's time therefore depends only on these calls.
        clock.Advance(ms);
        window->tmrGameTimer();
    }
};

// The four situations the tests tell apart. Solved still counts as a round in progress.
enum class State { Prompt, Playing, Solved, Ended };

// Splits on RoundInProgress first. Within a round, IsSolved picks Solved or Playing. Outside one,
// the start prompt as phrase means Prompt, and any other phrase means the round was ended.
State StateOf(const TFormVexlet& w) {
    if (w.RoundInProgress())
        return w.Game().IsSolved() ? State::Solved : State::Playing;
    return w.Game().Phrase() == Puzzle::StartPrompt ? State::Prompt : State::Ended;
}

// The row whose candidate in column is the phrase's own character.
int RowHolding(const Puzzle& p, int column) {
    // Rows and columns are numbered from 1, hence column - 1 when indexing the byte arrays. The
    // first matching row wins.
    for (int r = 1; r <= p.RowCount(); ++r)
        if (p.Row(r).at(column - 1) == p.Phrase().at(column - 1))
            return r;
    // 0 when no row holds the phrase character in that column.
    return 0;
}

// Any row other than the answer row.
int DecoyRow(const Puzzle& p) {
    // Needs at least two rows. With answer row 1 it picks 2, otherwise 1.
    return p.AnswerRow() == 1 ? 2 : 1;
}

// Centre of the cell rectangle the window's own layout reports, so clicks land where the window
// draws.
QPoint CellCentre(const TFormVexlet& w, int row, int column) {
    return w.Layout().CellRect(row, column).center();
}

// A point in the strip just under the board, in the given column.
QPoint StripPoint(const TFormVexlet& w, int column) {
    // Takes x from the column's cell centre and y from one pixel below the board's bottom edge.
    return QPoint(CellCentre(w, 1, column).x(), BottomEdge(w.Layout().BoardRect) + 1);
}

// Left button by default, no modifiers, at a point in window coordinates.
void Click(TFormVexlet& w, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&w, button, {}, at);
}

// Types the phrase's letters from the current column to the end.
void TypeRest(TFormVexlet& w) {
    // The current column is read once, when the loop starts. Non-letter columns are skipped. The
    // Solved checks that follow depend on the window taking each typed letter for the next letter
    // column in turn.
    const Puzzle& p = w.Game();
    const QByteArray phrase = p.Phrase();
    for (int c = p.CurrentColumn(); c <= phrase.size(); ++c)
        if (Puzzle::IsLetter(phrase.at(c - 1)))
            QTest::keyClick(&w, phrase.at(c - 1));
}

// Puts a wrong letter into every answer-row cell that happens to be right, then goes back to
// column 1, so that every column needs a move or a hint.
void MakeEveryColumnWrong(TFormVexlet& w) {
    // For each letter column whose answer-row cell already holds the right letter, a click on a
    // decoy cell in that column changes it. clicksMoveTheColumnAndSpendHints shows that such a
    // click alters the answer row.
    const Puzzle& p = w.Game();
    for (int c = 1; c <= p.ColumnCount(); ++c)
        if (p.IsLetterColumn(c) && RowHolding(p, c) == p.AnswerRow())
            Click(w, CellCentre(w, DecoyRow(p), c));
    // A click in the strip under column 1 sets the current column back to 1. Every phrase used
    // with this helper starts with a letter.
    Click(w, StripPoint(w, 1));
}

// Renders the window into an image, so colours and LED digits are read from what is drawn.
QImage Shot(TFormVexlet& w) {
    return w.grab().toImage();
}

QColor CellColour(const QImage& shot, const TFormVexlet& w, int row, int column) {
    // Samples a point 2 pixels in from the cell's top-left corner. Colours are compared exactly
    // with Yellow, Aqua and White.
    return shot.pixelColor(w.Layout().CellRect(row, column).topLeft() + QPoint(2, 2));
}

// The number an LED display shows, read off the digit inks of the fixture library.
QString LedText(const QImage& shot, const QPoint& at, int width) {
    // Scans one row of pixels across the display. A pixel whose red value lies DigitInk to
    // DigitInk + 9 is read as that digit. A run of equal digit pixels adds one character, and any
    // other pixel ends the run. For example, 4 pixels of DigitInk + 2, a background pixel, then 3
    // of DigitInk + 0 read as "20". Leading zeros stay, as in "001".
    QString digits;
    int previous = -1;
    const int y = at.y() + 8 + 11; // through the middle of the digits
    for (int x = at.x(); x < at.x() + width; ++x) {
        const int ink = shot.pixelColor(x, y).red() - gamefixture::DigitInk;
        // Pixels outside the ten inks become -1. That breaks runs, so two separate strokes of the
        // same digit give two characters.
        const int digit = ink >= 0 && ink <= 9 ? ink : -1;
        // Appends only at the first pixel of a run.
        if (digit >= 0 && digit != previous)
            digits.append(QChar(u'0' + digit));
        previous = digit;
    }
    return digits;
}

QString TimeShown(TFormVexlet& w) {
    // Each display is read at its own layout position over its own width, so neighbouring displays
    // are not picked up.
    return LedText(Shot(w), w.Layout().TimeClockPos, 75);
}
QString HintsShown(TFormVexlet& w) {
    return LedText(Shot(w), w.Layout().HintsClockPos, 35);
}
QString ScoreShown(TFormVexlet& w) {
    return LedText(Shot(w), w.Layout().ScoreClockPos, 86);
}
QString BestShown(TFormVexlet& w) {
    return LedText(Shot(w), w.Layout().BestClockPos, 86);
}

// Colours as the tests use them. Yellow marks right letters in solved or revealed cells. Aqua
// marks other rows. White marks answer-row cells while still unconfirmed.
const QColor Yellow(255, 255, 0);
const QColor Aqua(0, 255, 255);
const QColor White(255, 255, 255);

} // namespace

// Each _data slot fills the table that the slot of the same name reads with QFETCH. Every slot
// builds its own Game, so no state carries from one test to the next.
class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void solvesARoundByKeys();
    void solvesARoundByClicks();
    void hintsCostPoints_data();
    void hintsCostPoints();
    void keysMoveTheColumn_data();
    void keysMoveTheColumn();
    void clicksMoveTheColumnAndSpendHints_data();
    void clicksMoveTheColumnAndSpendHints();
    void markerDragged_data();
    void markerDragged();
    void keysInEachState_data();
    void keysInEachState();
    void timeOutShowsTheSolution();
    void solvedPhrasePausesTheClock();
    void recordRaisedDuringARoundIsKept();
    void titleAndPlaquesAnswerClicks_data();
    void titleAndPlaquesAnswerClicks();
    void handOverHotAreas_data();
    void handOverHotAreas();
};

// Time Limit=1 without hints. Return starts the round at column 1, and typing every letter solves
// it.
void PlayTest::solvesARoundByKeys() {
    Game g("Look before you leap\r\n", "Time Limit=1\r\n");
    TFormVexlet& w = g.W();
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(StateOf(w), State::Playing);
    QCOMPARE(w.Game().CurrentColumn(), 1);
    TypeRest(w);

    QCOMPARE(StateOf(w), State::Solved);
    QVERIFY(w.ClockPaused());
    // One phrase solved with no hint at Time Limit=1 scores 10. The second phrase in
    // recordRaisedDuringARoundIsKept brings it to 20.
    QCOMPARE(w.Score(), 10);
    QCOMPARE(ScoreShown(w), QStringLiteral("10"));
    // Nine hints left, the full allowance at the default level, since none were spent.
    QCOMPARE(HintsShown(w), QStringLiteral("9"));
    // One '*' for every column, blanks included.
    QCOMPARE(w.Game().ColumnMarks(), QByteArray(w.Game().ColumnCount(), '*'));
    const QImage shot = Shot(w);
    for (int c = 1; c <= w.Game().ColumnCount(); ++c) {
        QCOMPARE(CellColour(shot, w, w.Game().AnswerRow(), c), Yellow);
        QCOMPARE(CellColour(shot, w, 1, c), Aqua);
    }
    // Moves on a solved phrase change nothing; Enter brings the next one.
    const QByteArray solved = w.Game().Row(1);
    QTest::keyClick(&w, w.Game().Row(1).at(0));
    QCOMPARE(w.Game().Row(1), solved);
    // Return on a solved phrase starts the next one. The clock runs again, and the score carries
    // over rather than resetting.
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(StateOf(w), State::Playing);
    QVERIFY(!w.ClockPaused());
    QCOMPARE(w.Score(), 10);
}

// No Time Limit key, so the round is untimed here.
void PlayTest::solvesARoundByClicks() {
    Game g("Look before you leap\r\n");
    TFormVexlet& w = g.W();
    // Before a round, a click on a cell changes nothing, and the state stays at the prompt.
    Click(w, CellCentre(w, 2, 2)); // no round: the board does not answer
    QCOMPARE(StateOf(w), State::Prompt);
    QTest::mouseClick(w.cmdStartRound, Qt::LeftButton);
    QCOMPARE(StateOf(w), State::Playing);
    // Makes every letter column need a click, so the loop exercises each one.
    MakeEveryColumnWrong(w);

    const Puzzle& p = w.Game();
    // Counts the letter columns handled. Odd counts use the left button and even ones the middle
    // button.
    int clicks = 0;
    for (int c = 1; c <= p.ColumnCount(); ++c) {
        if (!p.IsLetterColumn(c))
            continue;
        // The middle button acts like the left one.
        const Qt::MouseButton button = ++clicks % 2 ? Qt::LeftButton : Qt::MiddleButton;
        // A click on the cell that holds the right letter puts that letter in the answer row. The
        // next check confirms it.
        Click(w, CellCentre(w, RowHolding(p, c), c), button);
        QCOMPARE(p.Row(p.AnswerRow()).at(c - 1), p.Phrase().at(c - 1));
        // Checked on the first click only: the placed letter stays White until the phrase is
        // solved.
        if (clicks == 1) // a right letter placed during play is not shown as such
            QCOMPARE(CellColour(Shot(w), w, p.AnswerRow(), c), White);
    }
    QCOMPARE(StateOf(w), State::Solved);
    QCOMPARE(w.Score(), 10);
    // Clicks cost no hints, so all nine remain.
    QCOMPARE(w.Game().HintsLeft(), 9);
    QCOMPARE(CellColour(Shot(w), w, p.AnswerRow(), 1), Yellow);
}

// One row per level and hint mix, with the score expected after the phrase is finished by typing.
void PlayTest::hintsCostPoints_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("phrase");
    // One character per hint: = key, B button, R right click on another row of the column.
    QTest::addColumn<QString>("hints");
    QTest::addColumn<int>("score");

    // Level 3 without hints scores 25, and the same phrase with three hints scores 13. "easy, nine
    // hints" uses one hint for each of Blueprint's nine letters.
    QTest::newRow("expert, no hint") << 3 << QByteArray("Cat") << "" << 25;
    QTest::newRow("expert, three hints") << 3 << QByteArray("Cat") << "=BR" << 13;
    QTest::newRow("difficult, two hints") << 2 << QByteArray("Cat") << "R=" << 14;
    QTest::newRow("easy, nine hints") << 0 << QByteArray("Blueprint") << "=BR=BR=BR" << 1;
}

void PlayTest::hintsCostPoints() {
    QFETCH(int, level);
    QFETCH(QByteArray, phrase);
    QFETCH(QString, hints);
    QFETCH(int, score);
    // Time Limit=2 for every row, and the level from the table.
    Game g(phrase + "\r\n", QByteArray("Time Limit=2\r\nLevel=") + QByteArray::number(level));
    TFormVexlet& w = g.W();
    const Puzzle& p = w.Game();
    QTest::keyClick(&w, Qt::Key_Return);
    MakeEveryColumnWrong(w);

    // Hint allowance by level: 0 gives 9, 2 gives 5, 3 gives 3. The expert three-hint row
    // therefore spends the whole allowance.
    const int allowance = 9 - 2 * level;
    int spent = 0;
    for (QChar how : hints) {
        // Read before the hint, because a hint moves the current column on.
        const int column = p.CurrentColumn();
        if (how == u'=')
            QTest::keyClick(&w, Qt::Key_Equal);
        else if (how == u'B')
            QTest::mouseClick(w.cmdUseHint, Qt::LeftButton);
        else
            Click(w, CellCentre(w, DecoyRow(p), column), Qt::RightButton);
        ++spent;
        // Each hint takes exactly one from the allowance.
        QCOMPARE(p.HintsLeft(), allowance - spent);
        // The hinted column is marked done and now holds the phrase's letter.
        QCOMPARE(p.ColumnMarks().at(column - 1), '*');
        QCOMPARE(p.Row(p.AnswerRow()).at(column - 1), phrase.at(column - 1));
        // The last hint can solve the phrase, as in "Cat" with three hints. The move and colour
        // checks apply only while still playing.
        if (StateOf(w) == State::Playing) {
            // These phrases are letters only, so the next letter column is simply column + 1.
            QCOMPARE(p.CurrentColumn(), column + 1); // moved on past the hinted column
            QCOMPARE(CellColour(Shot(w), w, p.AnswerRow(), column), Yellow);
        }
    }
    // Types whatever columns the hints left. It types nothing if the current column is past the
    // end.
    TypeRest(w);

    QCOMPARE(StateOf(w), State::Solved);
    QCOMPARE(w.Score(), score);
    QCOMPARE(ScoreShown(w), QString::number(score));
    QCOMPARE(HintsShown(w), QString::number(allowance - spent));
    // The hint button stays enabled only while hints remain. The expert three-hint and easy
    // nine-hint rows end with it disabled.
    QCOMPARE(w.cmdUseHint->Enabled(), allowance > spent);
    // After the solve a hint only moves the column on.
    const int before = p.CurrentColumn();
    QTest::keyClick(&w, Qt::Key_Equal);
    QCOMPARE(p.HintsLeft(), allowance - spent);
    QCOMPARE(w.Score(), score);
    if (allowance > spent)
        QVERIFY(p.CurrentColumn() != before);
}

// In "ab c-d" the letter columns are 1, 2, 4 and 6. Keys skip blanks and wrap: RRRR goes 2, 4, 6,
// then back to 1, and L then B goes 6, then 4. "-x-" has one letter column, 2. Arrows reach it
// from column 1, and Left or a second Right stays on it.
void PlayTest::keysMoveTheColumn_data() {
    QTest::addColumn<QByteArray>("phrase");
    QTest::addColumn<bool>("inRound");
    // R Right, L Left, B Backspace, small letters typed as they are.
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("column");

    QTest::newRow("right") << QByteArray("ab c-d") << true << QByteArray("R") << 2;
    QTest::newRow("right skips a blank") << QByteArray("ab c-d") << true << QByteArray("RR") << 4;
    QTest::newRow("right wraps") << QByteArray("ab c-d") << true << QByteArray("RRRR") << 1;
    QTest::newRow("left wraps") << QByteArray("ab c-d") << true << QByteArray("L") << 6;
    QTest::newRow("backspace") << QByteArray("ab c-d") << true << QByteArray("LB") << 4;
    // Without a round the puzzle holds the start prompt, not this phrase. The expected 3 therefore
    // comes from the prompt's columns.
    QTest::newRow("idle arrows") << QByteArray("ab c-d") << false << QByteArray("RR") << 3;
    QTest::newRow("one letter: start") << QByteArray("-x-") << true << QByteArray("") << 1;
    QTest::newRow("one letter: typed on a blank")
        << QByteArray("-x-") << true << QByteArray("q") << 1;
    QTest::newRow("one letter: right") << QByteArray("-x-") << true << QByteArray("R") << 2;
    QTest::newRow("one letter: right twice") << QByteArray("-x-") << true << QByteArray("RR") << 2;
    QTest::newRow("one letter: then left") << QByteArray("-x-") << true << QByteArray("RL") << 2;
    QTest::newRow("one letter: left") << QByteArray("-x-") << true << QByteArray("L") << 2;
}

void PlayTest::keysMoveTheColumn() {
    QFETCH(QByteArray, phrase);
    QFETCH(bool, inRound);
    QFETCH(QByteArray, keys);
    QFETCH(int, column);
    Game g(phrase + "\r\n");
    TFormVexlet& w = g.W();
    if (inRound)
        QTest::keyClick(&w, Qt::Key_Return);
    // Snapshot of the three rows. Any row change from a key fails the comparisons at the end.
    const QList<QByteArray> rows = {w.Game().Row(1), w.Game().Row(2), w.Game().Row(3)};
    for (char key : keys) {
        if (key == 'R')
            QTest::keyClick(&w, Qt::Key_Right);
        else if (key == 'L')
            QTest::keyClick(&w, Qt::Key_Left);
        else if (key == 'B')
            QTest::keyClick(&w, Qt::Key_Backspace);
        else
            QTest::keyClick(&w, key);
    }
    QCOMPARE(w.Game().CurrentColumn(), column);
    // The marker label must sit at the layout's position for the new column.
    QCOMPARE(w.imgCursor->pos(), w.Layout().CursorPos(column));
    // Moving the column never changes the grid.
    QCOMPARE(w.Game().Row(1), rows[0]);
    QCOMPARE(w.Game().Row(2), rows[1]);
    QCOMPARE(w.Game().Row(3), rows[2]);
}

void PlayTest::clicksMoveTheColumnAndSpendHints_data() {
    QTest::addColumn<QString>("where"); // answer, decoy, strip, left of board
    QTest::addColumn<int>("clicked");   // the column clicked
    QTest::addColumn<bool>("right");    // right button
    QTest::addColumn<int>("column");    // current column afterwards
    QTest::addColumn<int>("hints");     // hints spent

    // The phrase is "ab c-d": letter columns 1, 2, 4 and 6.
    QTest::newRow("answer row") << "answer" << 4 << false << 4 << 0;
    QTest::newRow("answer row on a blank") << "answer" << 3 << false << 4 << 0;
    QTest::newRow("strip under the board") << "strip" << 5 << false << 6 << 0;
    QTest::newRow("strip, last column") << "strip" << 6 << false << 6 << 0;
    QTest::newRow("just left of the board") << "left of board" << 1 << false << 1 << 0;
    QTest::newRow("decoy") << "decoy" << 2 << false << 4 << 0;
    QTest::newRow("hint on the answer row") << "answer" << 2 << true << 2 << 1;
    QTest::newRow("hint on a decoy") << "decoy" << 2 << true << 4 << 1;
    QTest::newRow("hint on the last column") << "decoy" << 6 << true << 1 << 1;
}

void PlayTest::clicksMoveTheColumnAndSpendHints() {
    QFETCH(QString, where);
    QFETCH(int, clicked);
    QFETCH(bool, right);
    QFETCH(int, column);
    QFETCH(int, hints);
    // Same phrase for every row, so the column numbers in the table stay valid.
    Game g("ab c-d\r\n");
    TFormVexlet& w = g.W();
    const Puzzle& p = w.Game();
    QTest::keyClick(&w, Qt::Key_Return);
    MakeEveryColumnWrong(w);
    // Right moves column 1 to 2, so rows that click column 2 act on the current column.
    QTest::keyClick(&w, Qt::Key_Right); // start from column 2
    const QByteArray answerBefore = p.Row(p.AnswerRow());

    // The answer-row cell is the default. Other targets replace the point, or only its x.
    QPoint at = CellCentre(w, p.AnswerRow(), clicked);
    if (where == u"decoy")
        at = CellCentre(w, DecoyRow(p), clicked);
    else if (where == u"strip")
        at = StripPoint(w, clicked);
    else if (where == u"left of board")
        at.setX(w.Layout().BoardRect.left() - 3);
    Click(w, at, right ? Qt::RightButton : Qt::LeftButton);

    QCOMPARE(p.CurrentColumn(), column);
    QCOMPARE(w.imgCursor->pos(), w.Layout().CursorPos(column));
    QCOMPARE(p.HintsLeft(), 9 - hints);
    const bool moved = where == u"decoy";
    // The answer row changes only through a decoy click or a spent hint. Clicks on the answer row
    // or the strip just move the column.
    QCOMPARE(p.Row(p.AnswerRow()) != answerBefore, moved || hints > 0);
    if (hints > 0)
        QCOMPARE(p.Row(p.AnswerRow()).at(clicked - 1), p.Phrase().at(clicked - 1));
}

// Dropping on the blank column 3 gives the next letter column, 4. Past the right edge, "ab c"
// gives its last column. With the '!' at the end, "ab c!" gives column 1.
void PlayTest::markerDragged_data() {
    QTest::addColumn<QByteArray>("phrase");
    QTest::addColumn<int>("dropColumn"); // 0: past the right edge of the board
    QTest::addColumn<int>("column");

    QTest::newRow("onto a letter column") << QByteArray("ab c") << 2 << 2;
    QTest::newRow("onto a blank") << QByteArray("ab c") << 3 << 4;
    QTest::newRow("past the edge, last is a letter") << QByteArray("ab c") << 0 << 4;
    QTest::newRow("past the edge, last is not") << QByteArray("ab c!") << 0 << 1;
}

void PlayTest::markerDragged() {
    QFETCH(QByteArray, phrase);
    QFETCH(int, dropColumn);
    QFETCH(int, column);
    Game g(phrase + "\r\n");
    TFormVexlet& w = g.W();
    QTest::keyClick(&w, Qt::Key_Return);
    QLabel* marker = w.imgCursor;
    const QRect board = w.Layout().BoardRect;
    // The centre of the target column, or 200 pixels right of the board for the past-the-edge
    // rows.
    const int dropX = dropColumn ? CellCentre(w, 1, dropColumn).x() : RightEdge(board) + 200;
    const int markerY = marker->y();

    // Pressed 5 pixels inside the marker's own corner.
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
    // Mouse coordinates are relative to the marker. Subtracting its x puts the pointer at dropX in
    // the marker's parent.
    QTest::mouseMove(marker, QPoint(dropX - marker->x(), 5));
    // The marker follows the pointer, kept inside the board.
    const int centre = std::min(dropX, RightEdge(board) - 1);
    QCOMPARE(marker->x(), centre - marker->width() / 2);
    QCOMPARE(marker->y(), markerY);
    // Dragging alone leaves the current column unchanged.
    QCOMPARE(w.Game().CurrentColumn(), 1); // nothing chosen until the release
    // The marker has moved, so the release point is computed again from its new x to still fall on
    // dropX.
    QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(dropX - marker->x(), 5));

    QCOMPARE(w.Game().CurrentColumn(), column);
    QCOMPARE(marker->pos(), w.Layout().CursorPos(column));
    // Moving the pointer after the release drags nothing.
    QTest::mouseMove(marker, QPoint(-50, 5));
    QCOMPARE(marker->pos(), w.Layout().CursorPos(column));
}

// Each row gives a starting state, a key with modifiers, and the state expected after it. States
// are stored as ints in the data table.
void PlayTest::keysInEachState_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");

    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    const int alt = Qt::AltModifier;
    const int ctrl = Qt::ControlModifier;
    // Rows kept as a local table so each pair can be named and turned into a data row in one loop.
    const struct {
        const char* name;
        State from;
        int key;
        int modifiers;
        State to;
    } rows[] = {
        {"prompt, Return", State::Prompt, Qt::Key_Return, none, State::Playing},
        {"prompt, keypad Enter", State::Prompt, Qt::Key_Enter, keypad, State::Playing},
        {"prompt, Escape", State::Prompt, Qt::Key_Escape, none, State::Prompt},
        {"prompt, Alt+S", State::Prompt, Qt::Key_S, alt, State::Playing},
        {"playing, Return", State::Playing, Qt::Key_Return, none, State::Playing},
        {"playing, keypad Enter", State::Playing, Qt::Key_Enter, keypad, State::Playing},
        {"playing, Escape", State::Playing, Qt::Key_Escape, none, State::Ended},
        {"playing, Alt+S", State::Playing, Qt::Key_S, alt, State::Playing},
        {"playing, Ctrl+E", State::Playing, Qt::Key_E, ctrl, State::Ended},
        {"solved, Return", State::Solved, Qt::Key_Return, none, State::Playing},
        {"solved, keypad Enter", State::Solved, Qt::Key_Enter, keypad, State::Playing},
        {"solved, Escape", State::Solved, Qt::Key_Escape, none, State::Ended},
        {"solved, Alt+N", State::Solved, Qt::Key_N, alt, State::Playing},
        {"ended, Return", State::Ended, Qt::Key_Return, none, State::Playing},
        {"ended, keypad Enter", State::Ended, Qt::Key_Enter, keypad, State::Playing},
        {"ended, Escape", State::Ended, Qt::Key_Escape, none, State::Ended},
        {"ended, Ctrl+N", State::Ended, Qt::Key_N, ctrl, State::Ended},
    };
    // Enums and modifiers are cast to int to fit the int columns that the test reads back.
    for (const auto& r : rows)
        QTest::newRow(r.name) << int(r.from) << r.key << r.modifiers << int(r.to);
}

// Time Limit=3, so the display reading after the round ends is known.
void PlayTest::keysInEachState() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    Game g("Look before you leap\r\n", "Time Limit=3\r\n");
    TFormVexlet& w = g.W();
    // Return starts a round for every state but the prompt. Solved then types the phrase, and
    // Ended presses Escape.
    if (State(from) != State::Prompt)
        QTest::keyClick(&w, Qt::Key_Return);
    if (State(from) == State::Solved)
        TypeRest(w);
    if (State(from) == State::Ended)
        QTest::keyClick(&w, Qt::Key_Escape);
    // Confirms the setup really reached the starting state before the key under test.
    QCOMPARE(int(StateOf(w)), from);
    // All three rows together, to tell whether a new puzzle was dealt.
    const QByteArray grid = w.Game().Row(1) + w.Game().Row(2) + w.Game().Row(3);

    QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(int(StateOf(w)), to);
    // The start button, the game timer and the marker all follow RoundInProgress. On a solved
    // phrase the timer stays active while the clock is paused.
    QCOMPARE(w.cmdStartRound->Enabled(), !w.RoundInProgress());
    QCOMPARE(w.tmrGame->isActive(), w.RoundInProgress());
    QCOMPARE(w.imgCursor->isVisible(), w.RoundInProgress());
    if (State(to) == State::Playing)
        QVERIFY(!w.ClockPaused());
    // Only a move into Playing from another state deals a new grid. Return or Alt+S during play
    // keeps it.
    const bool newPuzzle = State(to) == State::Playing && State(from) != State::Playing;
    QCOMPARE(w.Game().Row(1) + w.Game().Row(2) + w.Game().Row(3) != grid, newPuzzle);
    // An ended round shows the full time again, "600" at this limit.
    if (State(to) == State::Ended)
        QCOMPARE(TimeShown(w), QStringLiteral("600"));
}

void PlayTest::timeOutShowsTheSolution() {
    // The round starts 2.5 seconds before the 32-bit tick count wraps.
    const std::uint32_t start = 0xFFFFFFFFu - 2500u;
    // Time Limit=1 gives a full reading of "200". One second later it reads "159".
    Game g("Look before you leap\r\n", "Time Limit=1\r\n", start);
    TFormVexlet& w = g.W();
    QCOMPARE(TimeShown(w), QStringLiteral("200"));
    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY(w.tmrGame->isActive());
    // The game timer fires once a second. Tick still drives the slot directly.
    QCOMPARE(w.tmrGame->interval(), 1000);
    // Leaves every letter column wrong, so the reveal below has something to show.
    MakeEveryColumnWrong(w);

    // 1000 ms in: 120 s minus 1 s is 1:59. Before the round "200" was shown, so these are minutes
    // and seconds.
    g.Tick(1000);
    QCOMPARE(TimeShown(w), QStringLiteral("159"));
    g.Tick(5600); // a late tick: the time is counted from the start, not from tick to tick
    // 6600 ms in total, which passes the 32-bit wrap at 2500 ms. The display shows 1:54 for 113.4
    // s left, so part seconds round up.
    QCOMPARE(TimeShown(w), QStringLiteral("154"));
    // start + 119999 wraps modulo 2^32. It is 1 ms short of the two-minute limit, which still
    // reads "001".
    g.clock.Set(start + 119999);
    w.tmrGameTimer();
    QCOMPARE(TimeShown(w), QStringLiteral("001"));
    QCOMPARE(StateOf(w), State::Playing);
    // The bell has not rung before the time is up.
    QCOMPARE(g.bell.rung, 0);
    // Column 1 is still wrong and still White while the round goes on.
    QCOMPARE(CellColour(Shot(w), w, w.Game().AnswerRow(), 1), White);

    // One more millisecond makes 120000 ms, and the round ends.
    g.Tick(1);
    QCOMPARE(StateOf(w), State::Ended);
    QVERIFY(!w.tmrGame->isActive());
    QCOMPARE(g.bell.rung, 1);
    // The display returns to the full limit once the round is over.
    QCOMPARE(TimeShown(w), QStringLiteral("200"));
    // The solution: in each column, the right letter lights up where it stands.
    const Puzzle& p = w.Game();
    const QImage shot = Shot(w);
    for (int c = 1; c <= p.ColumnCount(); ++c) {
        // Blank columns have no letter to find, so their answer-row cell is the one expected in
        // Yellow.
        const int right = p.IsLetterColumn(c) ? RowHolding(p, c) : p.AnswerRow();
        for (int r = 1; r <= p.RowCount(); ++r) {
            // Yellow where the right letter stands, White for the rest of the answer row, Aqua
            // elsewhere.
            const QColor expected = r == right ? Yellow : (r == p.AnswerRow() ? White : Aqua);
            QCOMPARE(CellColour(shot, w, r, c), expected);
        }
    }
}

void PlayTest::solvedPhrasePausesTheClock() {
    Game g("Look before you leap\r\n", "Time Limit=1\r\n");
    TFormVexlet& w = g.W();
    QTest::keyClick(&w, Qt::Key_Return);
    // 110 s of 120 gone: "010", ten seconds left.
    g.Tick(110000);
    QCOMPARE(TimeShown(w), QStringLiteral("010"));
    TypeRest(w);
    // Solving pauses the clock, so the ticks that follow must not count.
    QVERIFY(w.ClockPaused());

    // A minute waiting on the solved phrase: no time-out, the time stands still.
    for (int i = 0; i < 60; ++i)
        g.Tick(1000);
    // Sixty seconds, well past the ten left, yet no time-out and no bell.
    QCOMPARE(StateOf(w), State::Solved);
    QCOMPARE(TimeShown(w), QStringLiteral("010"));
    QCOMPARE(g.bell.rung, 0);

    // The next phrase runs on from the same time.
    QTest::keyClick(&w, Qt::Key_Return);
    // The next phrase resumes the clock. One more second shows "009", so the paused minute was not
    // counted.
    QVERIFY(!w.ClockPaused());
    g.Tick(1000);
    QCOMPARE(TimeShown(w), QStringLiteral("009"));

    // Closing the Options dialog lets the clock run even on a solved phrase.
    TypeRest(w);
    QVERIFY(w.ClockPaused());
    // Called directly, as the Options button click. Afterwards the clock runs even though the
    // phrase is solved.
    w.OptionsButtonClick();
    QVERIFY(!w.ClockPaused());
    g.Tick(1000);
    QCOMPARE(TimeShown(w), QStringLiteral("008"));
}

void PlayTest::recordRaisedDuringARoundIsKept() {
    // The stored record is 15, held by ZZZ, and ABC is the current player.
    Game g("Look before you leap\r\n",
           "Time Limit=1\r\nScores=15\r\nChampion01=ZZZ\r\nCurrentPlayer=ABC\r\n");
    TFormVexlet& w = g.W();
    QCOMPARE(BestShown(w), QStringLiteral("15"));
    QTest::keyClick(&w, Qt::Key_Return);
    // A new round starts at 0 points.
    QCOMPARE(ScoreShown(w), QStringLiteral("0"));

    TypeRest(w); // 10 does not beat 15
    // The stored record and its holder are unchanged after 10 points.
    QCOMPARE(w.Records().Score(0, 1), 15);
    QCOMPARE(w.Records().Holder(0, 1), QStringLiteral("ZZZ"));
    QTest::keyClick(&w, Qt::Key_Return);
    TypeRest(w); // 20 does
    QCOMPARE(ScoreShown(w), QStringLiteral("20"));
    QCOMPARE(BestShown(w), QStringLiteral("20"));
    // The record is raised mid-round, at once, and credited to the current player.
    QCOMPARE(w.Records().Score(0, 1), 20);
    QCOMPARE(w.Records().Holder(0, 1), QStringLiteral("ABC"));

    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(StateOf(w), State::Ended);
    // Ending the round with Escape keeps the raised record.
    QCOMPARE(w.Records().Score(0, 1), 20);
    QCOMPARE(BestShown(w), QStringLiteral("20"));
    // Destroys the window, so the file is read back only after the window is gone.
    g.window.reset();
    IniFile ini(g.IniName());
    // The saved Scores value starts with the new record, 20.
    QVERIFY(ini.ReadString("Vexlet", "Scores", "").startsWith(QStringLiteral("20,")));
    QCOMPARE(ini.ReadString("Vexlet", "Champion01", ""), QStringLiteral("ABC"));
}

// One row per clickable item. It gives whether the round is timed, how often About should show,
// and the prompt text expected. An empty prompt means none.
void PlayTest::titleAndPlaquesAnswerClicks_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<int>("about");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("title") << "title" << false << 1 << "";
    QTest::newRow("player plaque")
        << "player" << false << 0 << "Enter your initials (up to three letters)";
    QTest::newRow("record plaque") << "record" << true << 0
                                   << "The record score at the current time limit and "
                                      "difficulty level is 0, held by ???. Do you wish to "
                                      "clear this record? ";
    // Without a time limit the record plaque does not respond.
    QTest::newRow("hidden record plaque") << "record" << false << 0 << "";
}

void PlayTest::titleAndPlaquesAnswerClicks() {
    QFETCH(QString, target);
    QFETCH(bool, timed);
    QFETCH(int, about);
    QFETCH(QString, prompt);
    // Timed rows set Time Limit=2. Untimed rows add no keys.
    Game g("Look before you leap\r\n", timed ? "Time Limit=2\r\n" : "");
    TFormVexlet& w = g.W();
    QTest::keyClick(&w, Qt::Key_Return); // they answer during a round too
    const BoardLayout& layout = w.Layout();
    // A point 3 pixels inside the item's top-left corner.
    const QPoint at = (target == u"title"    ? layout.TitlePos
                       : target == u"player" ? layout.PlayerPlaquePos
                                             : layout.RecordPlaquePos) +
                      QPoint(3, 3);
    const QByteArray grid = w.Game().Row(1);
    Click(w, at);
    QCOMPARE(g.aboutShown, about);
    // Compares with the prompts the fixture recorded: none, or exactly the expected text.
    QCOMPARE(g.prompts.shown, prompt.isEmpty() ? QStringList() : QStringList{prompt});
    // The click must not reach the board, so row 1 stays the same.
    QCOMPARE(w.Game().Row(1), grid);
}

// Whether the pointer becomes a hand over each area. The board and strip do so only during a
// round, and the record plaque only when timed.
void PlayTest::handOverHotAreas_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<bool>("inRound");
    QTest::addColumn<bool>("hand");

    QTest::newRow("title") << "title" << false << false << true;
    QTest::newRow("player plaque") << "player" << false << false << true;
    QTest::newRow("record plaque, timed") << "record" << true << false << true;
    QTest::newRow("record plaque, untimed") << "record" << false << false << false;
    QTest::newRow("board in a round") << "board" << false << true << true;
    QTest::newRow("board when idle") << "board" << false << false << false;
    QTest::newRow("strip in a round") << "strip" << false << true << true;
    // Column 2's x at the height of the hints display, which lies below the strip.
    QTest::newRow("below the strip") << "below" << false << true << false;
}

void PlayTest::handOverHotAreas() {
    QFETCH(QString, target);
    QFETCH(bool, timed);
    QFETCH(bool, inRound);
    QFETCH(bool, hand);
    Game g("Look before you leap\r\n", timed ? "Time Limit=2\r\n" : "");
    TFormVexlet& w = g.W();
    if (inRound)
        QTest::keyClick(&w, Qt::Key_Return);
    const BoardLayout& layout = w.Layout();
    // Cell 1,1 is the default target, used by the board rows.
    QPoint at = CellCentre(w, 1, 1);
    if (target == u"title")
        at = layout.TitlePos + QPoint(3, 3);
    else if (target == u"player")
        at = layout.PlayerPlaquePos + QPoint(3, 3);
    else if (target == u"record")
        at = layout.RecordPlaquePos + QPoint(3, 3);
    else if (target == u"strip")
        at = StripPoint(w, 2);
    else if (target == u"below")
        at = QPoint(CellCentre(w, 1, 2).x(), layout.HintsClockPos.y());

    // From a plain spot to the target: the hand comes and goes with the pointer.
    QTest::mouseMove(&w, QPoint(1, 1));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&w, at);
    // The hand shows only over a live target, and the arrow returns once the pointer leaves.
    QCOMPARE(w.cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTest::mouseMove(&w, QPoint(1, 1));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

// Creates the application object and runs every private slot of PlayTest in turn.
QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
