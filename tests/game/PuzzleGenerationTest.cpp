/*
 * Checks how Puzzle builds its scrambled grid and walks its phrase book, using TestRandom with
 * fixed seeds so every run draws the same numbers. SetLevel shows the start prompt, already
 * solved. Each NextPhrase then picks the next playable phrase and scrambles its letters over
 * RowCount rows, one of which is the answer row Scoring gives for the level. GridFault states the
 * invariants a built grid must keep. The tests add the rules for row count, column marks, level
 * reset, passes through the book, skipped phrases and the length bound.
 */
#include "Puzzle.h"
#include "Scoring.h"
#include "TestRandom.h"

#include <QSet>
#include <QTest>

namespace {
// Plain ASCII range tests, so only the 26 Latin letters in each case count; GridFault uses them to
// compare the case of a candidate with its phrase letter.
bool IsLower(char ch) {
    return ch >= 'a' && ch <= 'z';
}
bool IsUpper(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

// Checks every rule a freshly built grid keeps; returns an empty text when all hold.
QString GridFault(const Puzzle& puzzle) {
    const QByteArray& phrase = puzzle.Phrase();
    // Rows past RowCount, up to MaxRows, must stay empty, and each row in use holds one byte per
    // phrase byte.
    for (int r = 1; r <= Puzzle::MaxRows; ++r) {
        const bool used = r <= puzzle.RowCount();
        if (used && puzzle.Row(r).size() != phrase.size())
            return QStringLiteral("row %1 is not as long as the phrase").arg(r);
        if (!used && !puzzle.Row(r).isEmpty())
            return QStringLiteral("unused row %1 holds text").arg(r);
    }
    // In each letter column exactly one row may hold the phrase letter itself, and every row must
    // keep that letter's case. No two rows may share a letter once FoldUpper is applied, so the
    // column holds RowCount distinct candidates. Non-letter columns repeat the phrase byte in
    // every row. Columns are numbered from 1, hence c - 1.
    for (int c = 1; c <= phrase.size(); ++c) {
        const char want = phrase[c - 1];
        int matches = 0;
        QSet<char> folded;
        for (int r = 1; r <= puzzle.RowCount(); ++r) {
            const char ch = puzzle.Row(r)[c - 1];
            if (!Puzzle::IsLetter(want)) {
                if (ch != want)
                    return QStringLiteral("non-letter column %1 changed in row %2").arg(c).arg(r);
                continue;
            }
            if (ch == want)
                ++matches;
            if (IsLower(want) != IsLower(ch) || IsUpper(want) != IsUpper(ch))
                return QStringLiteral("column %1 row %2 has the wrong case").arg(c).arg(r);
            folded.insert(Puzzle::FoldUpper(ch));
        }
        if (Puzzle::IsLetter(want)) {
            if (matches != 1)
                return QStringLiteral("column %1 holds its letter %2 times").arg(c).arg(matches);
            if (folded.size() != puzzle.RowCount())
                return QStringLiteral("column %1 repeats a candidate").arg(c);
        }
    }
    return {};
}
} // namespace

class PuzzleGenerationTest : public QObject {
    Q_OBJECT

private slots:
    void GridShapeAndInvariants_data();
    void GridShapeAndInvariants();
    void StartPromptPerLevel_data();
    void StartPromptPerLevel();
    void PhrasesPlayOncePerPass();
    void OnePhraseBookReplaysWithNewScramble();
    void PhrasesWithoutLettersArePassedOver();
    void PhrasesTooLongToReadArePassedOver();
    void BookWithoutLettersKeepsThePrompt_data();
    void BookWithoutLettersKeepsThePrompt();
};

// The expected marks have one byte per phrase character. Latin letters in either case are marked
// open, while digits, punctuation, spaces, and accented or non-Latin characters are not, as the 11
// marks of "Ça va? Très" and the 5 of "日本 go" show. Every phrase is run at each level from 0 to 3.
void PuzzleGenerationTest::GridShapeAndInvariants_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QByteArray>("expectedMarks");
    const QList<std::pair<QString, QByteArray>> phrases = {
        {QStringLiteral("Go!"), QByteArray(".. ")},
        {QStringLiteral("Mississippi"), QByteArray("...........")},
        {QStringLiteral("x"), QByteArray(".")},
        {QStringLiteral("3 little pigs"), QByteArray("  ...... ....")},
        {QStringLiteral("Ça va? Très"), QByteArray(" . ..  .. .")},
        {QStringLiteral("日本 go"), QByteArray("   ..")},
        {QStringLiteral("Zz Yy, AaBb - the quick brown fox"),
         QByteArray(".. ..  ....   ... ..... ..... ...")},
    };
    for (int level = 0; level <= 3; ++level)
        for (const auto& [phrase, marks] : phrases)
            QTest::addRow("level %d %s", level, qPrintable(phrase)) << level << phrase << marks;
}

// Every seed must give level + 3 rows, the Scoring values for answer row, phrase value and hints,
// column 1 selected, phrase index 1, and an unsolved grid that passes GridFault. Across the 300
// seeds the test records, for each letter column, every row that ever held the right letter.
void PuzzleGenerationTest::GridShapeAndInvariants() {
    QFETCH(int, level);
    QFETCH(QString, phrase);
    QFETCH(QByteArray, expectedMarks);
    QList<QSet<int>> rowsHoldingLetter(expectedMarks.size());
    for (unsigned seed = 1; seed <= 300; ++seed) {
        TestRandom random(seed);
        Puzzle puzzle(random);
        puzzle.PhraseList() = QStringList{phrase};
        puzzle.SetLevel(level);
        QVERIFY(puzzle.NextPhrase());

        QCOMPARE(puzzle.RowCount(), level + 3);
        QCOMPARE(puzzle.AnswerRow(), Scoring::AnswerRow(level));
        QCOMPARE(puzzle.Phrase().size(), expectedMarks.size());
        QCOMPARE(puzzle.ColumnMarks(), expectedMarks);
        const QString fault = GridFault(puzzle);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
        QVERIFY2(!puzzle.IsSolved(), qPrintable(QStringLiteral("seed %1 starts solved").arg(seed)));
        QCOMPARE(puzzle.CurrentColumn(), 1);
        QCOMPARE(puzzle.PhraseValue(), Scoring::StartingPhraseValue(level));
        QCOMPARE(puzzle.HintsLeft(), Scoring::HintAllowance(level));
        QCOMPARE(puzzle.PhraseIndex(), 1);
        for (int c = 1; c <= expectedMarks.size(); ++c)
            for (int r = 1; r <= puzzle.RowCount(); ++r)
                if (puzzle.IsLetterColumn(c) && puzzle.Row(r)[c - 1] == puzzle.Phrase()[c - 1])
                    rowsHoldingLetter[c - 1].insert(r);
    }
    // The scramble spreads each column's letter over every row, not just the first; with a
    // single letter column the answer row can never hold it, or the grid would start solved.
    const int reachable = expectedMarks.count(Puzzle::Open) == 1 ? level + 2 : level + 3;
    for (int c = 1; c <= expectedMarks.size(); ++c)
        if (expectedMarks[c - 1] == Puzzle::Open)
            QCOMPARE(rowsHoldingLetter[c - 1].size(), reachable);
}

// Medium and Difficult share answer row 3, although Difficult has one more row.
void PuzzleGenerationTest::StartPromptPerLevel_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("answerRow");
    QTest::newRow("easy") << 0 << 2;
    QTest::newRow("medium") << 1 << 3;
    QTest::newRow("difficult") << 2 << 3;
    QTest::newRow("expert") << 3 << 4;
}

// Before any NextPhrase, the grid shows the 28-byte prompt with every column marked '*', already
// solved in the answer row. The phrase index is 0 and the hints are 9 - 2 * level, for example 3
// at Expert.
void PuzzleGenerationTest::StartPromptPerLevel() {
    QFETCH(int, level);
    QFETCH(int, answerRow);
    TestRandom random(7);
    Puzzle puzzle(random);
    puzzle.PhraseList() = QStringList{QStringLiteral("Hello there")};
    puzzle.SetLevel(level);

    QCOMPARE(puzzle.Phrase(), QByteArray("Click \"Start round\" to begin"));
    QCOMPARE(puzzle.Phrase().size(), 28);
    QCOMPARE(puzzle.ColumnMarks(), QByteArray(28, '*'));
    QCOMPARE(puzzle.AnswerRow(), answerRow);
    QCOMPARE(puzzle.Row(answerRow), puzzle.Phrase());
    QVERIFY(puzzle.IsSolved());
    QCOMPARE(puzzle.PhraseIndex(), 0);
    QCOMPARE(puzzle.HintsLeft(), 9 - 2 * level);
    QCOMPARE(puzzle.CurrentColumn(), 1);
    QVERIFY(GridFault(puzzle).isEmpty());
    // The decoys that stood in the answer row went to row 1.
    for (int c = 1; c <= 28; ++c)
        if (puzzle.IsLetterColumn(c))
            QVERIFY(puzzle.Row(1)[c - 1] != puzzle.Phrase()[c - 1]);
    // A level out of range counts as Easy.
    puzzle.SetLevel(9);
    QCOMPARE(puzzle.Level(), 0);
    QCOMPARE(puzzle.RowCount(), 3);
}

// Five phrases over four passes: each pass plays every phrase exactly once, counting PhraseIndex
// from 1 to 5, and the next pass starts again at 1.
void PuzzleGenerationTest::PhrasesPlayOncePerPass() {
    TestRandom random(42);
    Puzzle puzzle(random);
    const QStringList book = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                              QStringLiteral("four"), QStringLiteral("five")};
    puzzle.PhraseList() = book;
    puzzle.SetLevel(1);
    for (int pass = 0; pass < 4; ++pass) {
        QSet<QByteArray> played;
        for (int i = 0; i < book.size(); ++i) {
            QVERIFY(puzzle.NextPhrase());
            played.insert(puzzle.Phrase());
            QCOMPARE(puzzle.PhraseIndex(), i + 1);
        }
        QCOMPARE(played.size(), book.size());
    }
    // A new level starts again from the prompt and a fresh shuffle.
    puzzle.SetLevel(2);
    QCOMPARE(puzzle.PhraseIndex(), 0);
    QCOMPARE(puzzle.Phrase(), Puzzle::StartPrompt);
}

// With a single phrase, every NextPhrase gives it again at index 1. Over 10 draws the answer row
// must still show at least two different arrangements, so each replay is scrambled afresh.
void PuzzleGenerationTest::OnePhraseBookReplaysWithNewScramble() {
    TestRandom random(3);
    Puzzle puzzle(random);
    puzzle.PhraseList() = QStringList{QStringLiteral("Only one phrase here")};
    puzzle.SetLevel(3);
    QSet<QByteArray> answerRows;
    for (int i = 0; i < 10; ++i) {
        QVERIFY(puzzle.NextPhrase());
        QCOMPARE(puzzle.Phrase(), QByteArray("Only one phrase here"));
        QCOMPARE(puzzle.PhraseIndex(), 1);
        answerRows.insert(puzzle.Row(puzzle.AnswerRow()));
    }
    QVERIFY(answerRows.size() > 1);
}

// Phrases with no Latin letter are passed over: digits, punctuation, the empty phrase, and one of
// digits and accented letters. All 50 draws give Go, and none starts solved.
void PuzzleGenerationTest::PhrasesWithoutLettersArePassedOver() {
    TestRandom random(11);
    Puzzle puzzle(random);
    puzzle.PhraseList() = {QStringLiteral("123"), QStringLiteral("!!!"), QStringLiteral("Go"),
                           QString(), QStringLiteral("4 5 éü")};
    puzzle.SetLevel(0);
    QVERIFY(puzzle.HasPlayablePhrase());
    for (int i = 0; i < 50; ++i) {
        QVERIFY(puzzle.NextPhrase());
        QCOMPARE(puzzle.Phrase(), QByteArray("Go"));
        QVERIFY(!puzzle.IsSolved());
    }
}

// SetLongestPhrase is inclusive: the 10-byte "Ten chars!" plays, while the 11-byte "Eleven char"
// and the 10-million-byte line are skipped. When no phrase both fits and has letters,
// NoPlayablePhraseText gives the fitting message. A bound of 0 lifts the limit.
void PuzzleGenerationTest::PhrasesTooLongToReadArePassedOver() {
    TestRandom random(3);
    Puzzle puzzle(random);
    const QString huge(10 * 1000 * 1000, QLatin1Char('x'));
    puzzle.PhraseList() = {huge, QStringLiteral("Eleven char"), QStringLiteral("Ten chars!")};
    puzzle.SetLongestPhrase(10);
    puzzle.SetLevel(1);
    QVERIFY(puzzle.HasPlayablePhrase());
    for (int i = 0; i < 20; ++i) {
        QVERIFY(puzzle.NextPhrase());
        QCOMPARE(puzzle.Phrase(), QByteArray("Ten chars!"));
    }

    puzzle.PhraseList() = {huge, QStringLiteral("123")};
    QVERIFY(!puzzle.HasPlayablePhrase());
    QCOMPARE(puzzle.NoPlayablePhraseText(), Puzzle::NoFittingPhraseMessage);
    puzzle.SetLongestPhrase(0); // no bound: the long line plays
    QVERIFY(puzzle.HasPlayablePhrase());
}

void PuzzleGenerationTest::BookWithoutLettersKeepsThePrompt_data() {
    QTest::addColumn<QStringList>("book");
    QTest::newRow("empty book") << QStringList{};
    QTest::newRow("digits and punctuation")
        << QStringList{QStringLiteral("1984"), QStringLiteral("?!"), QStringLiteral("Ç é ß")};
    QTest::newRow("empty phrases") << QStringList{QString(), QString()};
}

// A book with nothing playable leaves the prompt showing at index 0, and NextPhrase keeps
// returning false without advancing.
void PuzzleGenerationTest::BookWithoutLettersKeepsThePrompt() {
    QFETCH(QStringList, book);
    TestRandom random(5);
    Puzzle puzzle(random);
    puzzle.PhraseList() = book;
    puzzle.SetLevel(2);
    QVERIFY(!puzzle.HasPlayablePhrase());
    QVERIFY(!puzzle.NextPhrase());
    QCOMPARE(puzzle.Phrase(), Puzzle::StartPrompt);
    QCOMPARE(puzzle.PhraseIndex(), 0);
    QVERIFY(!puzzle.NextPhrase());
    QCOMPARE(puzzle.PhraseIndex(), 0);
}

QTEST_GUILESS_MAIN(PuzzleGenerationTest)
#include "PuzzleGenerationTest.moc"
