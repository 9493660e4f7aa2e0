#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Small painting helpers the recipes share.
namespace PaintKit {

// A premultiplied ARGB canvas filled with colour (transparent when colour has alpha 0).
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
