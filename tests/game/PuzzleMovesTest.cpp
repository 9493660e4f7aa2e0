/*
 * Checks the puzzle's rules of play on small grids whose contents are known, so every swap,
 * refusal and score can be read off row by row. Each test seeds a TestRandom, hands it to a
 * Puzzle, sets a level and then loads a grid, so the level is in place before the grid is checked
 * against it. A helper plays a typed letter the way a key press would: it finds the row, moves
 * only when that row is neither missing nor the answer row, then steps the cursor. Data-driven
 * cases cover scoring by level and hint count, and the cursor's skipping and wrapping.
 */
#include "Puzzle.h"
#include "Scoring.h"
#include "TestRandom.h"

#include <QTest>

namespace {
// Level 1: four rows, answer row 3. The phrase "Ab!" has its A in row 1 and its b in row 4.
QList<QByteArray> KnownRows() {
    // Every row ends in '!', so column 3 already matches the answer in all rows and is the
    // non-letter column.
    return {"Ac!", "Bd!", "Ce!", "Db!"};
}

// RowWithLetter gives 0 when no row in the current column holds the letter, and a letter already
// in the answer row needs no move, so in both cases a default outcome comes back; the column
// advances either way.
Puzzle::ChooseOutcome TypeLetter(Puzzle& puzzle, char letter) {
    const int row = puzzle.RowWithLetter(puzzle.CurrentColumn(), letter);
    Puzzle::ChooseOutcome outcome;
    if (row != 0 && row != puzzle.AnswerRow())
        outcome = puzzle.ChooseLetter(puzzle.CurrentColumn(), row, false);
    puzzle.AdvanceColumn();
    return outcome;
}
} // namespace

class PuzzleMovesTest : public QObject {
    Q_OBJECT

private slots:
    void MoveCorrectLetterAndSwap();
    void LoadGridRejectsWrongShapes();
    void MovesAndTheirRefusals();
    void HintsSettleColumns();
    void SolvingSettlesEveryColumn();
    void PhraseScores_data();
    void PhraseScores();
    void ColumnMovement_data();
    void ColumnMovement();
    void TypingFindsTheRowCaseBlind();
};

// MoveCorrectLetter returns the row where it found the column's letter and swaps that letter into
// answer row 3; in the level 1 grid, column 1 needs the A from row 1 and column 2 needs the b from
// row 4.
void PuzzleMovesTest::MoveCorrectLetterAndSwap() {
    TestRandom random(1);
    Puzzle puzzle(random);
    puzzle.SetLevel(1);
    QVERIFY(puzzle.LoadGrid("Ab!", KnownRows()));

    // A sits in row 1, so it trades places with row 3's C: row 1 becomes "Cc!" and row 3 becomes
    // "Ae!".
    QCOMPARE(puzzle.MoveCorrectLetter(1), 1);
    QCOMPARE(puzzle.Row(1), QByteArray("Cc!"));
    QCOMPARE(puzzle.Row(3), QByteArray("Ae!"));
    QCOMPARE(puzzle.MoveCorrectLetter(1), 3); // already in the answer row: nothing moves
    QCOMPARE(puzzle.Row(3), QByteArray("Ae!"));
    // The b is in row 4; swapping it with row 3's e gives "De!" and "Ab!".
    QCOMPARE(puzzle.MoveCorrectLetter(2), 4);
    QCOMPARE(puzzle.Row(4), QByteArray("De!"));
    QCOMPARE(puzzle.Row(3), QByteArray("Ab!"));
    QCOMPARE(puzzle.MoveCorrectLetter(3), 4); // a non-letter stands in every row
    QCOMPARE(puzzle.Row(3), QByteArray("Ab!"));
    // Columns 0 and 4 lie outside the three-column phrase and return 0.
    QCOMPARE(puzzle.MoveCorrectLetter(0), 0);
    QCOMPARE(puzzle.MoveCorrectLetter(4), 0);

    // The highest row wins when two hold the letter; no row: 0 and no change.
    QVERIFY(puzzle.LoadGrid("Ab!", {"Ax!", "Bx!", "Cx!", "Ax!"}));
    // Rows 1 and 4 both hold A; row 4 wins, so its A swaps with row 3's C, and row 1 keeps "Ax!".
    QCOMPARE(puzzle.MoveCorrectLetter(1), 4);
    QCOMPARE(puzzle.Row(4), QByteArray("Cx!"));
    QCOMPARE(puzzle.Row(1), QByteArray("Ax!"));
    // No row holds a b in column 2.
    QCOMPARE(puzzle.MoveCorrectLetter(2), 0);
    QCOMPARE(puzzle.Row(3), QByteArray("Ax!"));

    // Column 1's letters trade places between rows 1 and 2.
    puzzle.SwapLetters(1, 2, 1);
    QCOMPARE(puzzle.Row(1), QByteArray("Bx!"));
    QCOMPARE(puzzle.Row(2), QByteArray("Ax!"));
    puzzle.SwapLetters(2, 2, 1);
    QCOMPARE(puzzle.Row(2), QByteArray("Ax!"));
    puzzle.SwapLetters(0, 5, 1); // outside the grid: ignored
    QCOMPARE(puzzle.Row(1), QByteArray("Bx!"));
}

// Level 1 wants four rows of the phrase's length, so three rows, or a row one character short, are
// refused.
void PuzzleMovesTest::LoadGridRejectsWrongShapes() {
    TestRandom random(1);
    Puzzle puzzle(random);
    puzzle.SetLevel(1);
    // Taken before the failed loads to show that a refused load leaves the phrase as it was.
    const QByteArray prompt = puzzle.Phrase();
    QVERIFY(!puzzle.LoadGrid("Ab!", {"Ac!", "Bd!", "Ce!"}));
    QVERIFY(!puzzle.LoadGrid("Ab!", {"Ac!", "Bd!", "Ce!", "Db"}));
    QCOMPARE(puzzle.Phrase(), prompt);
}

// ChooseLetter takes a column, a row and a hint flag; a move swaps the chosen row's letter with
// answer row 3's letter and reports the row to redraw.
void PuzzleMovesTest::MovesAndTheirRefusals() {
    TestRandom random(1);
    Puzzle puzzle(random);
    puzzle.SetLevel(1);
    QVERIFY(puzzle.LoadGrid("Ab!", KnownRows()));

    // Row 2's B and row 3's C in column 1 trade places, giving "Cd!" and "Be!".
    Puzzle::ChooseOutcome outcome = puzzle.ChooseLetter(1, 2, false);
    QVERIFY(outcome.Acted);
    QCOMPARE(outcome.RepaintRow, 2);
    QVERIFY(!outcome.Solved);
    QCOMPARE(puzzle.Row(2), QByteArray("Cd!"));
    QCOMPARE(puzzle.Row(3), QByteArray("Be!"));

    QVERIFY(!puzzle.ChooseLetter(1, 3, false).Acted); // the answer row itself
    QVERIFY(!puzzle.ChooseLetter(3, 1, false).Acted); // same character on both sides
    // Rows 0 and 5 fall outside the four-row grid, and column 4 lies beyond the phrase.
    QVERIFY(!puzzle.ChooseLetter(1, 0, false).Acted);
    QVERIFY(!puzzle.ChooseLetter(1, 5, false).Acted);
    QVERIFY(!puzzle.ChooseLetter(4, 1, false).Acted);

    // A column settled by a hint refuses moves.
    QVERIFY(puzzle.ChooseLetter(1, 0, true).Acted);
    // The hint brought A from row 1 into row 3 and settled column 1.
    QCOMPARE(puzzle.Row(3), QByteArray("Ae!"));
    QVERIFY(!puzzle.ChooseLetter(1, 2, false).Acted);
    QVERIFY(!puzzle.ChooseLetter(1, 0, true).Acted); // nor does a second hint cost anything
    // Level 1 starts with seven hints (see HintsSettleColumns), and only the first hint was
    // charged.
    QCOMPARE(puzzle.HintsLeft(), 6);
    QCOMPARE(puzzle.Row(3), QByteArray("Ae!"));
}

void PuzzleMovesTest::HintsSettleColumns() {
    TestRandom random(1);
    Puzzle puzzle(random);
    puzzle.SetLevel(1);
    QVERIFY(puzzle.LoadGrid("Ab!", KnownRows()));
    // Level 1's phrase starts at 15 points.
    QCOMPARE(puzzle.PhraseValue(), 15);

    // A hint on the punctuation column costs nothing and changes nothing.
    Puzzle::ChooseOutcome outcome = puzzle.ChooseLetter(3, 0, true);
    QVERIFY(!outcome.HintSpent);
    QCOMPARE(puzzle.HintsLeft(), 7);
    // A dot marks each letter column still open and a blank marks the punctuation column.
    QCOMPARE(puzzle.ColumnMarks(), QByteArray(".. "));

    outcome = puzzle.ChooseLetter(2, 0, true);
    QVERIFY(outcome.Acted && outcome.HintSpent && !outcome.Solved);
    // The b came from row 4, where it traded places with row 3's e.
    QCOMPARE(outcome.RepaintRow, 4); // where the b came from
    QCOMPARE(puzzle.ColumnMarks(), QByteArray(".* "));
    QCOMPARE(puzzle.Row(3), QByteArray("Cb!"));
    QCOMPARE(puzzle.HintsLeft(), 6);
    // One hint spent lowers the phrase's value from 15 to 13.
    QCOMPARE(puzzle.PhraseValue(), 13);

    // No hint left: nothing happens.
    puzzle.SetHintsLeft(0);
    QVERIFY(!puzzle.ChooseLetter(1, 0, true).Acted);
    QCOMPARE(puzzle.Row(3), QByteArray("Cb!"));
    // A negative count is held at 0.
    puzzle.SetHintsLeft(-4);
    QCOMPARE(puzzle.HintsLeft(), 0);
}

void PuzzleMovesTest::SolvingSettlesEveryColumn() {
    TestRandom random(1);
    Puzzle puzzle(random);
    puzzle.SetLevel(1);
    QVERIFY(puzzle.LoadGrid("Ab!", KnownRows()));
    // Moving row 4's b into column 2 leaves row 3 as "Cb!", still one letter short.
    QVERIFY(!puzzle.ChooseLetter(2, 4, false).Solved);

    // The last letter placed by a hint: its column is reported with the rest.
    const Puzzle::ChooseOutcome outcome = puzzle.ChooseLetter(1, 0, true);
    // The hint on column 1 turns row 3 into "Ab!", which solves the phrase.
    QVERIFY(outcome.Solved);
    QVERIFY(puzzle.IsSolved());
    // The punctuation column counts among the settled ones, and so does column 1, which the hint
    // itself settled.
    QCOMPARE(outcome.SettledColumns, QList<int>({1, 2, 3}));
    // The points equal the value after one hint, 15 - 2 = 13; after that the phrase is worth
    // nothing more.
    QCOMPARE(outcome.Points, 13);
    QCOMPARE(puzzle.PhraseValue(), 0);
    QCOMPARE(puzzle.ColumnMarks(), QByteArray("***"));

    // A solved puzzle ignores further moves and hints.
    QVERIFY(!puzzle.ChooseLetter(1, 1, false).Acted);
    QVERIFY(!puzzle.ChooseLetter(2, 0, true).Acted);
    QCOMPARE(puzzle.HintsLeft(), 6);
}

// Levels 0 to 3 are easy, medium, difficult and expert; points are what the phrase earns after
// that many hints.
void PuzzleMovesTest::PhraseScores_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("points");
    QTest::newRow("expert, three hints") << 3 << 3 << 13;
    QTest::newRow("expert, no hint") << 3 << 0 << 25;
    QTest::newRow("easy, nine hints") << 0 << 9 << 1;
    QTest::newRow("easy, no hint") << 0 << 0 << 10;
    QTest::newRow("medium, seven hints") << 1 << 7 << 1;
    QTest::newRow("difficult, five hints") << 2 << 5 << 5;
    QTest::newRow("difficult, two hints") << 2 << 2 << 14;
}

void PuzzleMovesTest::PhraseScores() {
    QFETCH(int, level);
    QFETCH(int, hints);
    QFETCH(int, points);
    // The formula is checked on its own first, then by playing the phrase through to the end.
    QCOMPARE(Scoring::PhraseScore(level, hints), points);

    // Play it: hints on the first columns, typed letters for the rest.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        TestRandom random(seed);
        Puzzle puzzle(random);
        // With one phrase in the list, NextPhrase has only that one to choose.
        puzzle.PhraseList() = QStringList{QStringLiteral("The quick, brown fox!")};
        puzzle.SetLevel(level);
        QVERIFY(puzzle.NextPhrase());
        int spent = 0;
        Puzzle::ChooseOutcome last;
        while (!puzzle.IsSolved()) {
            const int column = puzzle.CurrentColumn();
            if (spent < hints) {
                // Hint calls pass row 0 and let the hint place the letter itself.
                last = puzzle.ChooseLetter(column, 0, true);
                QVERIFY(last.HintSpent);
                ++spent;
                puzzle.AdvanceColumn();
            } else {
                // Columns are counted from 1, hence column - 1 to index the phrase.
                last = TypeLetter(puzzle, puzzle.Phrase()[column - 1]);
            }
        }
        QCOMPARE(spent, hints);
        QVERIFY(last.Solved);
        QCOMPARE(last.Points, points);
        // Unused hints remain in the level's allowance.
        QCOMPARE(puzzle.HintsLeft(), Scoring::HintAllowance(level) - hints);
    }
}

// Columns are 1-based, and advanced and retreated are where the cursor lands when it starts from
// 'from'. Non-letter columns are skipped and both directions wrap: "a b" retreats from 1 past the
// start to 3. With no letter at all, the cursor stays where it is.
void PuzzleMovesTest::ColumnMovement_data() {
    QTest::addColumn<QByteArray>("phrase");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("advanced");
    QTest::addColumn<int>("retreated");
    QTest::newRow("middle of a word") << QByteArray("abc") << 2 << 3 << 1;
    QTest::newRow("past a blank") << QByteArray("a b") << 1 << 3 << 3;
    QTest::newRow("wraps at the end") << QByteArray("a-b") << 3 << 1 << 1;
    QTest::newRow("one letter column, on it") << QByteArray("--x--") << 3 << 3 << 3;
    QTest::newRow("one letter column, before it") << QByteArray("--x--") << 1 << 3 << 3;
    QTest::newRow("one letter column, after it") << QByteArray("--x--") << 5 << 3 << 3;
    QTest::newRow("starts on a non-letter") << QByteArray("'Tis") << 1 << 2 << 4;
    QTest::newRow("no letter at all") << QByteArray("1-2") << 2 << 2 << 2;
    // Column 0 lies before the first column, so advancing lands on 1 and retreating wraps to 2.
    QTest::newRow("column 0 from a click") << QByteArray("ab") << 0 << 1 << 2;
    QTest::newRow("dragged onto the last column") << QByteArray("ab!") << 2 << 1 << 1;
    QTest::newRow("dragged past the end") << QByteArray("abc") << 2 << 3 << 1;
}

void PuzzleMovesTest::ColumnMovement() {
    QFETCH(QByteArray, phrase);
    QFETCH(int, from);
    QFETCH(int, advanced);
    QFETCH(int, retreated);
    TestRandom random(1);
    Puzzle puzzle(random);
    puzzle.SetLevel(0);
    // Level 0 takes three rows; copying the phrase into each keeps the letter and non-letter
    // columns the cases depend on.
    QVERIFY(puzzle.LoadGrid(phrase, {phrase, phrase, phrase}));

    puzzle.SetCurrentColumn(from);
    // AdvanceColumn reports false only when the cursor stays on a non-letter column, as in "1-2"
    // from 2; staying on the single letter column of "--x--" still reports true.
    QCOMPARE(puzzle.AdvanceColumn(), advanced != from || puzzle.IsLetterColumn(from));
    QCOMPARE(puzzle.CurrentColumn(), advanced);
    puzzle.SetCurrentColumn(from);
    puzzle.RetreatColumn();
    QCOMPARE(puzzle.CurrentColumn(), retreated);
}

void PuzzleMovesTest::TypingFindsTheRowCaseBlind() {
    TestRandom random(1);
    Puzzle puzzle(random);
    puzzle.SetLevel(1);
    QVERIFY(puzzle.LoadGrid("Ab!", KnownRows()));
    // Lower-case c finds row 3's C, and upper-case B finds row 4's b.
    QCOMPARE(puzzle.RowWithLetter(1, 'c'), 3);
    QCOMPARE(puzzle.RowWithLetter(1, 'A'), 1);
    QCOMPARE(puzzle.RowWithLetter(2, 'B'), 4);
    QCOMPARE(puzzle.RowWithLetter(2, 'z'), 0);
    QCOMPARE(puzzle.RowWithLetter(3, '!'), 0); // only letters are typed
    QCOMPARE(puzzle.RowWithLetter(0, 'A'), 0);
}

QTEST_GUILESS_MAIN(PuzzleMovesTest)
#include "PuzzleMovesTest.moc"
