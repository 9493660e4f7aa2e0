// Keys, clicks and the draggable column marker of the main window.
#include "FormVexlet.h"

#include "KelButton.h"
#include "PictureCaptions.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The board's hit test divides toward zero: a click just left of or above the board still
// counts for column 1 or row 1.
int DivTrunc(int a, int b) {
    // A zero cell size gives 0 instead of dividing by zero, so every click then counts for column
    // or row 1.
    return b == 0 ? 0 : a / b;
}

} // namespace

// Each column change goes puzzle first, then the marker, then the spoken position, so PlaceCursor
// and TellPosition both read the column just set.
void TFormVexlet::SetCurrentColumn(int column) {
    puzzle_.SetCurrentColumn(column);
    PlaceCursor();
    TellPosition();
}

void TFormVexlet::AdvanceColumn() {
    puzzle_.AdvanceColumn();
    PlaceCursor();
    TellPosition();
}

void TFormVexlet::RetreatColumn() {
    puzzle_.RetreatColumn();
    PlaceCursor();
    TellPosition();
}

// A choice that did nothing is only told. Otherwise the hints clock is refreshed if a hint was
// spent, the cell the letter left is repainted, and then either the one answer cell or, once
// solved, every settled column of the answer row.
void TFormVexlet::ChooseLetter(int column, int row, bool useHint) {
    const Puzzle::ChooseOutcome outcome = puzzle_.ChooseLetter(column, row, useHint);
    if (!outcome.Acted) {
        TellNoMove(column, useHint);
        return;
    }
    if (outcome.HintSpent)
        SetHintsLeft(puzzle_.HintsLeft());
    if (!outcome.Solved)
        TellMove(column, outcome, false);
    const QRect board = layout_.BoardRect;
    // RepaintRow outside 1..RowCount means no other cell changed.
    if (outcome.RepaintRow >= 1 && outcome.RepaintRow <= puzzle_.RowCount())
        PaintCell(board, outcome.RepaintRow, column);
    if (!outcome.Solved) {
        PaintCell(board, puzzle_.AnswerRow(), column);
        return;
    }
    for (int settled : outcome.SettledColumns)
        PaintCell(board, puzzle_.AnswerRow(), settled);
    SetScore(score_ + outcome.Points);
    // The shown record is read before and after CheckRecord: if the two differ, this solve set a
    // new record, and TellMove announces it.
    const std::optional<int> record = records_.ShownRecord(puzzle_.Level(), timeLimit_);
    CheckRecord();
    TellMove(column, outcome, record != records_.ShownRecord(puzzle_.Level(), timeLimit_));
    roundClock_.SetPaused(true); // the clock waits for the next phrase
}

// The version label is refreshed first because a key may have changed Caps Lock. A key that
// TellOnKey answers goes no further.
void TFormVexlet::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
    UpdateVersionLabel();
    if (TellOnKey(key, shift))
        return;
    // Tested only after the switch, so arrows, Enter, Escape, F1 and the hint keys work even with
    // Alt or Ctrl held.
    const bool command = shift & (Qt::AltModifier | Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        RetreatColumn();
        return;
    case Qt::Key_Right:
        AdvanceColumn();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter starts a round when it can. Otherwise it moves to the next phrase, but only once
        // the current one is solved.
        if (cmdStartRound->Enabled())
            StartButtonClick();
        else if (cmdSkipPhrase->Enabled() && puzzle_.IsSolved())
            SkipButtonClick();
        return;
    case Qt::Key_Escape:
        if (cmdExitRound->Enabled())
            ExitButtonClick();
        return;
    case Qt::Key_F1:
        HelpButtonClick();
        return;
    case Qt::Key_Equal:
    case Qt::Key_Plus: // the same key with Shift on a US layout
        // Keypad plus is ignored entirely. Row 0 with the hint flag lets the puzzle pick the
        // letter for the current column, and the marker then moves on.
        if ((key == Qt::Key_Equal || !(shift & Qt::KeypadModifier)) && cmdUseHint->Enabled()) {
            ChooseLetter(puzzle_.CurrentColumn(), 0, true);
            AdvanceColumn();
        } else if (key == Qt::Key_Equal || !(shift & Qt::KeypadModifier)) {
            TellNoHint();
        }
        return;
    default:
        break;
    }
    if (command) {
        // The letter underlined on a button's face in the player's language (S, N, E, U, O, H
        // in English); a letter no button has does nothing.
        const char* image = PictureCaptions::ImageForAccessKey(key);
        struct Shortcut {
            TKelButton* Button;
            void (TFormVexlet::*Handler)();
        };
        const Shortcut shortcuts[] = {
            {cmdExitRound, &TFormVexlet::ExitButtonClick},
            {cmdHelp, &TFormVexlet::HelpButtonClick},
            {cmdSkipPhrase, &TFormVexlet::SkipButtonClick},
            {cmdOptions, &TFormVexlet::OptionsButtonClick},
            {cmdStartRound, &TFormVexlet::StartButtonClick},
            {cmdUseHint, &TFormVexlet::UseHintButtonClick},
        };
        // ImageForAccessKey gives null for a letter no button has. A button that is disabled
        // ignores its letter.
        for (const Shortcut& s : shortcuts)
            if (image && s.Button->ImageName() == image && s.Button->Enabled())
                (this->*s.Handler)();
        return;
    }
    if (key < Qt::Key_A || key > Qt::Key_Z)
        return;
    // For example, Key_C gives 'C'.
    const char letter = static_cast<char>('A' + (key - Qt::Key_A));
    if (!RoundInProgress())
        return;
    const int row = puzzle_.RowWithLetter(puzzle_.CurrentColumn(), letter);
    TellKeyFound(letter, row);
    // Row 0 means the current column has no such letter.
    if (row == 0)
        return;
    // A letter already in the answer row is not chosen again, but the marker still moves on.
    if (row != puzzle_.AnswerRow())
        ChooseLetter(puzzle_.CurrentColumn(), row, false);
    AdvanceColumn();
}

void TFormVexlet::FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    // Hit tests run in this order: title, player plaque, record plaque (only with a time limit),
    // then the board, which is live only during a round.
    if (ImageRect(TitleImage, layout_.TitlePos).contains(x, y)) {
        if (services_.ShowAbout)
            services_.ShowAbout(this);
        return;
    }
    if (ImageRect(PlayerPlaque, layout_.PlayerPlaquePos).contains(x, y)) {
        AskPlayerInitials();
        return;
    }
    if (timeLimit_ > 0 && ImageRect(RecordPlaque, layout_.RecordPlaquePos).contains(x, y)) {
        OfferClearRecord();
        return;
    }
    if (!RoundInProgress())
        return;
    const QRect& board = layout_.BoardRect;
    // With the board's left at 100 and cells 30 wide, x=165 gives 65/30=2, plus 1, so column 3. A
    // click at x=95 gives 0, plus 1, so column 1.
    const int c = DivTrunc(x - board.left(), layout_.CellWidth) + 1;
    const int r = DivTrunc(y - board.top(), layout_.CellHeight) + 1;
    if (c < 1 || c > puzzle_.ColumnCount())
        return;
    if (r >= 1 && r <= puzzle_.RowCount()) {
        ChooseLetter(c, r, button == Qt::RightButton);
        // Clicking the answer row leaves the marker on column c. Clicking any other row moves it
        // past c.
        puzzle_.SetCurrentColumn(r == puzzle_.AnswerRow() ? c - 1 : c);
        AdvanceColumn();
    } else if (r > puzzle_.RowCount() && HintsClockTop() > y) {
        puzzle_.SetCurrentColumn(c - 1);
        AdvanceColumn();
    }
}

void TFormVexlet::FormMouseMove(Qt::KeyboardModifiers, int x, int y) {
    const QRect& board = layout_.BoardRect;
    const QRect play(board.left(), board.top(), board.width(), HintsClockTop() - board.top());
    // Shows the hand over exactly the areas FormMouseDown reacts to. The play area reaches down to
    // the top of the hints clock.
    const bool hot =
        (RoundInProgress() && play.contains(x, y)) ||
        ImageRect(TitleImage, layout_.TitlePos).contains(x, y) ||
        ImageRect(PlayerPlaque, layout_.PlayerPlaquePos).contains(x, y) ||
        (timeLimit_ > 0 && ImageRect(RecordPlaque, layout_.RecordPlaquePos).contains(x, y));
    if (hot)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

int TFormVexlet::HintsClockTop() const {
    return layout_.HintsClockPos.y();
}

int TFormVexlet::ClampToBoard(int windowX) const {
    // The marker follows the pointer only inside the board.
    const QRect& board = layout_.BoardRect;
    // With the board's left at 100 and width 300, x is kept within 100..399.
    return std::clamp(windowX, board.left(), board.left() + board.width() - 1);
}

void TFormVexlet::CursorDrag(int windowX) {
    // Centres the marker on the pointer and leaves its height unchanged.
    imgCursor->move(ClampToBoard(windowX) - imgCursor->width() / 2, imgCursor->y());
}

// Takes over every mouse event on the marker and turns it into a drag along the board. Other
// widgets' events pass through untouched.
bool TFormVexlet::eventFilter(QObject* watched, QEvent* event) {
    if (watched != imgCursor)
        return QWidget::eventFilter(watched, event);
    auto windowX = [this](QEvent* e) {
        // The event's x is relative to the marker, so adding the marker's x gives window
        // coordinates.
        return imgCursor->x() + static_cast<QMouseEvent*>(e)->position().toPoint().x();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a quick double click
        CursorDragging = true;
        CursorDrag(windowX(event));
        return true;
    case QEvent::MouseMove:
        if (CursorDragging)
            CursorDrag(windowX(event));
        return true;
    case QEvent::MouseButtonRelease:
        if (CursorDragging) {
            const int x = ClampToBoard(windowX(event));
            // Same division as FormMouseDown but without the +1, because AdvanceColumn does the
            // stepping onto the column under the drop.
            puzzle_.SetCurrentColumn(DivTrunc(x - layout_.BoardRect.left(), layout_.CellWidth));
            AdvanceColumn();
            CursorDragging = false;
        }
        return true;
    case QEvent::Hide:
        // The round ended under a drag: the release will never reach the marker.
        CursorDragging = false;
        // Passed on so the hide still takes its usual course.
        return QWidget::eventFilter(watched, event);
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TFormVexlet::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key(), event->modifiers());
}

void TFormVexlet::mousePressEvent(QMouseEvent* event) {
    // Only left and right clicks reach the board; a right click spends a hint on the chosen cell.
    Qt::MouseButton button = event->button();
    if (button == Qt::MiddleButton)
        button = Qt::LeftButton; // the middle button acts like the left one
    else if (button != Qt::LeftButton && button != Qt::RightButton)
        return; // side buttons are not the board's
    const QPoint p = event->position().toPoint();
    FormMouseDown(button, event->modifiers(), p.x(), p.y());
}

void TFormVexlet::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    FormMouseMove(event->modifiers(), p.x(), p.y());
}
