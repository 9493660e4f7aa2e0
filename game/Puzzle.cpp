/*
 * Builds and runs the puzzle grid. SetLevel fixes the row count, answer row and hint allowance and
 * shows the start prompt; NextPhrase walks a shuffled phrase list, skipping phrases without
 * letters or too long, and calls GeneratePuzzle. That puts the phrase in row 1, fills the other
 * rows with decoy letters, scrambles each column until the answer row differs from the phrase,
 * then brings the phrase's character into the answer row for each settled column.
 */
#include "Puzzle.h"

#include "Scoring.h"

#include "platform/CodePage.h"
#include "platform/RandomSource.h"

#include <QCoreApplication>

#include <utility>

//: Shown in the board's letter cells before a round: one cell per character, Windows-1252
//: characters only. "Start round" is the caption of the button.
const QByteArray Puzzle::StartPrompt =
    QByteArray(QT_TRANSLATE_NOOP("Puzzle", "Click \"Start round\" to begin"));

const QString Puzzle::NoPlayablePhraseMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "Puzzle", "None of the phrases in this phrasebook contains a letter, so there is "
              "nothing to play. Add a phrase with letters to it, or choose another "
              "phrasebook, in Options."));

const QString Puzzle::NoFittingPhraseMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "Puzzle", "Every phrase with letters in this phrasebook is too long to be read on this "
              "screen, so there is nothing to play. Add a shorter phrase to it, or choose "
              "another phrasebook, in Options."));

namespace {
const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int AlphabetSize = 26;
} // namespace

Puzzle::Puzzle(RandomSource& random) : random_(random) {}

bool Puzzle::HasLetter(const QString& phrase) {
    // Only ASCII letters count, and the code page keeps ASCII as it is, so the Unicode text
    // answers the question without converting it.
    for (QChar ch : phrase) {
        const char16_t u = ch.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            return true;
    }
    return false;
}

// A bound of 0 or below means none; with a bound of 40, a 41-character phrase is passed over.
bool Puzzle::FitsScreen(const QString& phrase) const {
    return longestPhrase_ <= 0 || phrase.size() <= longestPhrase_;
}

bool Puzzle::IsPlayable(const QString& phrase) const {
    // The length first: a huge line is refused without looking at its characters.
    return FitsScreen(phrase) && HasLetter(phrase);
}

bool Puzzle::HasPlayablePhrase() const {
    for (const QString& phrase : phraseList_)
        if (IsPlayable(phrase))
            return true;
    return false;
}

// Meant for when nothing is playable: a phrase with a letter can then only have failed the length
// test, so the too-long message is chosen.
QString Puzzle::NoPlayablePhraseText() const {
    for (const QString& phrase : phraseList_)
        if (HasLetter(phrase))
            return QCoreApplication::translate("Puzzle",
                                               NoFittingPhraseMessage.toUtf8().constData());
    return QCoreApplication::translate("Puzzle", NoPlayablePhraseMessage.toUtf8().constData());
}

// Rows past RowCount() are returned too, empty after a build; other numbers get a static empty
// array so a reference can still be returned.
const QByteArray& Puzzle::Row(int row) const {
    static const QByteArray none;
    return (row >= 1 && row <= MaxRows) ? rows_[row] : none;
}

bool Puzzle::IsLetterColumn(int column) const {
    return column >= 1 && column <= ColumnCount() && IsLetter(phrase_[column - 1]);
}

// Level, row count and answer row must be set before NextPhrase, which builds the grid from them;
// its prompt path does not reset the hints.
void Puzzle::SetLevel(int level) {
    if (level < Scoring::MinLevel || level > Scoring::MaxLevel)
        level = Scoring::MinLevel;
    hintAllowance_ = Scoring::HintAllowance(level);
    SetHintsLeft(hintAllowance_);
    level_ = level;
    rowCount_ = Scoring::RowCount(level);
    answerRow_ = Scoring::AnswerRow(level);
    // From -1, NextPhrase shows the start prompt and leaves the index at 0, so the first phrase
    // starts a shuffled pass.
    phraseIndex_ = -1;
    NextPhrase();
}

bool Puzzle::NextPhrase() {
    bool playable = true;
    if (phraseIndex_ >= 0 && !HasPlayablePhrase()) {
        // Nothing can be scrambled into an unsolved grid: show the start prompt instead of
        // looking for ever.
        playable = false;
        phraseIndex_ = -1;
    }
    if (phraseIndex_ == -1) {
        SetPhrase(
            CodePage::FromUnicode(QCoreApplication::translate("Puzzle", StartPrompt.constData())),
            true);
    } else {
        // Phrases without a letter, or too long to read, are passed over; they still use up
        // their turn in the pass.
        for (;;) {
            // With three phrases, after the third the index is 3, wraps to 0 and the list is
            // reshuffled. HasPlayablePhrase has found a playable phrase, so a full pass reaches it
            // and the loop ends.
            if (phraseIndex_ >= phraseList_.size())
                phraseIndex_ = 0;
            if (phraseIndex_ == 0)
                ShufflePhrases();
            if (IsPlayable(phraseList_[phraseIndex_]))
                break;
            ++phraseIndex_;
        }
        SetHintsLeft(hintAllowance_);
        SetPhrase(CodePage::FromUnicode(phraseList_[phraseIndex_]), false);
    }
    // Only a real phrase is scrambled; the prompt's rows stay unscrambled.
    phraseValue_ = Scoring::StartingPhraseValue(level_);
    GeneratePuzzle(phraseIndex_ >= 0);
    currentColumn_ = 1;
    ++phraseIndex_;
    return playable;
}

// For the prompt every column is Settled, so GeneratePuzzle brings its whole text into the answer
// row.
void Puzzle::SetPhrase(const QByteArray& phrase, bool prompt) {
    phrase_ = phrase;
    if (prompt) {
        columnMarks_ = QByteArray(phrase_.size(), Settled);
        return;
    }
    columnMarks_ = QByteArray(phrase_.size(), NoLetter);
    for (qsizetype c = 0; c < phrase_.size(); ++c)
        if (IsLetter(phrase_[c]))
            columnMarks_[c] = Open;
}

void Puzzle::ShufflePhrases() {
    for (qsizetype i = phraseList_.size() - 1; i >= 1; --i) {
        const int j = random_.Random(int(i) + 1);
        phraseList_.swapItemsAt(i, j);
    }
}

void Puzzle::GeneratePuzzle(bool shuffle) {
    for (auto& row : rows_)
        row.clear();
    DrawDecoys();
    if (shuffle && !phrase_.isEmpty()) {
        // A phrase without a letter cannot be unsolved by any scramble; one pass is all it gets.
        bool canDiffer = false;
        for (char ch : phrase_)
            canDiffer = canDiffer || IsLetter(ch);
        // Redrawn until the answer row differs, so a round never starts solved.
        do {
            ScrambleColumns();
        } while (canDiffer && IsSolved());
    }
    for (int c = 1; c <= ColumnCount(); ++c)
        if (columnMarks_[c - 1] == Settled)
            MoveCorrectLetter(c);
}

// Each later row copies the phrase and replaces every letter with a capital unused, case-folded,
// by earlier rows of that column, keeping the phrase's case; so each row of a letter column
// differs and only row 1 holds the phrase's letter.
void Puzzle::DrawDecoys() {
    rows_[1] = phrase_;
    for (int r = 2; r <= rowCount_; ++r) {
        rows_[r] = phrase_;
        for (qsizetype p = 0; p < phrase_.size(); ++p) {
            const char ch = phrase_[p];
            const char upper = FoldUpper(ch);
            if (upper < 'A' || upper > 'Z')
                continue;
            bool taken[AlphabetSize] = {};
            for (int earlier = 1; earlier < r; ++earlier) {
                const char used = FoldUpper(rows_[earlier][p]);
                if (used >= 'A' && used <= 'Z')
                    taken[used - 'A'] = true;
            }
            // At most five of the 26 capitals are taken, so this ends.
            int pick;
            do {
                pick = random_.Random(AlphabetSize);
            } while (pick < 0 || pick >= AlphabetSize || taken[pick]);
            char drawn = Alphabet[pick];
            if (ch >= 'a' && ch <= 'z')
                drawn = char(drawn + 32);
            rows_[r][p] = drawn;
        }
    }
}

// A drawn row outside 1..RowCount() is ignored by the bounds check in SwapLetters.
void Puzzle::ScrambleColumns() {
    // An independent Fisher-Yates shuffle of each column across the rows.
    for (int c = 1; c <= ColumnCount(); ++c)
        for (int k = rowCount_; k >= 2; --k)
            SwapLetters(k, random_.Random(k) + 1, c);
}

// Takes the first match counting from the bottom row up and swaps it with the answer row; in a
// non-letter column every row matches, so the bottom row is returned.
int Puzzle::MoveCorrectLetter(int column) {
    if (column < 1 || column > ColumnCount())
        return 0;
    const char wanted = phrase_[column - 1];
    int found = 0;
    for (int r = rowCount_; r >= 1; --r) {
        if (rows_[r][column - 1] == wanted) {
            found = r;
            break;
        }
    }
    if (found > 0) {
        rows_[found][column - 1] = rows_[answerRow_][column - 1];
        rows_[answerRow_][column - 1] = wanted;
    }
    return found;
}

void Puzzle::SwapLetters(int rowA, int rowB, int column) {
    if (!InGrid(rowA, column) || !InGrid(rowB, column))
        return;
    std::swap(rows_[rowA][column - 1], rows_[rowB][column - 1]);
}

bool Puzzle::InGrid(int row, int column) const {
    return row >= 1 && row <= rowCount_ && column >= 1 && column <= ColumnCount();
}

// Both shape checks come before any write, so a wrong shape changes nothing. The phrase index
// stays as it was and no column is settled.
bool Puzzle::LoadGrid(const QByteArray& phrase, const QList<QByteArray>& rows) {
    if (rows.size() != rowCount_)
        return false;
    for (const QByteArray& row : rows)
        if (row.size() != phrase.size())
            return false;
    SetPhrase(phrase, false);
    for (auto& row : rows_)
        row.clear();
    for (int r = 1; r <= rowCount_; ++r)
        rows_[r] = rows[r - 1];
    phraseValue_ = Scoring::StartingPhraseValue(level_);
    SetHintsLeft(hintAllowance_);
    currentColumn_ = 1;
    return true;
}
