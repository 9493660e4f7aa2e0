#pragma once

#include "KelException.h"
#include "KelGeometry.h"
#include "RV8ImageName.h"
#include "RV8LibraryReference.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

class TImageNode;
class TRV8ImageData;
class TRV8Library;

class KelFontException : public KelException {
public:
    explicit KelFontException(const std::string& message) : KelException(message) {}
};

struct TRV8Glyph {
    std::uint16_t X = 0;
    std::uint8_t Width = 0;
};

inline constexpr int RV8FontGlyphCount = 192;
inline constexpr int RV8FontSlotCount = 41;

// Where each glyph of one font design lies in its sheet. Glyph i is character i + 32 for
// i < 96 and i + 64 above; the sheet holds 32 glyphs per row, each in a box one pixel wider
// than the glyph on both sides.
struct TRV8FontMetrics {
    std::int32_t LineHeight = 0;
    std::int32_t RowPitch = 0;
    std::int32_t Baseline = 0; // carried with the font; drawing and measuring do not use it
    std::array<TRV8Glyph, RV8FontGlyphCount> Glyphs{};
};

// The metrics of the plaque fonts "07ma16be" and "07ma16bh".
const TRV8FontMetrics& FontMetrics07();

// A bitmap font drawing into 8-bit surfaces from a glyph sheet of the image library. The first
// two characters of its name give the metric table; the whole name is the sheet image.
class TRV8Font {
public:
    // Stores table in slot index (0 to 40); null empties the slot. Tables are constants that
    // outlive every font.
    static void RegisterFontMetrics(int index, const TRV8FontMetrics* table);
    // Registers every table the game's fonts use.
    static void RegisterGameFontMetrics();

    // Without an owner the font measures but draws nothing. Raises KelFontException
    // ("Invalid font name", "Font not loaded", or the conversion error of the name's index) and
    // passes the library's error for a missing sheet.
    // From a library painted at scale times the size, the font measures and moves its pen in
    // 1x pixels, as the metric table counts, and draws into surfaces scale times the size.
    TRV8Font(TRV8Library* owner, std::string_view name, int scale = 1);
    ~TRV8Font();
    TRV8Font(const TRV8Font&) = delete;
    TRV8Font& operator=(const TRV8Font&) = delete;

    // Draws text into surface with the first glyph box's top-left at pen; pen.X ends after the
    // last glyph drawn (pen in 1x pixels, the surface in the library's).
    void DrawText(TPoint& pen, TRV8ImageData& surface, const QString& text) const;
    TRect TextRect(TPoint pos, const QString& text) const;
    std::int32_t TextWidth(const QString& text) const { return TextRect({0, 0}, text).Right; }

    std::int32_t LineHeight = 0;
    std::int32_t RowPitch = 0;
    std::int32_t Baseline = 0;
    const RV8ImageName& Name() const { return name_; }

private:
    // Glyph index of a character, or -1 when it has none.
    static int GlyphIndex(QChar c);

    RV8LibraryReference library_;
    RV8ImageName name_;
    int scale_ = 1;
    TImageNode* GlyphImage = nullptr;
    TRV8ImageData* GlyphSurface = nullptr;
    const std::array<TRV8Glyph, RV8FontGlyphCount>* Glyphs = nullptr;
};
