#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

// How one letter cell of the board looks. The window hands in what it knows about the cell;
// nothing here reads game state.
struct CellState {
    bool StartEnabled = false; // no round in progress and phrases available
    bool IsAnswerRow = false;
    char Letter = ' ';          // this cell's candidate
    char PhraseLetter = ' ';    // the phrase's character in this column
    char AnswerRowLetter = ' '; // the answer row's candidate in this column
    char ColumnMark = ' ';      // '*' once the answer-row column is settled
};

namespace CellColours {
inline const QColor Yellow{255, 255, 0};
inline const QColor Aqua{0, 255, 255};
inline const QColor White{255, 255, 255};
inline const QColor Outline{0, 0, 0};
} // namespace CellColours

// The fill colour of a cell. Between rounds the correct letters light up yellow: in the answer
// row where the player placed them, otherwise in every row that holds them.
QColor CellFillColour(const CellState& cell);

// Draws one cell: a filled rectangle with its own one-pixel black outline and the letter
// centred on the fill colour, in the board font and text colour.
void PaintCellOn(QPainter& painter, const QRect& cell, const QColor& fill, const QString& letter,
                 const QFont& font, const QColor& textColour);
