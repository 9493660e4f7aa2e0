#pragma once

#include <cstdint>
#include <span>

// One size of the application icon: Size x Size pixels, each a 32-bit 0xAARRGGBB word.
struct EmbeddedEmblem {
    int Size = 0;
    const std::uint32_t* Pixels = nullptr;
};

// The icon's small sizes, the smallest first, built into the program from the same icon files
// the desktop gets, so the first window's icon needs no file read and no picture decoded.
extern const std::span<const EmbeddedEmblem> EmbeddedEmblems;
