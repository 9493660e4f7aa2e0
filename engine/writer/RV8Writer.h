#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Writes image library files (".rv8") for the asset forge, rv8tool and tests. The game itself
// only reads them.

struct RV8PaletteEntry {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};
using RV8Palette = std::array<RV8PaletteEntry, 256>;

// How the segments of one image are stored.
enum class RV8Coding {
    Best,        // per segment, the smallest of the coded forms below
    Uncoded,     // storage state 2: plain pixel lines, read when first used
    RawLines,    // flag bit 0: every line stored as its pixel bytes, no line codes
    LineCodes,   // per line the best of literal, escapes, fill, copies and XOR with the line before
    EscapesOnly, // per line escape coding only (line codes 1 and 6), no references to the line
                 // before
    Continuous,  // flag bit 1: one run-coded stream across the lines of a segment
};

struct RV8WriterImage {
    std::string Name; // at most 8 one-byte characters; longer names are cut
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::vector<std::uint8_t> Pixels; // Height rows of Width bytes, top row first, no padding
    bool Transparent = false;
    std::uint8_t TransparentIndex = 0;
    RV8Coding Coding = RV8Coding::Best;
};

class RV8Writer {
public:
    // The whole file: header, palette, then one record per image in the given order.
    // Throws RV8Exception for an image it cannot store (empty, wrong pixel count, too wide).
    static std::vector<std::uint8_t> Write(const RV8Palette& palette,
                                           const std::vector<RV8WriterImage>& images);
    // One image record as it stands in the file.
    static std::vector<std::uint8_t> WriteRecord(const RV8WriterImage& image);
};
