#pragma once

#include <QByteArray>
#include <QString>

// The sentences a player without sight hears as the game goes on: short, the news first, the
// place on the board last. Plain text builders, so what is said can be checked without a
// window; phrases are the game's 8-bit text.
namespace SpokenGame {

// How a board character is said: the letter itself, "blank" for a space.
QString CharacterName(char c);
// The phrase as readable text.
QString PhraseText(const QByteArray& phrase);

// "column 6 of 21, n"
QString Position(int column, int columns, char letter);
// "New phrase: 13 letters in 3 words."
QString NewPhrase(const QByteArray& phrase);
// "a placed."
QString Placed(char letter);
// "a is already there." (the letter typed stands in the answer row)
QString AlreadyThere(char letter);
// "no q here."
QString NotHere(char letter);
// "column 6 is locked."
QString Locked(int column);
// "Hint: a in column 6, locked. 4 hints left."
QString Hint(char letter, int column, int hintsLeft);
// "No hints left."
QString NoHintsLeft();
// "Solved: big cat. 10 points. Score 30. New record. Press Enter for the next phrase."
QString Solved(const QByteArray& phrase, int points, int score, bool timed, bool newRecord);
// "Round over. The phrase was: big cat. Score 30." (or "Time is up." first)
QString RoundOver(bool timeUp, const QByteArray& phrase, int score, bool timed, bool newRecord);
// "One minute left.", "30 seconds left." or "10 seconds left." when the clock went from
// previousLeft down past one of them (a late tick may skip a second); else empty.
QString TimeWarning(int previousLeft, int secondsLeft);
// What to press on the idle board.
QString IdleKeys(bool canStart);

// The read-only reports.
QString TimeLeft(int timeLimit, int secondsLeft);
QString HintsLeft(int hints);
QString ScoreAndRecord(int timeLimit, int score, int record, const QString& holder);
QString AnswerSoFar(const QByteArray& answerRow);
// "column 3 of 7: letters b, q, x; answer row has b."
QString ColumnLetters(int column, const QByteArray& letters, int answerIndex);

} // namespace SpokenGame
