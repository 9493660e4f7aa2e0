#pragma once

#include "AccessibleLeaf.h"
#include "AccessibleSceneSource.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

// The letter board as a screen reader sees it: a table of rows and columns whose cells carry
// their letter, with the answer row named as such and the cell the player's next letter goes
// to as the focus. It holds no state of its own; it asks the window's scene source.
class AccessibleBoard : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    AccessibleBoard(QWidget* window, std::shared_ptr<AccessibleSceneSource* const> source);
    ~AccessibleBoard() override;

    // The cell interface for a row and column counted from 1 (null outside the board).
    QAccessibleInterface* Cell(int row, int column) const;
    // The cell the player's letters go to now, or null while no round runs.
    QAccessibleInterface* CurrentCell() const;
    // Forgets every cell interface: the board has a new shape or new letters.
    void ForgetCells();

    AccessibleSceneSource* Source() const { return *source_; }
    QWidget* Window() const { return window_; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface; rows and columns count from 0 here, as Qt's tables do.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::shared_ptr<AccessibleSceneSource* const> source_;
    mutable QHash<int, QAccessible::Id> cells_; // key: (row - 1) * 1000 + column - 1
};

// One letter of the board.
class AccessibleBoardCell : public AccessibleLeaf, public QAccessibleTableCellInterface {
public:
    AccessibleBoardCell(AccessibleBoard* board, int row, int column)
        : board_(board), row_(row), column_(column) {}

    // QAccessibleInterface
    bool isValid() const override;
    QWindow* window() const override { return board_->window(); }
    QAccessibleInterface* parent() const override { return board_; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return board_; }

    int Row() const { return row_; }
    int Column() const { return column_; }

private:
    AccessibleBoard* board_;
    int row_;
    int column_;
};
