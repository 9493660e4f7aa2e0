#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace wavforge {

// Writes a canonical 44-byte RIFF header and the samples as little-endian 16-bit mono PCM.
// Returns false when the stream fails.
bool WriteMonoPcm16(std::ostream& out, int sampleRate, const std::vector<std::int16_t>& samples);

} // namespace wavforge
