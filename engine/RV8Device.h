#pragma once

#include <array>
#include <cstdint>

// Colour of each palette index, 0xAARRGGBB.
using RV8ColourTable = std::array<std::uint32_t, 256>;

// The bitmap description handed to every transfer: an 8-bit bottom-up bitmap whose pixel
// values are indices into the palette selected into the device. One is shared by all surfaces
// of a library; Display fills in the size fields before each transfer.
struct TRV8BitmapInfo {
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0; // lines of the band, stored bottom-up
    std::uint32_t biSizeImage = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 8;
};

// One transfer of a band (or part of one) to a device. Source coordinates are inside the band
// as stored: SourceY counts memory lines from the band's first line, which is its bottom row.
struct RV8Transfer {
    std::int32_t DestX = 0;
    std::int32_t DestY = 0;
    std::int32_t DestWidth = 0;
    std::int32_t DestHeight = 0;
    std::int32_t SourceX = 0;
    std::int32_t SourceY = 0;
    std::int32_t SourceWidth = 0;
    std::int32_t SourceHeight = 0;
    const std::uint8_t* Bits = nullptr;      // the band's own bytes, Lines x LineBytes
    std::int32_t Width = 0;                  // pixels per line
    std::int32_t Lines = 0;                  // lines of the band
    std::int32_t LineBytes = 0;              // stride
    const RV8ColourTable* Palette = nullptr; // the palette selected into the device, or none
    // Where the whole picture's top-left corner lies on the destination, so that a device can
    // place every band and piece of one picture on the same grid.
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
};

// Where surfaces and images are shown (a window's painter, or a recorder in tests).
class RV8Device {
public:
    virtual ~RV8Device() = default;

    // Shows the transfer's source area in its destination area; returns the scan lines drawn.
    virtual int StretchDIBits(const RV8Transfer& transfer) = 0;

    // Selects the palette used to colour the indices of following transfers; returns the one
    // selected before (null: none).
    const RV8ColourTable* SelectPalette(const RV8ColourTable* palette) {
        const RV8ColourTable* previous = palette_;
        palette_ = palette;
        return previous;
    }
    const RV8ColourTable* SelectedPalette() const { return palette_; }

private:
    const RV8ColourTable* palette_ = nullptr;
};

// Selects a palette for one scope and puts the previous one back, also when an error passes.
class RV8PaletteSelection {
public:
    RV8PaletteSelection(RV8Device& device, const RV8ColourTable& palette)
        : device_(device), previous_(device.SelectPalette(&palette)) {}
    RV8PaletteSelection(const RV8PaletteSelection&) = delete;
    RV8PaletteSelection& operator=(const RV8PaletteSelection&) = delete;
    ~RV8PaletteSelection() { device_.SelectPalette(previous_); }

private:
    RV8Device& device_;
    const RV8ColourTable* previous_;
};
