/*
 * Keeps one process-wide painting scale, plus helpers that make canvases, paths, gradients and
 * colours for the recipes. ScaleScope saves the scale, sets a new one and restores the saved one
 * when destroyed, so nested scopes unwind in order. NewCanvas reads the scale when it is called,
 * so a canvas must be made inside the scope it is meant for.
 */
#include "PaintKit.h"

#include <algorithm>

namespace PaintKit {

namespace {
// Starts at 1; only ScaleScope changes it.
int currentScale = 1;
} // namespace

int Scale() {
    return currentScale;
}

ScaleScope::ScaleScope(int scale) : previous_(currentScale) {
    // Zero and negative scales become 1.
    currentScale = std::max(1, scale);
}

ScaleScope::~ScaleScope() {
    currentScale = previous_;
}

QImage NewCanvas(int width, int height, const QColor& fill) {
    // E.g. a 66 × 25 label at scale 3 is 198 × 75 pixels; a device pixel ratio of 3 lets painters
    // keep using 1x coordinates.
    QImage image(width * currentScale, height * currentScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(currentScale);
    image.fill(fill);
    return image;
}

void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setPen(Qt::NoPen);
}

QPainterPath RoundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QLinearGradient Vertical(double top, double bottom, const QColor& from, const QColor& to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Rounds to nearest: 0 and 255 at t = 0.5 give 127.5 + 0.5, so 128.
    auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

void SoftHalo(QPainter& painter, const QPainterPath& path, const QColor& colour, double reach,
              double strength) {
    painter.save();
    const int steps = 4;
    // Widest pen first. Each pass adds strength / 4 alpha, so the path's body is covered four
    // times and only the outer rim once. With reach 4 the pens are 8, 6, 4 and 2 wide, reaching 4,
    // 3, 2 and 1 beyond the outline.
    for (int i = steps; i >= 1; --i) {
        QColor c = colour;
        c.setAlphaF(std::clamp(strength / steps, 0.0, 1.0));
        QPen pen(c, 2.0 * reach * i / steps, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(c);
        painter.drawPath(path);
    }
    painter.restore();
}

} // namespace PaintKit
