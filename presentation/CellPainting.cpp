#include "CellPainting.h"

#include <QFontMetrics>

QColor CellFillColour(const CellState& cell) {
    if (cell.StartEnabled && cell.Letter == cell.PhraseLetter &&
        (cell.IsAnswerRow || cell.AnswerRowLetter != cell.PhraseLetter))
        return CellColours::Yellow;
    if (!cell.IsAnswerRow)
        return CellColours::Aqua;
    if (cell.ColumnMark == '*')
        return CellColours::Yellow;
    return CellColours::White;
}

void PaintCellOn(QPainter& painter, const QRect& cell, const QColor& fill, const QString& letter,
                 const QFont& font, const QColor& textColour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(CellColours::Outline, 1));
    painter.setBrush(fill);
    // Outline on the cell's own edge pixels, fill inside them.
    painter.drawRect(cell.x(), cell.y(), cell.width() - 1, cell.height() - 1);

    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int cx = metrics.horizontalAdvance(letter);
    const int cy = metrics.height();
    const QRect text(cell.x() + (cell.width() - cx) / 2, cell.y() + (cell.height() - cy) / 2, cx,
                     cy);
    painter.setPen(textColour);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(fill);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, letter);
    painter.restore();
}
