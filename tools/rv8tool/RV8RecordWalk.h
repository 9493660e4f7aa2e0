#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The image records of a library file in file order, read from its bytes with every offset
// checked, for tools that need what the name directory hides (order, repeated names).
struct RV8RecordInfo {
    std::uint64_t Offset = 0;
    std::string Name; // as stored: up to the first NUL, at most 8 bytes
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::uint8_t SegmentCount = 0;
    std::uint8_t StorageState = 0;
    std::uint8_t TransparentIndex = 0;
    std::uint8_t TransparentFlag = 0;
    bool Shadowed = false; // an earlier record has the same name, so the game never sees this one
};

// Throws RV8Exception for a file whose header or records cannot be walked safely.
std::vector<RV8RecordInfo> WalkRV8Records(std::span<const std::uint8_t> file);
