/*
 * Writes a 16-bit mono PCM WAV: a RIFF header with a format chunk, then a data chunk of samples,
 * with every number written little-endian by PutLittle.
 */
#include "WavWriter.h"

#include <string_view>

namespace wavforge {
namespace {

void PutTag(std::ostream& out, std::string_view tag) {
    out.write(tag.data(), static_cast<std::streamsize>(tag.size()));
}

// Byte by byte, so the file is the same on any host byte order.
void PutLittle(std::ostream& out, std::uint32_t value, int bytes) {
    // For value 0x1234 and two bytes, this writes 0x34 then 0x12.
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

} // namespace

bool WriteMonoPcm16(std::ostream& out, int sampleRate, const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    constexpr std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);

    PutTag(out, "RIFF");
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header, which makes 36.
    PutLittle(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittle(out, 16, 4); // size of the format chunk
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, channels, 2);
    PutLittle(out, rate, 4);
    PutLittle(out, rate * blockAlign, 4);
    PutLittle(out, blockAlign, 2);
    PutLittle(out, bitsPerSample, 2);
    PutTag(out, "data");
    PutLittle(out, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLittle(out, static_cast<std::uint16_t>(s), 2);
    return static_cast<bool>(out);
}

} // namespace wavforge
