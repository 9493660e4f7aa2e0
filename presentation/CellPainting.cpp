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
    // Outline on the cell's own edge pixels, fill inside them. Both are area fills of whole
    // logical pixels rather than stroked lines: a stroke straddles the pixel edge, so at a scale
    // factor above 1 it would leave half a line outside the cell and a gap at every joint, while
    // a fill covers exactly the device pixels of its logical pixels at any factor.
    painter.fillRect(cell, CellColours::Outline);
    painter.fillRect(cell.adjusted(1, 1, -1, -1), fill);

    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int cx = metrics.horizontalAdvance(letter);
    const int cy = metrics.height();
    const QRect text(cell.x() + (cell.width() - cx) / 2, cell.y() + (cell.height() - cy) / 2, cx,
                     cy);
    // The letter and its opaque background stay inside the outline, also where a fractional
    // scale factor rounds the text box onto the outline's device pixels.
    painter.setClipRect(cell.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    painter.setPen(textColour);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(fill);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, letter);
    painter.restore();
}
