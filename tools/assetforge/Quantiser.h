#pragma once

#include "ForgeArt.h"
#include "RV8Writer.h"

#include <vector>

// Turns the painted pictures into one shared 256-colour palette and 8-bit images. The art's
// colours go into indices 10 to 245 (0 is black, 255 white; the rest stay black and unused).
// Transparent pictures use index 0 for their holes. Everything here is deterministic: the same
// pictures always give the same palette and pixels.
namespace Quantiser {

constexpr int FirstArtIndex = 10;
constexpr int LastArtIndex = 245;
constexpr std::uint8_t TransparentIndex = 0;
// Coverage below this (of 255) counts as a hole in a transparent picture.
constexpr int HoleBelow = 56;

struct Result {
    RV8Palette Palette{};
    std::vector<RV8WriterImage> Images;
};

Result Quantise(const std::vector<ForgeArt>& art);
// The same pictures in a palette already chosen (the 1x library's, for its larger twins, so
// that all scales show the very same colours).
Result Quantise(const std::vector<ForgeArt>& art, const RV8Palette& palette);

} // namespace Quantiser
