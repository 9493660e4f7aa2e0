#pragma once

#include "RV8Writer.h"

#include <cstdint>
#include <utility>
#include <vector>

// One segment as it stands in a record: the 3 header bytes and the data after them.
struct RV8EncodedSegment {
    std::uint8_t EscapeA = 0;
    std::uint8_t EscapeB = 1;
    std::uint8_t Flags = 0;
    std::vector<std::uint8_t> Data;
};

// Codes the lines of one segment. Rows holds Lines rows of Width pixels without padding,
// memory line 0 (the bottom row of the band) first.
class RV8SegmentEncoder {
public:
    static constexpr std::uint8_t FlagRawLines = 1;
    static constexpr std::uint8_t FlagContinuous = 2;
    static constexpr std::uint8_t FlagCoded = 8;
    static constexpr std::size_t MaxData = 65535;

    RV8SegmentEncoder(const std::uint8_t* rows, std::uint16_t width, std::uint16_t lines);

    // The segment in the given coding. A coded form that would not fit the segment data limit
    // falls back to raw lines, which always fit. Best picks the smallest coded form.
    RV8EncodedSegment Encode(RV8Coding coding) const;

    // Plain pixel lines with their zero padding (flag bit 3 clear).
    RV8EncodedSegment Uncoded() const;
    RV8EncodedSegment RawLines() const;
    // Per line codes with escapes A and B; References false limits them to codes 1 and 6.
    RV8EncodedSegment LineCodes(std::uint8_t escapeA, std::uint8_t escapeB, bool references) const;
    RV8EncodedSegment Continuous(std::uint8_t escapeA) const;

    // The two least used values (fewest first) among the pixels and, with WithXor, also among
    // the XOR of each line with the line before: those are the values escapes make dearer.
    std::pair<std::uint8_t, std::uint8_t> LeastUsedPair(bool withXor) const;

private:
    const std::uint8_t* Row(std::size_t k) const { return Rows + k * Width; }
    void CodeLine(std::size_t k, std::uint8_t a, std::uint8_t b, bool references,
                  std::vector<std::uint8_t>& out) const;

    const std::uint8_t* Rows;
    std::uint16_t Width;
    std::uint16_t Lines;
};
