#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Small painting helpers the recipes share.
namespace PaintKit {

// The scale the recipes paint at: 1 for the library, 2 and 3 for its twins for dense screens.
// Recipes keep working in the 1x library's pixels; their canvases carry the scale as their
// device pixel ratio, so every stroke, letter and gradient is drawn at the larger size rather
// than enlarged afterwards.
int Scale();
// Sets the scale for its lifetime (the forge paints one library at a time).
class ScaleScope {
public:
    explicit ScaleScope(int scale);
    ScaleScope(const ScaleScope&) = delete;
    ScaleScope& operator=(const ScaleScope&) = delete;
    ~ScaleScope();

private:
    int previous_;
};

// A premultiplied ARGB canvas of width x height 1x pixels at the current scale, filled with
// colour (transparent when colour has alpha 0).
QImage NewCanvas(int width, int height, const QColor& fill);
// A painter with anti-aliasing on, as every recipe wants it.
void Prepare(QPainter& painter);
QPainterPath RoundedRect(const QRectF& rect, double radius);
QLinearGradient Vertical(double top, double bottom, const QColor& from, const QColor& to);
// Blend of a and b: t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);
// Fills path with colour at several growing pen widths and falling opacity: a soft glow or
// shadow without a blur filter.
void SoftHalo(QPainter& painter, const QPainterPath& path, const QColor& colour, double reach,
              double strength);

} // namespace PaintKit
