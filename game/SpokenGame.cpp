/*
 * Builds each spoken sentence from translatable strings in the "SpokenGame" context, converting
 * the game's 8-bit bytes to Unicode one character at a time through CodePage. Counts go through
 * Plural, which hands TranslatedCount the marked plural text, a separate singular text and the
 * number. The endings of a phrase or a round add the score only in timed play, then the record
 * news, and always finish with the key to press.
 */
#include "SpokenGame.h"

#include "Puzzle.h"
#include "platform/CodePage.h"
#include "platform/TranslatedCount.h"

#include <QCoreApplication>

namespace SpokenGame {

namespace {

QString Plural(int n, const char* one, const char* many) {
    return TranslatedCount("SpokenGame", many, one, n);
}

// The cast to unsigned char keeps bytes above 127 from turning negative before the code-page
// lookup.
QString Char(char c) {
    return QString(QChar(CodePage::ToUnicode(static_cast<unsigned char>(c))));
}

} // namespace

// Only the blank gets a spoken name; every other byte is said as its own character.
QString CharacterName(char c) {
    return c == ' ' ? QCoreApplication::translate("SpokenGame", "blank") : Char(c);
}

QString PhraseText(const QByteArray& phrase) {
    QString text;
    for (const char c : phrase)
        text += Char(c);
    return text;
}

QString Position(int column, int columns, char letter) {
    //: Where the cursor is: column number, number of columns, the letter there.
    return QCoreApplication::translate("SpokenGame", "column %1 of %2, %3")
        .arg(column)
        .arg(columns)
        .arg(CharacterName(letter));
}

// Letters are the bytes Puzzle::IsLetter accepts. A word starts wherever a non-blank follows a
// blank or the start, so " big  cat " counts 2 words however many blanks lie between.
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
    //: %1 is the number of letters ("13 letters"), %2 the number of words ("3 words").
    return QCoreApplication::translate("SpokenGame", "New phrase: %1 in %2.")
        .arg(Plural(letters, "1 letter", QT_TRANSLATE_N_NOOP("SpokenGame", "%n letters")),
             Plural(words, "1 word", QT_TRANSLATE_N_NOOP("SpokenGame", "%n words")));
}

QString Placed(char letter) {
    //: %1 is a letter.
    return QCoreApplication::translate("SpokenGame", "%1 placed.").arg(Char(letter));
}

QString AlreadyThere(char letter) {
    //: %1 is a letter.
    return QCoreApplication::translate("SpokenGame", "%1 is already there.").arg(Char(letter));
}

QString NotHere(char letter) {
    //: %1 is the letter typed, which the current column lacks.
    return QCoreApplication::translate("SpokenGame", "no %1 here.").arg(Char(letter));
}

QString Locked(int column) {
    return QCoreApplication::translate("SpokenGame", "column %1 is locked.").arg(column);
}

QString Hint(char letter, int column, int hintsLeft) {
    //: %1 is the letter the hint placed, %2 its column, %3 the hints left ("4 hints").
    return QCoreApplication::translate("SpokenGame", "Hint: %1 in column %2, locked. %3 left.")
        .arg(Char(letter))
        .arg(column)
        .arg(Plural(hintsLeft, "1 hint", QT_TRANSLATE_N_NOOP("SpokenGame", "%n hints")));
}

QString NoHintsLeft() {
    return QCoreApplication::translate("SpokenGame", "No hints left.");
}

QString Solved(const QByteArray& phrase, int points, int score, bool timed, bool newRecord) {
    //: %1 is the phrase, %2 the points it scored ("10 points").
    QString text =
        QCoreApplication::translate("SpokenGame", "Solved: %1. %2.")
            .arg(PhraseText(phrase),
                 Plural(points, "1 point", QT_TRANSLATE_N_NOOP("SpokenGame", "%n points")));
    // Untimed play says no score; the record news follows, and the key to press always comes last.
    if (timed)
        text += u' ' + QCoreApplication::translate("SpokenGame", "Score %1.").arg(score);
    if (newRecord)
        text += u' ' + QCoreApplication::translate("SpokenGame", "New record.");
    return text + u' ' +
           QCoreApplication::translate("SpokenGame", "Press Enter for the next phrase.");
}

QString RoundOver(bool timeUp, const QByteArray& phrase, int score, bool timed, bool newRecord) {
    // A round that ends before time is up says "Round over."; the phrase follows in every case.
    QString text = timeUp ? QCoreApplication::translate("SpokenGame", "Time is up.")
                          : QCoreApplication::translate("SpokenGame", "Round over.");
    //: %1 is the phrase.
    text +=
        u' ' +
        QCoreApplication::translate("SpokenGame", "The phrase was: %1.").arg(PhraseText(phrase));
    if (timed)
        text += u' ' + QCoreApplication::translate("SpokenGame", "Score %1.").arg(score);
    if (newRecord)
        text += u' ' + QCoreApplication::translate("SpokenGame", "New record.");
    return text + u' ' + QCoreApplication::translate("SpokenGame", "Press Enter to play again.");
}

// The checks run from the nearest threshold outwards, so a late tick that jumps from 65 to 8 says
// only "10 seconds left."; going from 61 to 59 says "One minute left."; otherwise the result is
// empty.
QString TimeWarning(int previousLeft, int secondsLeft) {
    if (secondsLeft <= 10 && previousLeft > 10)
        return QCoreApplication::translate("SpokenGame", "10 seconds left.");
    if (secondsLeft <= 30 && previousLeft > 30)
        return QCoreApplication::translate("SpokenGame", "30 seconds left.");
    if (secondsLeft <= 60 && previousLeft > 60)
        return QCoreApplication::translate("SpokenGame", "One minute left.");
    return {};
}

QString IdleKeys(bool canStart) {
    return canStart ? QCoreApplication::translate("SpokenGame",
                                                  "Press Enter to start a round, F1 for help.")
                    : QCoreApplication::translate("SpokenGame", "No phrases to play. F1 for help.");
}

// Any timeLimit of 0 or less means untimed play, whatever secondsLeft holds.
QString TimeLeft(int timeLimit, int secondsLeft) {
    if (timeLimit <= 0)
        return QCoreApplication::translate("SpokenGame", "No time limit.");
    // 125 seconds gives minutes 2 and seconds 5, hence "2 minutes 5 seconds left."; 120 drops the
    // seconds and 45 drops the minutes.
    const int minutes = secondsLeft / 60;
    const int seconds = secondsLeft % 60;
    const char* secondsText = QT_TRANSLATE_N_NOOP("SpokenGame", "%n seconds");
    const char* minutesText = QT_TRANSLATE_N_NOOP("SpokenGame", "%n minutes");
    //: %1 is a time ("2 minutes", "30 seconds") or a number of hints ("4 hints").
    const QString left = QCoreApplication::translate("SpokenGame", "%1 left.");
    if (minutes == 0)
        return left.arg(Plural(seconds, "1 second", secondsText));
    if (seconds == 0)
        return left.arg(Plural(minutes, "1 minute", minutesText));
    //: %1 is the minutes ("2 minutes"), %2 the seconds ("5 seconds").
    return QCoreApplication::translate("SpokenGame", "%1 %2 left.")
        .arg(Plural(minutes, "1 minute", minutesText), Plural(seconds, "1 second", secondsText));
}

QString HintsLeft(int hints) {
    return QCoreApplication::translate("SpokenGame", "%1 left.")
        .arg(Plural(hints, "1 hint", QT_TRANSLATE_N_NOOP("SpokenGame", "%n hints")));
}

QString ScoreAndRecord(int timeLimit, int score, int record, const QString& holder) {
    // Untimed play ignores record and holder, as no record exists there.
    if (timeLimit <= 0)
        return QCoreApplication::translate("SpokenGame",
                                           "Score %1. No records without a time limit.")
            .arg(score);
    //: %1 is the score, %2 the record score, %3 the record holder's initials.
    return QCoreApplication::translate("SpokenGame", "Score %1. Record %2, held by %3.")
        .arg(score)
        .arg(record)
        .arg(holder);
}

QString AnswerSoFar(const QByteArray& answerRow) {
    QString spelled;
    for (const char c : answerRow) {
        // The separator goes before every item but the first; blanks in the row are said as
        // "blank".
        if (!spelled.isEmpty())
            spelled += QCoreApplication::translate("SpokenGame", ", ");
        spelled += CharacterName(c);
    }
    //: %1 is the answer row spelled letter by letter.
    return QCoreApplication::translate("SpokenGame", "Answer row: %1.").arg(spelled);
}

// Only the letter at answerIndex is marked; an index outside the column marks none.
QString ColumnLetters(int column, const QByteArray& letters, int answerIndex) {
    QString list;
    for (int i = 0; i < letters.size(); ++i) {
        if (i > 0)
            list += QCoreApplication::translate("SpokenGame", ", ");
        //: %1 is the letter that stands in the answer row.
        list += i == answerIndex ? QCoreApplication::translate("SpokenGame", "%1 in the answer row")
                                       .arg(CharacterName(letters.at(i)))
                                 : CharacterName(letters.at(i));
    }
    //: %1 is the column's number, %2 its letters, from the top ("b, q in the answer row, x").
    return QCoreApplication::translate("SpokenGame", "column %1: %2.")
        .arg(QString::number(column), list);
}

} // namespace SpokenGame
