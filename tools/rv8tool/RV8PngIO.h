#pragma once

#include "RV8Writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Pictures in and out of rv8tool: 8-bit indexed PNGs through QImage, and palette files.

// A palette file is either a PNG whose colour table is the palette (missing entries are black),
// or text with 256 lines "r g b" (decimal 0 to 255; blank lines and lines from '#' are skipped).
RV8Palette ReadRV8PaletteFile(const std::string& path);

// An indexed PNG as an image to pack: named after the file (up to its first dot), pixels are the
// PNG's indices as they are. A colour-table entry with alpha 0 (a tRNS entry) makes that index
// transparent; otherwise FallbackTransparent, when given.
RV8WriterImage ReadIndexedPng(const std::string& path,
                              std::optional<std::uint8_t> fallbackTransparent);

// Writes Width x Height indices (top row first) as an 8-bit indexed PNG coloured by Palette;
// the transparent index, if any, gets alpha 0.
void WriteIndexedPng(const std::string& path, std::uint16_t width, std::uint16_t height,
                     const std::vector<std::uint8_t>& pixels, const RV8Palette& palette,
                     std::optional<std::uint8_t> transparentIndex);
