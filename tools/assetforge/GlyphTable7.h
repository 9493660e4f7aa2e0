#pragma once

#include <QRect>
#include <array>
#include <cstdint>

// The cut of the glyph sheets "07ma16be" and "07ma16bh": 192 glyphs in 6 rows of 32, the ink
// width of each, and the rule that places them. The game carries the same numbers.
namespace GlyphTable7 {

constexpr int GlyphCount = 192;
constexpr int GlyphsPerRow = 32;
constexpr int LineHeight = 25;
constexpr int RowPitch = 25;

extern const std::array<std::uint8_t, GlyphCount> Widths;

// Character code of glyph i: 32 to 127, then 160 to 255.
int CodeOfGlyph(int glyph);
// Left of glyph i's ink columns in its row: 1 for the first, then previous + width + 2.
int GlyphX(int glyph);
// The glyph's box in the sheet: one pixel of margin each side, a full line high.
QRect GlyphBox(int glyph);
// Width of the sheet: its widest row.
int SheetWidth();
int SheetHeight();

} // namespace GlyphTable7
