/*
 * Paints a group frame by hand instead of through the style. Its etched rectangle's top runs
 * through the middle of the caption line, and the caption is drawn over it at x 8 on the window
 * colour, greyed when the frame is disabled.
 */
#include "OptionsFrame.h"

#include <QPainter>

TOptionsFrame::TOptionsFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAccessibleName(title.trimmed());
}

void TOptionsFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // With a 14-pixel font the top line runs at y 7; the -2 leaves room for the light copy drawn 1
    // pixel lower and to the right.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
    // An etched line: dark, with a light one just inside and below it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, title());
}
