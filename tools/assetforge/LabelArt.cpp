#include "ArtStyle.h"
#include "ForgeArt.h"
#include "ForgeFonts.h"
#include "PaintKit.h"

#include <algorithm>

// A clock label: a word in dark brown, standing right-aligned just before its clock, on a
// transparent ground so the parchment shows round it. The word's capitals fill the label's
// upper rows, which puts them level with the middle of the clock beside it.
ForgeArt PaintLabel(const ForgeFonts& fonts, const std::string& name, const QString& text,
                    int width, int textRight) {
    using namespace ArtStyle;
    QImage image = PaintKit::NewCanvas(width, LabelHeight, Qt::transparent);
    QPainter painter(&image);
    PaintKit::Prepare(painter);
    const double size = 14;
    QPainterPath word = fonts.TextPath(ForgeFace::SerifBold, size, text, 0, 0);
    const QRectF ink = word.boundingRect();
    // Centre of the capitals on the clock's middle row.
    const double capsMiddle = ClockHeight / 2.0 - LabelTopInClock;
    // Centred on that row, but never cut at the label's top.
    word.translate(textRight - ink.right(),
                   std::max(capsMiddle - ink.center().y(), 0.6 - ink.top()));
    QColor lift = ParchmentLight;
    lift.setAlpha(170);
    painter.setBrush(lift);
    painter.drawPath(word.translated(0.8, 0.8));
    painter.setBrush(LabelInk);
    painter.drawPath(word);
    painter.end();
    return {name, image, true, Parchment, RV8Coding::Best};
}
