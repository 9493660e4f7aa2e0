/*
 * Exposes the letter board to Qt accessibility as a table whose cell interfaces are created on
 * first request, registered with QAccessible and cached by position in cells_. Every size, letter
 * and rectangle is read on demand from the scene source behind the shared pointer, so the board
 * and its cells turn invalid once the window or the source pointer is gone. Cell counts rows and
 * columns from 1, while the QAccessibleTableInterface methods count from 0 and add 1 before
 * calling it. ForgetCells deletes every cached cell and runs on any table model change and in the
 * destructor.
 */
#include "AccessibleBoard.h"

#include <QCoreApplication>
#include <QWindow>

#include <utility>

namespace {

// Row multiplier in the cell key; Cell refuses columns above it, so two positions can never share
// a key.
constexpr int KeyStride = 1000; // more columns than any phrase has

// Packs a 1-based position into one int: row 2, column 3 gives 1 * 1000 + 2 = 1002.
int Key(int row, int column) {
    return (row - 1) * KeyStride + (column - 1);
}

// Moves a window-local rectangle to global screen coordinates, keeping its size; yields an empty
// rect when the window pointer is null.
QRect OnScreen(const QWidget* window, const QRect& r) {
    return window ? QRect(window->mapToGlobal(r.topLeft()), r.size()) : QRect();
}

// Spaces and the null character are read as the translated word "blank" rather than as nothing.
QString LetterName(QChar letter) {
    return letter.isSpace() || letter.isNull()
               ? QCoreApplication::translate("AccessibleBoard", "blank")
               : QString(letter);
}

} // namespace

AccessibleBoard::AccessibleBoard(QWidget* window,
                                 std::shared_ptr<AccessibleSceneSource* const> source)
    : window_(window), source_(std::move(source)) {}

AccessibleBoard::~AccessibleBoard() {
    ForgetCells();
}

void AccessibleBoard::ForgetCells() {
    // Empties cells_ before deleting, so the next Cell call builds and registers fresh interfaces.
    const QHash<int, QAccessible::Id> cells = std::exchange(cells_, {});
    for (const QAccessible::Id id : cells)
        QAccessible::deleteAccessibleInterface(id);
}

// Every kind of model change drops all cells, because their letters and positions may no longer
// match the source.
void AccessibleBoard::modelChange(QAccessibleTableModelChangeEvent*) {
    ForgetCells();
}

bool AccessibleBoard::isValid() const {
    return window_ && Source();
}

QWindow* AccessibleBoard::window() const {
    return window_ ? window_->window()->windowHandle() : nullptr;
}

// Returns the cached interface for a position or creates and registers one; cells_ is mutable
// because this runs inside const accessors.
QAccessibleInterface* AccessibleBoard::Cell(int row, int column) const {
    if (!isValid() || row < 1 || column < 1 || row > Source()->BoardRows() ||
        column > Source()->BoardColumns() || column > KeyStride)
        return nullptr;
    const int key = Key(row, column);
    if (const auto found = cells_.constFind(key); found != cells_.cend())
        return QAccessible::accessibleInterface(*found);
    // The cell holds a non-const board pointer for its parent and table accessors.
    auto* cell = new AccessibleBoardCell(const_cast<AccessibleBoard*>(this), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// The current column always lies on the answer row; a column of 0 or less means no cell takes
// letters now.
QAccessibleInterface* AccessibleBoard::CurrentCell() const {
    if (!isValid())
        return nullptr;
    const int column = Source()->BoardCurrentColumn();
    return column > 0 ? Cell(Source()->BoardAnswerRow(), column) : nullptr;
}

QAccessibleInterface* AccessibleBoard::focusChild() const {
    return nullptr; // the focus is the window's cursor, beside the board
}

// Tests each cell row by row and returns the first whose global rectangle holds the point, so the
// cost grows with rows times columns.
QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
    for (int r = 1; r <= rowCount(); ++r)
        for (int c = 1; c <= columnCount(); ++c)
            if (OnScreen(window_, Source()->BoardCellRect(r, c)).contains(x, y))
                return Cell(r, c);
    return nullptr;
}

QAccessibleInterface* AccessibleBoard::parent() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

// Maps a 0-based index row by row: with 5 columns, index 7 is row 7 / 5 + 1 = 2, column 7 % 5 + 1
// = 3.
QAccessibleInterface* AccessibleBoard::child(int index) const {
    const int columns = columnCount();
    if (columns == 0 || index < 0 || index >= childCount())
        return nullptr;
    return Cell(index / columns + 1, index % columns + 1);
}

int AccessibleBoard::childCount() const {
    return rowCount() * columnCount();
}

// Accepts only a Cell whose parent is this board, which is what the static_cast to
// AccessibleBoardCell relies on.
int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->parent() != this || child->role() != QAccessible::Cell)
        return -1;
    const auto* cell = static_cast<const AccessibleBoardCell*>(child);
    // Inverse of child: row 2, column 3 with 5 columns gives 1 * 5 + 2 = 7.
    return (cell->Row() - 1) * columnCount() + cell->Column() - 1;
}

QString AccessibleBoard::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("AccessibleBoard", "Board");
    case QAccessible::Description:
        //: %1 and %2 are numbers of rows and columns, %3 the number of the answer row.
        return QCoreApplication::translate("AccessibleBoard",
                                           "%1 rows of %2 columns; row %3 is the answer row")
            .arg(rowCount())
            .arg(columnCount())
            .arg(Source()->BoardAnswerRow());
    default:
        return {};
    }
}

// Unites the first and last cells, taking the other cells to lie between them.
QRect AccessibleBoard::rect() const {
    if (!isValid() || childCount() == 0)
        return {};
    const QRect board =
        Source()->BoardCellRect(1, 1).united(Source()->BoardCellRect(rowCount(), columnCount()));
    return OnScreen(window_, board);
}

QAccessible::State AccessibleBoard::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.readOnly = true;
    s.invisible = !window_->isVisible();
    return s;
}

void* AccessibleBoard::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
}

// Qt passes 0-based positions; Cell expects them from 1.
QAccessibleInterface* AccessibleBoard::cellAt(int row, int column) const {
    return Cell(row + 1, column + 1);
}

QString AccessibleBoard::columnDescription(int column) const {
    return QCoreApplication::translate("AccessibleBoard", "Column %1").arg(column + 1);
}

QString AccessibleBoard::rowDescription(int row) const {
    // The answer row from the source counts from 1, hence row + 1.
    if (isValid() && row + 1 == Source()->BoardAnswerRow())
        return QCoreApplication::translate("AccessibleBoard", "Answer row");
    return QCoreApplication::translate("AccessibleBoard", "Row %1").arg(row + 1);
}

int AccessibleBoard::columnCount() const {
    return isValid() ? Source()->BoardColumns() : 0;
}

int AccessibleBoard::rowCount() const {
    return isValid() ? Source()->BoardRows() : 0;
}

// Only upper bounds are checked, since Cell never creates a cell below 1; after the board shrinks,
// outlying cells stay invalid until ForgetCells deletes them.
bool AccessibleBoardCell::isValid() const {
    return board_->isValid() && row_ <= board_->rowCount() && column_ <= board_->columnCount();
}

QString AccessibleBoardCell::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    AccessibleSceneSource& source = *board_->Source();
    switch (t) {
    case QAccessible::Name:
        return LetterName(source.BoardLetter(row_, column_));
    case QAccessible::Description:
        return row_ == source.BoardAnswerRow()
                   ? QCoreApplication::translate("AccessibleBoard", "answer row")
                   : QString();
    default:
        return {};
    }
}

QRect AccessibleBoardCell::rect() const {
    return isValid() ? OnScreen(board_->Window(), board_->Source()->BoardCellRect(row_, column_))
                     : QRect();
}

QAccessible::State AccessibleBoardCell::state() const {
    if (!isValid()) {
        QAccessible::State s;
        s.invalid = true;
        return s;
    }
    return board_->state(); // a cell shows as the board does
}

void* AccessibleBoardCell::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}
