// The sentences a player without sight depends on, word for word.
#include "SpokenGame.h"

#include <QtTest>

class SpokenGameTest : public QObject {
    Q_OBJECT
private slots:
    void Sentences_data();
    void Sentences();
};

void SpokenGameTest::Sentences_data() {
    using namespace SpokenGame;
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("expected");
    // Expected sentences are written in Latin-1 and compared exactly with what SpokenGame builds.
    auto row = [](const char* name, const QString& said, const char* expected) {
        QTest::newRow(name) << said << QString::fromLatin1(expected);
    };
    // A blank column is spoken as the word blank.
    row("position", Position(6, 21, 'n'), "column 6 of 21, n");
    row("position on a blank", Position(3, 7, ' '), "column 3 of 7, blank");
    // The apostrophe is not counted, so i, t, s, a, c, a, t make seven letters; a count of one
    // takes the singular form.
    row("new phrase", NewPhrase("it's a cat"), "New phrase: 7 letters in 3 words.");
    row("new phrase of one", NewPhrase("a"), "New phrase: 1 letter in 1 word.");
    // Two blanks in a row do not make an empty word.
    row("new phrase, double blank", NewPhrase("a  b"), "New phrase: 2 letters in 2 words.");
    row("placed", Placed('a'), "a placed.");
    row("not here", NotHere('q'), "no q here.");
    row("locked", Locked(6), "column 6 is locked.");
    row("hint", Hint('a', 6, 1), "Hint: a in column 6, locked. 1 hint left.");
    // Untimed, no score is spoken; with both flags set, the score and New record are added, and a
    // count of 1 takes the singular point.
    row("solved untimed", Solved("big cat", 10, 30, false, false),
        "Solved: big cat. 10 points. Press Enter for the next phrase.");
    row("solved timed, record", Solved("big cat", 1, 31, true, true),
        "Solved: big cat. 1 point. Score 31. New record. Press Enter for the next phrase.");
    // The first flag chooses between Round over and Time is up, and only the second form speaks
    // the score.
    row("exit", RoundOver(false, "big cat", 0, false, false),
        "Round over. The phrase was: big cat. Press Enter to play again.");
    row("time up", RoundOver(true, "big cat", 30, true, false),
        "Time is up. The phrase was: big cat. Score 30. Press Enter to play again.");
    // A warning is spoken when the count moves from above 60, 30 or 10 to that mark or below; from
    // 120 to 5 only 10 is spoken, and 60 to 59 gives nothing.
    row("one minute", TimeWarning(61, 60), "One minute left.");
    row("30 seconds", TimeWarning(31, 30), "30 seconds left.");
    row("late tick past 10", TimeWarning(12, 9), "10 seconds left.");
    row("only the nearest of several", TimeWarning(120, 5), "10 seconds left.");
    row("no warning", TimeWarning(60, 59), "");
    // 90 seconds are read as 1 minute 30 seconds, and a whole number of minutes drops the seconds.
    row("time left", TimeLeft(1, 90), "1 minute 30 seconds left.");
    row("time left, whole minutes", TimeLeft(2, 120), "2 minutes left.");
    row("no time limit", TimeLeft(0, 0), "No time limit.");
    row("score and record", ScoreAndRecord(1, 30, 40, QStringLiteral("CDE")),
        "Score 30. Record 40, held by CDE.");
    // The letters are spelled one by one, with each blank named.
    row("answer so far", AnswerSoFar("a b"), "Answer row: a, blank, b.");
    row("column letters", ColumnLetters(3, "bqx", 0), "column 3: b in the answer row, q, x.");
}

void SpokenGameTest::Sentences() {
    QFETCH(QString, said);
    QFETCH(QString, expected);
    QCOMPARE(said, expected);
}

QTEST_APPLESS_MAIN(SpokenGameTest)
#include "SpokenGameTest.moc"
