/*
 * Lays out and paints the font preview of the Options dialog. LayPreviewGrid derives cell size,
 * left start, cells per row and row tops from the box and the size of "W". PaintFontPreview
 * outlines every cell, fills the first full row white and the others aqua, and centres character k
 * of the translated sample in cell k of each row. TFontPreviewBox stores the font and repaints
 * with it.
 */
#include "FontPreview.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

PreviewGrid LayPreviewGrid(const QSize& box, const QSize& letterW) {
    PreviewGrid grid;
    grid.Cell = QSize(letterW.width() + 2, letterW.height() + 2);
    const int cw = grid.Cell.width();
    const int ch = grid.Cell.height();
    // Centre the cells that fit; the spare pixels are shared by a partial cell on each side,
    // unless the cells fit exactly (then the first one starts at the edge).
    const int spareX = (box.width() % cw) / 2;
    // Example: width 100, cell width 12: 100 % 12 = 4, spareX 2, Left -10, giving cells at -10, 2,
    // … 98, ten in all. A width of 96 gives Left 0 and eight cells.
    grid.Left = spareX == 0 ? 0 : spareX - cw;
    for (int x = grid.Left; x < box.width(); x += cw)
        ++grid.CellsPerRow;
    // Rows begin one cell above centre and r starts at -1, so the second row is the white one.
    // Height 50, cell 12: tops at -11, 1 (white), 13, 25, 37, 49.
    int r = -1;
    for (int y = (box.height() % ch) / 2 - ch; y < box.height(); y += ch, ++r)
        grid.Rows.push_back({y, r == 0});
    return grid;
}

QString PreviewCharacter(int k) {
    const QString sample =
        QCoreApplication::translate("TFontPreviewBox", PreviewSample.toUtf8().constData());
    if (k < 1 || k > sample.size())
        return {};
    return sample.mid(k - 1, 1);
}

void PaintFontPreview(QPainter& painter, const QSize& box, const QFont& font) {
    // save and restore hand the painter back with the caller's font, pen and brush.
    painter.save();
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const PreviewGrid grid =
        LayPreviewGrid(box, QSize(metrics.horizontalAdvance(QLatin1Char('W')), metrics.height()));
    const int cw = grid.Cell.width();
    const int ch = grid.Cell.height();
    painter.setPen(Qt::black);
    for (const PreviewGrid::Row& row : grid.Rows) {
        painter.setBrush(row.White ? QColor(Qt::white) : QColor(0, 255, 255));
        for (int k = 1; k <= grid.CellsPerRow; ++k) {
            const int x = grid.Left + (k - 1) * cw;
            // The outline lies inside the cell, as the board draws its cells.
            painter.drawRect(x, row.Top, cw - 1, ch - 1);
            const QString letter = PreviewCharacter(k);
            if (letter.isEmpty())
                continue;
            const int letterX = x + (cw - metrics.horizontalAdvance(letter)) / 2;
            const int letterY = row.Top + (ch - metrics.height()) / 2;
            // drawText takes a baseline, so the ascent is added to the top of the vertically
            // centred line.
            painter.drawText(letterX, letterY + metrics.ascent(), letter);
        }
    }
    painter.restore();
}

TFontPreviewBox::TFontPreviewBox(QWidget* parent) : QWidget(parent) {}

void TFontPreviewBox::SetPreviewFont(const QFont& font) {
    previewFont_ = font;
    update();
}

void TFontPreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The first cell and first row start outside the box; the clip keeps them inside the widget.
    painter.setClipRect(rect());
    PaintFontPreview(painter, size(), previewFont_);
}
