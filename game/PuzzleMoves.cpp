// The player's side of the puzzle: moves, hints and the current column.
#include "Puzzle.h"

#include "Scoring.h"

#include <algorithm>

// The hint branch runs only when unsolved and the column is not settled; otherwise the call is
// treated as a move, which a settled column refuses. With no hints left a hint fails and nothing
// changes.
Puzzle::ChooseOutcome Puzzle::ChooseLetter(int column, int row, bool useHint) {
    ChooseOutcome outcome;
    if (column < 1 || column > ColumnCount())
        return outcome;
    const qsizetype at = column - 1;
    if (useHint && !IsSolved() && columnMarks_[at] != Settled) {
        if (hintsLeft_ <= 0)
            return outcome;
        // A hint on a column without a letter costs nothing and changes nothing.
        if (IsLetter(phrase_[at])) {
            columnMarks_[at] = Settled;
            SetHintsLeft(hintsLeft_ - 1);
            outcome.HintSpent = true;
            phraseValue_ -= Scoring::HintCost(level_);
            // row becomes the row the letter came from, so that cell is the one repainted.
            row = MoveCorrectLetter(column);
        }
    } else {
        if (columnMarks_[at] == Settled)
            return outcome;
        if (row < 1 || row > rowCount_)
            return outcome;
        // Swapping equal letters would change nothing, so it does not count as a move.
        if (rows_[row][at] == rows_[answerRow_][at])
            return outcome;
        SwapLetters(row, answerRow_, column);
    }
    outcome.Acted = true;
    outcome.RepaintRow = (row >= 1 && row <= rowCount_) ? row : 0;
    if (!IsSolved())
        return outcome;

    for (int c = 1; c <= ColumnCount(); ++c) {
        // The hinted column was settled above but is listed anyway so its answer cell is
        // repainted.
        if (columnMarks_[c - 1] != Settled || (useHint && c == column)) {
            columnMarks_[c - 1] = Settled;
            outcome.SettledColumns.append(c);
        }
    }
    outcome.Solved = true;
    outcome.Points = phraseValue_;
    phraseValue_ = 0;
    return outcome;
}

bool Puzzle::AdvanceColumn() {
    const int length = ColumnCount();
    for (int c = std::max(currentColumn_ + 1, 1); c <= length; ++c) {
        if (IsLetterColumn(c)) {
            currentColumn_ = c;
            return true;
        }
    }
    // The wrap-around scan includes the current column, so a sole letter column returns true
    // unchanged. Example: length 5, current 4, letter columns 2 and 4: column 5 fails, then 2 is
    // chosen.
    for (int c = 1; c <= std::min(currentColumn_, length); ++c) {
        if (IsLetterColumn(c)) {
            currentColumn_ = c;
            return true;
        }
    }
    return false;
}

bool Puzzle::RetreatColumn() {
    const int length = ColumnCount();
    for (int c = std::min(currentColumn_ - 1, length); c >= 1; --c) {
        if (IsLetterColumn(c)) {
            currentColumn_ = c;
            return true;
        }
    }
    for (int c = length; c >= std::max(currentColumn_, 1); --c) {
        if (IsLetterColumn(c)) {
            currentColumn_ = c;
            return true;
        }
    }
    return false;
}

// Case-insensitive; asking for a non-letter always returns 0.
int Puzzle::RowWithLetter(int column, char letter) const {
    const char wanted = FoldUpper(letter);
    if (wanted < 'A' || wanted > 'Z' || column < 1 || column > ColumnCount())
        return 0;
    for (int r = 1; r <= rowCount_; ++r)
        if (FoldUpper(rows_[r][column - 1]) == wanted)
            return r;
    return 0;
}
