#pragma once

#include "RV8Writer.h"

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

// One picture of the library as painted, before it is quantised to the shared palette.
struct ForgeArt {
    std::string Name;
    QImage Picture; // ARGB32 premultiplied; opaque pictures have alpha 255 everywhere
    bool Transparent = false;
    // Transparent pictures are matted against this colour (what the game composes them over),
    // so anti-aliased edges blend into it without a halo. Pixels with little coverage become
    // the transparent index instead.
    QColor Matte;
    RV8Coding Coding = RV8Coding::Best;
};

class CaptionTranslations;
class ForgeFonts;

// The recipes, one per kind of picture.
ForgeArt PaintTile();
ForgeArt PaintTitle(const ForgeFonts& fonts);
ForgeArt PaintPlaque(const ForgeFonts& fonts, const std::string& name, const QString& caption);
ForgeArt PaintClockFace();
ForgeArt PaintLedDigits(const std::string& name, bool blue);
ForgeArt PaintLabel(const ForgeFonts& fonts, const std::string& name, const QString& text,
                    int width, int textRight);
ForgeArt PaintGlyphSheet(const ForgeFonts& fonts, const std::string& name, const QColor& ink);
ForgeArt PaintButton(const ForgeFonts& fonts, const std::string& name, const QString& caption,
                     int accessIndex);

// Every picture of the library in file order, each with the coding it is stored in, its words
// in the language of captions.
std::vector<ForgeArt> PaintLibrary(const ForgeFonts& fonts, const CaptionTranslations& captions);
