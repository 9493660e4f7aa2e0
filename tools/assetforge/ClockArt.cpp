#include "ArtStyle.h"
#include "ForgeArt.h"
#include "PaintKit.h"

#include <QPolygonF>

// The LED clocks: a wooden bezel round a strip of dark glass, and two sets of lit seven-segment
// digits. The game stretches the face by repeating its middle columns, so everything between
// the two 9-pixel ends depends on the row only. The digits carry the very glass they stand on,
// so they need no transparency and their glow blends exactly.
namespace {

using namespace ArtStyle;

constexpr int GlassInset = 4;

QImage FaceImage() {
    QImage image = PaintKit::NewCanvas(ClockWidth, ClockHeight, Parchment);
    QPainter painter(&image);
    PaintKit::Prepare(painter);
    const QRectF body(0.5, 0.5, ClockWidth - 1, ClockHeight - 1);
    painter.setBrush(WoodEdge);
    painter.drawPath(PaintKit::RoundedRect(body, 6.5));
    QLinearGradient wood = PaintKit::Vertical(1, ClockHeight - 1, WoodLight, WoodDark);
    wood.setColorAt(0.5, WoodMid);
    painter.setBrush(wood);
    painter.drawPath(PaintKit::RoundedRect(body.adjusted(1, 1, -1, -1), 5.5));
    // A brass rim round the glass.
    const QRectF glass(GlassInset, GlassInset, ClockWidth - 2 * GlassInset,
                       ClockHeight - 2 * GlassInset);
    painter.setBrush(
        PaintKit::Vertical(glass.top() - 1, glass.bottom() + 1, BrassDark, BrassLight));
    painter.drawPath(PaintKit::RoundedRect(glass.adjusted(-1, -1, 1, 1), 3.5));
    QLinearGradient dark = PaintKit::Vertical(glass.top(), glass.bottom(), GlassTop, GlassBottom);
    dark.setColorAt(0.18, PaintKit::Mix(GlassTop, QColor(90, 62, 52), 0.5));
    dark.setColorAt(0.42, GlassTop);
    painter.setBrush(dark);
    painter.drawPath(PaintKit::RoundedRect(glass, 2.5));
    painter.end();
    return image;
}

QPointF Skew(double x, double y) {
    return {x + (11.5 - y) * 0.09, y};
}

// One segment: a long hexagon from (x0, y0) to (x1, y1), horizontal or vertical.
QPainterPath Segment(double x0, double y0, double x1, double y1, double half) {
    QPolygonF shape;
    if (y0 == y1)
        shape << Skew(x0, y0) << Skew(x0 + half, y0 - half) << Skew(x1 - half, y0 - half)
              << Skew(x1, y0) << Skew(x1 - half, y0 + half) << Skew(x0 + half, y0 + half);
    else
        shape << Skew(x0, y0) << Skew(x0 + half, y0 + half) << Skew(x0 + half, y1 - half)
              << Skew(x0, y1) << Skew(x0 - half, y1 - half) << Skew(x0 - half, y0 + half);
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();
    return path;
}

// Segments a to g of a digit in a 16 x 23 cell.
QPainterPath DigitPath(int digit) {
    static const char* const lit[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                      "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    const double l = 3.2, r = 13.2, t = 2.2, m = 11.5, b = 20.8, gap = 0.75, half = 1.45;
    QPainterPath path;
    for (const char* s = lit[digit]; *s; ++s) {
        switch (*s) {
        case 'a':
            path.addPath(Segment(l + gap, t, r - gap, t, half));
            break;
        case 'b':
            path.addPath(Segment(r, t + gap, r, m - gap, half));
            break;
        case 'c':
            path.addPath(Segment(r, m + gap, r, b - gap, half));
            break;
        case 'd':
            path.addPath(Segment(l + gap, b, r - gap, b, half));
            break;
        case 'e':
            path.addPath(Segment(l, m + gap, l, b - gap, half));
            break;
        case 'f':
            path.addPath(Segment(l, t + gap, l, m - gap, half));
            break;
        case 'g':
            path.addPath(Segment(l + gap, m, r - gap, m, half));
            break;
        }
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

void PaintLit(QPainter& painter, const QPainterPath& path, const QColor& glow, const QColor& core) {
    PaintKit::SoftHalo(painter, path, glow, 2.2, 0.28);
    painter.setBrush(glow);
    painter.drawPath(path);
    // A hot centre line along each segment.
    QColor hot = core;
    hot.setAlphaF(0.55);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(hot, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
}

} // namespace

ForgeArt PaintClockFace() {
    return {"clock", FaceImage(), false, {}, RV8Coding::RawLines};
}

ForgeArt PaintLedDigits(const std::string& name, bool blue) {
    const QImage face = FaceImage();
    const int width = 10 * DigitWidth + ColonWidth;
    const int scale = PaintKit::Scale();
    QImage image = PaintKit::NewCanvas(width, DigitHeight, Qt::black);
    // The glass behind the digits is the face's glass, row for row.
    for (int y = 0; y < image.height(); ++y) {
        const QRgb glass = face.pixel(ClockWidth / 2 * scale, DigitTop * scale + y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = glass;
    }
    const QColor glow = blue ? LedBlue : LedRed;
    const QColor core = blue ? LedBlueCore : LedRedCore;
    QPainter painter(&image);
    PaintKit::Prepare(painter);
    for (int d = 0; d < 10; ++d) {
        painter.save();
        painter.setClipRect(d * DigitWidth, 0, DigitWidth, DigitHeight);
        painter.translate(d * DigitWidth, 0);
        PaintLit(painter, DigitPath(d), glow, core);
        painter.restore();
    }
    painter.setClipRect(10 * DigitWidth, 0, ColonWidth, DigitHeight);
    QPainterPath colon;
    colon.addEllipse(QPointF(10 * DigitWidth + 2.1, 7.5), 1.45, 1.45);
    colon.addEllipse(QPointF(10 * DigitWidth + 1.5, 15.5), 1.45, 1.45);
    PaintLit(painter, colon, glow, core);
    painter.end();
    return {name, image, false, {}, blue ? RV8Coding::EscapesOnly : RV8Coding::Best};
}
