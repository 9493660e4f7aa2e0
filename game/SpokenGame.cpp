#include "SpokenGame.h"

#include "Puzzle.h"
#include "platform/CodePage.h"

namespace SpokenGame {

namespace {

QString Plural(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

QString Char(char c) {
    return QString(QChar(CodePage::ToUnicode(static_cast<unsigned char>(c))));
}

} // namespace

QString CharacterName(char c) {
    return c == ' ' ? QStringLiteral("blank") : Char(c);
}

QString PhraseText(const QByteArray& phrase) {
    QString text;
    for (const char c : phrase)
        text += Char(c);
    return text;
}

QString Position(int column, int columns, char letter) {
    return QStringLiteral("column %1 of %2, %3")
        .arg(column)
        .arg(columns)
        .arg(CharacterName(letter));
}

QString NewPhrase(const QByteArray& phrase) {
    int letters = 0;
    int words = 0;
    bool inWord = false;
    for (const char c : phrase) {
        if (Puzzle::IsLetter(c))
            ++letters;
        const bool wordChar = c != ' ';
        if (wordChar && !inWord)
            ++words;
        inWord = wordChar;
    }
    return QStringLiteral("New phrase: %1 in %2.")
        .arg(Plural(letters, "letter", "letters"), Plural(words, "word", "words"));
}

QString Placed(char letter) {
    return QStringLiteral("%1 placed.").arg(Char(letter));
}

QString AlreadyThere(char letter) {
    return QStringLiteral("%1 is already there.").arg(Char(letter));
}

QString NotHere(char letter) {
    return QStringLiteral("no %1 here.").arg(Char(letter));
}

QString Locked(int column) {
    return QStringLiteral("column %1 is locked.").arg(column);
}

QString Hint(char letter, int column, int hintsLeft) {
    return QStringLiteral("Hint: %1 in column %2, locked. %3 left.")
        .arg(Char(letter))
        .arg(column)
        .arg(Plural(hintsLeft, "hint", "hints"));
}

QString NoHintsLeft() {
    return QStringLiteral("No hints left.");
}

QString Solved(const QByteArray& phrase, int points, int score, bool timed, bool newRecord) {
    QString text = QStringLiteral("Solved: %1. %2.")
                       .arg(PhraseText(phrase), Plural(points, "point", "points"));
    if (timed)
        text += QStringLiteral(" Score %1.").arg(score);
    if (newRecord)
        text += QStringLiteral(" New record.");
    return text + QStringLiteral(" Press Enter for the next phrase.");
}

QString RoundOver(bool timeUp, const QByteArray& phrase, int score, bool timed, bool newRecord) {
    QString text = timeUp ? QStringLiteral("Time is up. ") : QStringLiteral("Round over. ");
    text += QStringLiteral("The phrase was: %1.").arg(PhraseText(phrase));
    if (timed)
        text += QStringLiteral(" Score %1.").arg(score);
    if (newRecord)
        text += QStringLiteral(" New record.");
    return text + QStringLiteral(" Press Enter to play again.");
}

QString TimeWarning(int previousLeft, int secondsLeft) {
    if (secondsLeft <= 10 && previousLeft > 10)
        return QStringLiteral("10 seconds left.");
    if (secondsLeft <= 30 && previousLeft > 30)
        return QStringLiteral("30 seconds left.");
    if (secondsLeft <= 60 && previousLeft > 60)
        return QStringLiteral("One minute left.");
    return {};
}

QString IdleKeys(bool canStart) {
    return canStart ? QStringLiteral("Press Enter to start a round, F1 for help.")
                    : QStringLiteral("No phrases to play. F1 for help.");
}

QString TimeLeft(int timeLimit, int secondsLeft) {
    if (timeLimit <= 0)
        return QStringLiteral("No time limit.");
    const int minutes = secondsLeft / 60;
    const int seconds = secondsLeft % 60;
    if (minutes == 0)
        return QStringLiteral("%1 left.").arg(Plural(seconds, "second", "seconds"));
    if (seconds == 0)
        return QStringLiteral("%1 left.").arg(Plural(minutes, "minute", "minutes"));
    return QStringLiteral("%1 %2 left.")
        .arg(Plural(minutes, "minute", "minutes"), Plural(seconds, "second", "seconds"));
}

QString HintsLeft(int hints) {
    return QStringLiteral("%1 left.").arg(Plural(hints, "hint", "hints"));
}

QString ScoreAndRecord(int timeLimit, int score, int record, const QString& holder) {
    if (timeLimit <= 0)
        return QStringLiteral("Score %1. No records without a time limit.").arg(score);
    return QStringLiteral("Score %1. Record %2, held by %3.").arg(score).arg(record).arg(holder);
}

QString AnswerSoFar(const QByteArray& answerRow) {
    QString spelled;
    for (const char c : answerRow) {
        if (!spelled.isEmpty())
            spelled += QStringLiteral(", ");
        spelled += CharacterName(c);
    }
    return QStringLiteral("Answer row: %1.").arg(spelled);
}

QString ColumnLetters(int column, const QByteArray& letters, int answerIndex) {
    QString text = QStringLiteral("column %1: ").arg(column);
    for (int i = 0; i < letters.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        text += CharacterName(letters.at(i));
        if (i == answerIndex)
            text += QStringLiteral(" in the answer row");
    }
    return text + QLatin1Char('.');
}

} // namespace SpokenGame
