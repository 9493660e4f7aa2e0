#include "ArtStyle.h"
#include "ForgeArt.h"
#include "ForgeFonts.h"
#include "PaintKit.h"

// The six buttons: rounded amber-wood slabs with a cream caption whose Alt access letter is
// underlined. Three frames stacked: up (raised, lit from above), pressed (sunk, darker, the
// caption one pixel down and right) and disabled (faded to a grey beige, the caption greyed).
// The corners outside the rounding are the parchment they sit on, since buttons are opaque.
namespace {

using namespace ArtStyle;

enum class Look { Up, Pressed, Disabled };

// Room kept free at each end of the slab, clear of its rounded corners.
constexpr double ButtonCaptionMargin = 9;
// Height of the sans face's capitals per pixel of size.
constexpr double CapHeightPerEm = 0.7;

struct Scheme {
    QColor Top, Middle, Bottom, Edge, Shine, Text, Shadow;
};

Scheme SchemeOf(Look look) {
    switch (look) {
    case Look::Up:
        return {QColor(226, 156, 78),       QColor(184, 108, 46), QColor(138, 74, 30),   WoodEdge,
                QColor(255, 236, 200, 120), CaptionCream,         QColor(50, 22, 6, 200)};
    case Look::Pressed:
        return {QColor(112, 58, 22), QColor(146, 82, 34),   QColor(170, 100, 44),  WoodEdge,
                QColor(0, 0, 0, 0),  QColor(255, 226, 180), QColor(40, 16, 4, 200)};
    case Look::Disabled:
        return {QColor(226, 214, 198),     QColor(208, 194, 176),     QColor(190, 176, 160),
                QColor(160, 144, 128),     QColor(255, 255, 255, 90), QColor(156, 140, 124),
                QColor(255, 250, 242, 220)};
    }
    return {};
}

void PaintFrame(QPainter& painter, const ForgeFonts& fonts, int top, Look look,
                const QString& caption, int accessIndex) {
    const Scheme s = SchemeOf(look);
    const QRectF body(0.5, top + 0.5, ButtonWidth - 1, ButtonHeight - 1);
    painter.setBrush(s.Edge);
    painter.drawPath(PaintKit::RoundedRect(body, 7));
    const QRectF face = body.adjusted(1, 1, -1, -1);
    QLinearGradient gradient = PaintKit::Vertical(face.top(), face.bottom(), s.Top, s.Bottom);
    gradient.setColorAt(0.5, s.Middle);
    painter.setBrush(gradient);
    painter.drawPath(PaintKit::RoundedRect(face, 6));
    if (look == Look::Pressed) {
        // A shadow along the top edge: the slab is pushed in.
        painter.setBrush(PaintKit::Vertical(face.top(), face.top() + 5, QColor(30, 12, 2, 150),
                                            QColor(30, 12, 2, 0)));
        painter.drawPath(PaintKit::RoundedRect(face, 6));
    } else {
        painter.setBrush(PaintKit::Vertical(face.top(), face.top() + face.height() * 0.5, s.Shine,
                                            QColor(255, 255, 255, 0)));
        painter.drawPath(PaintKit::RoundedRect(face.adjusted(2, 1, -2, 0), 5));
    }

    const double fullSize = 15;
    const ForgeFace type = ForgeFace::SansBold;
    // A caption too long for the slab is set smaller, its capitals kept on the same middle line.
    const double size =
        fonts.FittingSize(type, fullSize, caption, ButtonWidth - 2 * ButtonCaptionMargin);
    const double advance = fonts.TextAdvance(type, size, caption);
    const double shift = look == Look::Pressed ? 1 : 0;
    const double x = (ButtonWidth - advance) / 2 + shift;
    const double baseline = top + 19 - (fullSize - size) * CapHeightPerEm / 2 + shift;
    QPainterPath text = fonts.TextPath(type, size, caption, x, baseline);
    // The access letter's underline, under the letter's own advance.
    if (accessIndex >= 0 && accessIndex < caption.size()) {
        const double from = x + fonts.TextAdvance(type, size, caption.left(accessIndex));
        const double to = x + fonts.TextAdvance(type, size, caption.left(accessIndex + 1));
        text.addRect(QRectF(from + 0.5, baseline + 2, to - from - 1, 1.5));
    }
    text.setFillRule(Qt::WindingFill);
    const QPointF drop = look == Look::Disabled ? QPointF(0.8, 0.8) : QPointF(0, 1.2);
    painter.setBrush(s.Shadow);
    painter.drawPath(text.translated(drop));
    painter.setBrush(s.Text);
    painter.drawPath(text);
}

} // namespace

ForgeArt PaintButton(const ForgeFonts& fonts, const std::string& name, const QString& caption,
                     int accessIndex) {
    QImage image = PaintKit::NewCanvas(ButtonWidth, 3 * ButtonHeight, Parchment);
    QPainter painter(&image);
    PaintKit::Prepare(painter);
    const Look looks[] = {Look::Up, Look::Pressed, Look::Disabled};
    for (int frame = 0; frame < 3; ++frame) {
        painter.save();
        painter.setClipRect(0, frame * ButtonHeight, ButtonWidth, ButtonHeight);
        PaintFrame(painter, fonts, frame * ButtonHeight, looks[frame], caption, accessIndex);
        painter.restore();
    }
    painter.end();
    return {name, image, false, {}, name == "help_btn" ? RV8Coding::Continuous : RV8Coding::Best};
}
