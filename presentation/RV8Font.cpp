/*
 * Builds the glyph metric tables of the bitmap fonts, then draws and measures text with them.
 * Tables sit in a process-wide array of slots that RegisterFontMetrics fills. A font takes the
 * slot named by the first two characters of its name, so its table must be registered before the
 * font is built. A font with an owner library holds that library's glyph sheet image and surface
 * until it is destroyed. Characters map to glyph indices, and the table places each index's box in
 * sheet rows of 32.
 */
#include "RV8Font.h"

#include "RV8ImageData.h"
#include "RV8Lib.h"

#include <algorithm>
#include <charconv>

namespace {

// A function-local static, so the table exists on first use whatever order static initialisers run
// in; every slot starts null.
std::array<const TRV8FontMetrics*, RV8FontSlotCount>& Slots() {
    static std::array<const TRV8FontMetrics*, RV8FontSlotCount> table{};
    return table;
}

// Widths of all 192 glyphs, one inner array per sheet row of 32.
constexpr std::array<std::array<std::uint8_t, 32>, 6> Widths07 = {{
    {4,  3,  5,  10, 8,  20, 14, 3,  6,  5,  9, 12, 4,  6,  4,  9,
     11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 5, 5,  14, 13, 13, 7},
    {17, 13, 9,  12, 14, 9,  9,  15, 14, 3,  7,  12, 8, 18, 14, 16,
     10, 16, 12, 8,  12, 14, 12, 21, 12, 11, 10, 5,  8, 5,  14, 11},
    {5,  9,  10, 8, 11, 9, 6,  10, 10, 3,  4, 10, 3, 16, 10, 12,
     10, 10, 7,  6, 5,  9, 10, 16, 9,  10, 9, 7,  9, 7,  15, 8},
    {5, 3,  9, 11, 11, 13, 4,  8, 8, 15, 7, 6, 14, 6,  15, 7,
     6, 12, 6, 6,  4,  12, 11, 4, 6, 4,  7, 7, 17, 15, 17, 6},
    {13, 13, 13, 13, 13, 13, 13, 13, 9,  9,  9,  9,  5,  4,  5, 5,
     14, 14, 16, 16, 16, 16, 16, 11, 16, 13, 13, 13, 13, 11, 9, 9},
    {8,  8,  8,  8,  8,  8,  15, 7,  8,  8, 8, 8, 4, 5, 4,  5,
     11, 10, 11, 11, 11, 11, 11, 13, 11, 9, 9, 9, 9, 9, 10, 9},
}};

// Lays out each row left to right: the first glyph starts at x 1 and each next one at the previous
// X plus width plus 2, leaving a one-pixel margin on both sides. Row 0 with widths 4, 3, 5 gives X
// 1, 7, 12, 19.
TRV8FontMetrics BuildMetrics07() {
    TRV8FontMetrics m;
    m.LineHeight = 25;
    m.RowPitch = 25;
    m.Baseline = 20;
    for (std::size_t row = 0; row < Widths07.size(); ++row) {
        std::uint16_t x = 1;
        for (std::size_t col = 0; col < 32; ++col) {
            const std::uint8_t w = Widths07[row][col];
            m.Glyphs[row * 32 + col] = {x, w};
            x = static_cast<std::uint16_t>(x + w + 2);
        }
    }
    return m;
}

// Parses at most the first two characters as an integer and throws when nothing parses or a
// character is left over: "07ma16be" gives 7, "0a..." throws, and a one-character name is parsed
// on its own.
int ParseIndex(std::string_view name) {
    const std::string_view digits = name.substr(0, 2);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw KelFontException("'" + std::string(digits) + "' is not a valid integer value");
    return value;
}

} // namespace

// Built once on first call and kept for the whole run, so slot pointers to it stay valid.
const TRV8FontMetrics& FontMetrics07() {
    static const TRV8FontMetrics metrics = BuildMetrics07();
    return metrics;
}

void TRV8Font::RegisterFontMetrics(int index, const TRV8FontMetrics* table) {
    if (index >= 0 && index < RV8FontSlotCount)
        Slots()[static_cast<std::size_t>(index)] = table;
}

// Slot 7 is the index the two leading digits of "07ma16be" and "07ma16bh" parse to.
void TRV8Font::RegisterGameFontMetrics() {
    RegisterFontMetrics(7, &FontMetrics07());
}

TRV8Font::TRV8Font(TRV8Library* owner, std::string_view name, int scale)
    : name_(ToImageName(name)), scale_(std::max(1, scale)) {
    const int index = ParseIndex(name_);
    if (index < 0 || index >= RV8FontSlotCount)
        throw KelFontException("Invalid font name");
    const TRV8FontMetrics* table = Slots()[static_cast<std::size_t>(index)];
    if (!table)
        throw KelFontException("Font not loaded");

    // Without an owner no image is held and library_ stays null, so DrawText only moves the pen.
    if (owner) {
        GlyphImage = owner->AcquireImage(name_);
        // If fetching the surface throws, the image just acquired is released before the error
        // passes on. The reference is set only after both succeed.
        try {
            GlyphSurface = owner->AcquireImageData(GlyphImage);
        } catch (...) {
            owner->ReleaseImage(GlyphImage);
            throw;
        }
        library_.Set(owner);
    }
    LineHeight = table->LineHeight;
    RowPitch = table->RowPitch;
    Baseline = table->Baseline;
    // Points into the registered table instead of copying its 192 glyphs, which is why tables must
    // outlive the font.
    Glyphs = &table->Glyphs;
}

TRV8Font::~TRV8Font() {
    // A library that closed has already nulled library_, so the sheet is released only while that
    // library is open.
    if (library_ && GlyphImage)
        library_->ReleaseImage(GlyphImage);
    GlyphImage = nullptr;
    GlyphSurface = nullptr;
}

// Maps 32–127 to 0–95 and 160–255 to 96–191. U+0160 and U+0161 take the glyphs of codes 127 and
// 160, so U+0161 gives 160 − 64 = 96.
int TRV8Font::GlyphIndex(QChar c) {
    int code = c.unicode();
    if (code == 0x0160)
        code = 127;
    else if (code == 0x0161)
        code = 160;
    if (code >= 32 && code <= 127)
        return code - 32;
    if (code >= 160 && code <= 255)
        return code - 64;
    return -1;
}

void TRV8Font::DrawText(TPoint& pen, TRV8ImageData& surface, const QString& text) const {
    for (const QChar c : text) {
        const int i = GlyphIndex(c);
        if (i < 0)
            continue;
        const TRV8Glyph& glyph = (*Glyphs)[static_cast<std::size_t>(i)];
        if (library_ && GlyphSurface) {
            const std::int32_t k = scale_;
            // The box top is the glyph's row times the row pitch. The box spans X − 1 to X + Width
            // + 1, all scaled to library pixels: at scale 2, glyph 0 (X 1, width 4) is cut from x
            // 0 to 12.
            const std::int32_t top = (i / 32) * RowPitch;
            const TRect box{k * (glyph.X - 1), k * top, k * (glyph.X + glyph.Width + 1),
                            k * (top + LineHeight)};
            surface.DrawImage({k * pen.X, k * pen.Y}, *GlyphSurface, box);
        }
        // The pen advances by width plus the two margin pixels in 1x pixels, whether or not a
        // sheet was drawn.
        pen.X += glyph.Width + 2;
    }
}

TRect TRV8Font::TextRect(TPoint pos, const QString& text) const {
    if (text.isEmpty())
        return {pos.X, pos.Y, pos.X, pos.Y};
    // Every character adds 2, even one without a glyph, and only mapped ones add their width: "AB"
    // gives 2·2 + 13 + 9 = 26.
    std::int32_t width = 2 * static_cast<std::int32_t>(text.size());
    for (const QChar c : text) {
        const int i = GlyphIndex(c);
        if (i >= 0)
            width += (*Glyphs)[static_cast<std::size_t>(i)].Width;
    }
    return {pos.X, pos.Y, pos.X + width, pos.Y + LineHeight};
}
