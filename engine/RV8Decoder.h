#pragma once

#include <cstdint>
#include <span>

// Turns the coded bytes of one segment into its pixels: `lines` lines of `width` pixels,
// stride LineBytes(width), bottom line first, padding zeroed. `pixels` must hold
// lines x LineBytes(width) bytes. Raises RV8Exception on any code that would read past the
// coded bytes, write past a line, or refer to a line before the segment's first.
void RV8DecodeSegment(std::span<const std::uint8_t> coded, std::span<std::uint8_t> pixels,
                      std::uint16_t width, std::uint32_t lines, std::uint8_t escapeA,
                      std::uint8_t escapeB, std::uint8_t flags);
