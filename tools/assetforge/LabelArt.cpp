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
    // A word too long for the room before its clock, or too tall for the label with its
    // descenders (Tipps), is set smaller.
    // Room kept above the word (as the English labels always had) and below it, where a
    // descender must end before the label does.
    const double edge = 0.6, bottomEdge = 1.0;
    const double lift = 0.8; // the light copy under the word, down and to the right
    double size = fonts.FittingSize(ForgeFace::SerifBold, 14, text, textRight - 1);
    QPainterPath word = fonts.TextPath(ForgeFace::SerifBold, size, text, 0, 0);
    if (const double tall = word.boundingRect().height();
        tall > LabelHeight - edge - bottomEdge - lift) {
        size *= (LabelHeight - edge - bottomEdge - lift) / tall;
        word = fonts.TextPath(ForgeFace::SerifBold, size, text, 0, 0);
    }
    const QRectF ink = word.boundingRect();
    // Descenders hang below the line without moving the word: only the letters' bodies, down to
    // the round letters' slight dip under the baseline, are centred.
    QRectF body = ink;
    body.setBottom(std::min(ink.bottom(), size * 0.05));
    // Centre of the capitals on the clock's middle row.
    const double capsMiddle = ClockHeight / 2.0 - LabelTopInClock;
    // Centred on that row, but never cut at the label's top or bottom.
    const double down =
        std::min(capsMiddle - body.center().y(), LabelHeight - bottomEdge - lift - ink.bottom());
    word.translate(textRight - ink.right(), std::max(down, edge - ink.top()));
    QColor light = ParchmentLight;
    light.setAlpha(170);
    painter.setBrush(light);
    painter.drawPath(word.translated(lift, lift));
    painter.setBrush(LabelInk);
    painter.drawPath(word);
    painter.end();
    return {name, image, true, Parchment, RV8Coding::Best};
}
