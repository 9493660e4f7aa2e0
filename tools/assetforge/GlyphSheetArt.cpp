#include "ArtStyle.h"
#include "ForgeArt.h"
#include "ForgeFonts.h"
#include "GlyphTable7.h"
#include "PaintKit.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>

// The plaques' lettering: every glyph of the cut drawn in a bold sans, fitted to the width the
// cut gives it (narrowed where the face is wider, centred where it is narrower) and clipped to
// its box, all on one baseline. The ground is transparent; edges are matted against the cream
// of the plaques' field.
namespace {

QString TextOfCode(int code) {
    switch (code) {
    case 127:
        return QString(QChar(0x0160)); // S with caron
    case 160:
        return QString(QChar(0x0161)); // s with caron
    case 173:
        return QStringLiteral("-"); // the soft hyphen shows as a hyphen
    default:
        return QString(QChar(code));
    }
}

} // namespace

ForgeArt PaintGlyphSheet(const ForgeFonts& fonts, const std::string& name, const QColor& ink) {
    using namespace GlyphTable7;
    QImage image = PaintKit::NewCanvas(SheetWidth(), SheetHeight(), Qt::transparent);
    QPainter painter(&image);
    PaintKit::Prepare(painter);
    painter.setBrush(ink);
    const double size = 17, baseline = 19;
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const int code = CodeOfGlyph(glyph);
        if (code == 32)
            continue;
        QPainterPath path = fonts.TextPath(ForgeFace::SansBold, size, TextOfCode(code), 0, 0);
        const QRectF bounds = path.boundingRect();
        if (bounds.isEmpty())
            continue;
        const int width = Widths[glyph];
        const QRect box = GlyphBox(glyph);
        // Narrowing thins the upright strokes; a thin outline of ink wins back what a stem
        // lost: k (1 - scale) in all, counted into the width so the glyph still fits.
        const double k = 2.4;
        double scale = std::clamp(width / bounds.width(), 0.6, 1.3);
        double outline = 0;
        if (scale < 1) {
            scale = std::max((width - k) / (bounds.width() - k), 0.5);
            outline = k * (1 - scale);
        }
        QPainterPath fitted = QTransform::fromScale(scale, 1).map(path);
        if (outline > 0) {
            QPainterPathStroker stroker;
            stroker.setWidth(outline);
            stroker.setJoinStyle(Qt::RoundJoin);
            fitted = fitted.united(stroker.createStroke(fitted));
        }
        const QRectF ink = fitted.boundingRect();
        fitted.translate(GlyphX(glyph) + (width - ink.width()) / 2 - ink.left(),
                         box.top() + baseline);
        painter.save();
        // Clipped to the ink columns: the margins stay clear at every scale.
        painter.setClipRect(QRect(GlyphX(glyph), box.top(), width, box.height()));
        painter.drawPath(fitted);
        painter.restore();
    }
    painter.end();
    return {name, image, true, ArtStyle::FieldCream,
            name == "07ma16bh" ? RV8Coding::LineCodes : RV8Coding::Best};
}
