#include "MarkerPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor Backdrop(255, 235, 217);
const QColor Light(255, 255, 255);
const QColor Face(128, 128, 128);
const QColor Dark(13, 13, 13);

// In the 11 x 12 marker's own pixels: the sides climb one pixel across for two up, as in the
// table, and stand upright over the last rows.
QPolygonF Outline() {
    return QPolygonF(
        {{5.0, 0.0}, {6.0, 0.0}, {11.0, 10.0}, {11.0, 12.0}, {0.0, 12.0}, {0.0, 10.0}});
}

} // namespace

QImage PaintColumnMarker(int scale) {
    QImage marker(11 * scale, 12 * scale, QImage::Format_RGB32);
    marker.fill(Backdrop);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    QPainterPath body;
    body.addPolygon(Outline());
    body.closeSubpath();
    painter.setClipPath(body);
    painter.fillPath(body, Face);
    // Pens twice as wide as a pixel, half of them clipped away: each edge is one pixel inside.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Light, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(QPolygonF({{5.0, 0.0}, {0.0, 10.0}, {0.0, 12.0}}));
    painter.setPen(QPen(Dark, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(QPolygonF({{6.0, 0.0}, {11.0, 10.0}, {11.0, 12.0}, {0.5, 12.0}}));
    // The ridge: its shaded edge, then the lit strip of the right face beside it.
    painter.fillRect(QRectF(5.0, 0.8, 1.0, 11.2), Dark);
    painter.fillRect(QRectF(6.0, 2.8, 1.0, 8.2), Light);
    painter.end();
    return marker;
}
