#pragma once

#include <cstdint>

// How an 8-bit image of Width x Height is cut into horizontal bands (segments). Lines are
// stored bottom-up with a stride of LineBytes; every band stays within MaxSegmentBytes so a
// segment's pixel size fits 16 bits.
namespace RV8Banding {

inline constexpr std::uint32_t MaxSegmentBytes = 65280;
inline constexpr std::uint32_t MaxSegmentCount = 255; // the record keeps the count in a byte

// Width rounded up to a multiple of 4.
constexpr std::uint32_t LineBytes(std::uint16_t width) {
    return width == 0 ? 0 : width + 3u - ((width - 1u) % 4u);
}

// False for an empty image or a line too long for any band.
constexpr bool HasBands(std::uint16_t width, std::uint16_t height) {
    return width != 0 && height != 0 && LineBytes(width) <= MaxSegmentBytes;
}

struct Bands {
    std::uint32_t BandCount = 0;       // n of the cutting rule
    std::uint32_t LinesPerSegment = 0; // L: lines of every segment but the last
};

// The cutting rule: start with the fewest bands that could hold the pixels, then add bands
// until L lines fit the segment limit. Zero for images without bands.
constexpr Bands Cut(std::uint16_t width, std::uint16_t height) {
    if (!HasBands(width, height))
        return {};
    const std::uint64_t lineBytes = LineBytes(width);
    const std::uint64_t total = lineBytes * height;
    std::uint64_t n = (total + MaxSegmentBytes - 1) / MaxSegmentBytes;
    std::uint64_t lines = (total / n + lineBytes - 1) / lineBytes;
    while (lines * lineBytes > MaxSegmentBytes) {
        ++n;
        lines = (total / n + lineBytes - 1) / lineBytes;
    }
    return {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(lines)};
}

constexpr std::uint32_t LinesPerSegment(std::uint16_t width, std::uint16_t height) {
    return Cut(width, height).LinesPerSegment;
}

// The segment count an image really has, as written in its record: the total pixel size
// divided by the pixel size of segment 0, rounded up. It may exceed MaxSegmentCount for very
// tall, wide images, which the file cannot hold.
constexpr std::uint32_t SegmentCount(std::uint16_t width, std::uint16_t height) {
    const std::uint32_t lines = LinesPerSegment(width, height);
    return lines == 0 ? 0 : (height + lines - 1) / lines;
}

// The line count of segment `index`: L for all but the last, the remainder for the last, 0
// past the end.
constexpr std::uint32_t SegmentLines(std::uint16_t width, std::uint16_t height,
                                     std::uint32_t index) {
    const std::uint32_t lines = LinesPerSegment(width, height);
    if (lines == 0 || index >= SegmentCount(width, height))
        return 0;
    const std::uint32_t before = index * lines;
    return height - before < lines ? height - before : lines;
}

constexpr std::uint32_t SegmentBytes(std::uint16_t width, std::uint16_t height,
                                     std::uint32_t index) {
    return SegmentLines(width, height, index) * LineBytes(width);
}

// True when the image can be stored: it has bands and their count fits the record's byte.
constexpr bool Storable(std::uint16_t width, std::uint16_t height) {
    const std::uint32_t count = SegmentCount(width, height);
    return count != 0 && count <= MaxSegmentCount;
}

static_assert(LineBytes(640) == 640 && LineBytes(3) == 4 && LineBytes(1) == 4);
static_assert(LinesPerSegment(640, 480) == 96 && SegmentCount(640, 480) == 5);
static_assert(SegmentBytes(3, 2, 0) == 8 && SegmentCount(3, 2) == 1);

} // namespace RV8Banding
