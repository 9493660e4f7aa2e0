// Keys that tell a player without sight what the screen shows, without changing the game, and
// the key that asks for the player's initials. None of them is one of the game's own keys, and
// none is taken by the screen reader (its keys go with its own modifier or the keypad).
#include "FormVexlet.h"

#include "KelButton.h"
#include "SpokenGame.h"

bool TFormVexlet::TellOnKey(int key, Qt::KeyboardModifiers shift) {
    // Keys typed faster than the event loop turns still get a sentence each.
    if (spoken_.Pending())
        FlushNews();
    if (shift & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const int column = puzzle_.CurrentColumn();
    const int answer = puzzle_.AnswerRow();
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Walks through the current column's letters; nothing moves.
        if (!RoundInProgress() || column < 1 || column > puzzle_.ColumnCount())
            return true;
        const int rows = puzzle_.RowCount();
        if (readRow_ == 0)
            readRow_ = key == Qt::Key_Down ? 1 : rows;
        else
            readRow_ = key == Qt::Key_Down ? readRow_ % rows + 1 : (readRow_ + rows - 2) % rows + 1;
        const QString letter = SpokenGame::CharacterName(puzzle_.Row(readRow_).at(column - 1));
        //: Read when the player walks a column: row number, number of rows, the letter there.
        const QString text =
            readRow_ == answer ? tr("row %1 of %2, %3, answer row.") : tr("row %1 of %2, %3.");
        Tell(text.arg(readRow_).arg(rows).arg(letter));
        return true;
    }
    case Qt::Key_F2:
        Tell(SpokenGame::AnswerSoFar(puzzle_.Row(answer)));
        return true;
    case Qt::Key_F3:
        Tell(SpokenGame::TimeLeft(timeLimit_, RoundInProgress() ? secondsLeftTold_ : timeAllowed_));
        return true;
    case Qt::Key_F4:
        Tell(SpokenGame::HintsLeft(puzzle_.HintsLeft()));
        return true;
    case Qt::Key_F5: {
        const std::optional<int> record = records_.ShownRecord(puzzle_.Level(), timeLimit_);
        Tell(SpokenGame::ScoreAndRecord(timeLimit_, score_, record.value_or(0),
                                        RecordTable::HasRecord(puzzle_.Level(), timeLimit_)
                                            ? records_.Holder(puzzle_.Level(), timeLimit_)
                                            : QString()));
        return true;
    }
    case Qt::Key_F6:
        Tell(RoundInProgress() ? CursorText() + QLatin1Char('.')
                               : CursorText() + QStringLiteral(". ") +
                                     SpokenGame::IdleKeys(cmdStartRound->Enabled()));
        return true;
    case Qt::Key_F7:
        AskPlayerInitials();
        return true;
    default:
        return false;
    }
}
