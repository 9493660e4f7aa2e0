#include "ArtStyle.h"
#include "ForgeArt.h"
#include "ForgeFonts.h"
#include "PaintKit.h"

// A polished wooden plaque: its caption carved in cream on the left, and on the right a cream
// field, set in with a dark upper and a light lower lip, where the game writes initials. The
// inside of the field is one flat colour, the one the glyph sheets are matted against.
ForgeArt PaintPlaque(const ForgeFonts& fonts, const std::string& name, const QString& caption) {
    using namespace ArtStyle;
    QImage image = PaintKit::NewCanvas(PlaqueWidth, PlaqueHeight, Parchment);
    QPainter painter(&image);
    PaintKit::Prepare(painter);

    const QRectF body(0.5, 0.5, PlaqueWidth - 1, PlaqueHeight - 1);
    painter.setBrush(WoodEdge);
    painter.drawPath(PaintKit::RoundedRect(body, 6));
    const QRectF wood = body.adjusted(1, 1, -1, -1);
    QLinearGradient grain = PaintKit::Vertical(wood.top(), wood.bottom(), WoodLight, WoodDark);
    grain.setColorAt(0.45, WoodMid);
    painter.setBrush(grain);
    painter.drawPath(PaintKit::RoundedRect(wood, 5));
    // A faint sheen along the top of the wood.
    painter.setBrush(QColor(255, 230, 190, 60));
    painter.drawPath(PaintKit::RoundedRect(QRectF(3, 1.5, PlaqueWidth - 6, 8), 4));

    // Caption centred in the wood left of the field.
    const double captionRight = FieldLeft - 3;
    // A caption too long for the wood left of the field is set smaller.
    const double size = fonts.FittingSize(ForgeFace::SerifBold, 14, caption, captionRight - 6);
    const double advance = fonts.TextAdvance(ForgeFace::SerifBold, size, caption);
    const double x = (captionRight - advance) / 2 + 1.5;
    const double baseline = 20;
    painter.setBrush(QColor(40, 18, 6, 170));
    painter.drawPath(fonts.TextPath(ForgeFace::SerifBold, size, caption, x, baseline + 1));
    painter.setBrush(CaptionCream);
    painter.drawPath(fonts.TextPath(ForgeFace::SerifBold, size, caption, x, baseline));

    // The field: a dark lip above and left, a light lip below and right, flat cream inside.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int fl = FieldLeft - 2, ft = FieldTop - 1, fr = FieldLeft + FieldWidth + 1,
              fb = FieldTop + FieldHeight;
    painter.fillRect(QRect(fl, ft, fr - fl + 1, fb - ft + 1),
                     PaintKit::Mix(WoodLight, BrassLight, 0.45));
    painter.fillRect(QRect(fl, ft, fr - fl, 1), WoodEdge);
    painter.fillRect(QRect(fl, ft, 1, fb - ft), WoodEdge);
    painter.fillRect(QRect(fl + 1, FieldTop, 1, FieldHeight),
                     PaintKit::Mix(FieldCream, WoodMid, 0.45));
    painter.fillRect(QRect(FieldLeft, FieldTop, FieldWidth, FieldHeight), FieldCream);
    painter.end();
    return {name, image, false, {}, name == "plaque2" ? RV8Coding::LineCodes : RV8Coding::Best};
}
