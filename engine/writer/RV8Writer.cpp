/*
 * Lays out a library file. It starts with a six-byte header and 256 palette entries of four bytes
 * each (blue, green, red, zero), so records begin at byte 1030. One record per image follows. Each
 * record holds an 18-byte header, then one 32-bit offset per segment, then each segment's three
 * header bytes and its data.
 */
#include "RV8Writer.h"

#include "RV8SegmentEncoder.h"
#include "RV8WriterBanding.h"

#include <algorithm>

namespace {

// Values are little-endian, and PutU32 writes the low half first.
void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    PutU16(out, at, value & 0xFFFF);
    PutU16(out, at + 2, value >> 16);
}

constexpr std::size_t RecordHeaderBytes = 18;

} // namespace

std::vector<std::uint8_t> RV8Writer::Write(const RV8Palette& palette,
                                           const std::vector<RV8WriterImage>& images) {
    std::vector<std::uint8_t> file{'R', 'V', 8, 0, 2, 0};
    for (const RV8PaletteEntry& entry : palette) {
        file.insert(file.end(), {entry.Blue, entry.Green, entry.Red, 0});
    }
    for (const RV8WriterImage& image : images) {
        const std::vector<std::uint8_t> record = WriteRecord(image);
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

std::vector<std::uint8_t> RV8Writer::WriteRecord(const RV8WriterImage& image) {
    // For throws before any byte of the record is built, so a refused image makes Write throw
    // rather than return a file.
    const RV8WriterBanding banding = RV8WriterBanding::For(image);
    const std::size_t width = image.Width;
    const std::size_t count = banding.SegmentCount;
    const bool uncoded = image.Coding == RV8Coding::Uncoded;

    // The record starts zero-filled, so names shorter than 8 bytes end in zeros, and each offset
    // stays zero until its segment is written.
    std::vector<std::uint8_t> record(RecordHeaderBytes + 4 * count, 0);
    const std::size_t nameLength = std::min<std::size_t>(image.Name.size(), 8);
    std::copy_n(image.Name.begin(), nameLength, record.begin());
    PutU16(record, 8, image.Width);
    PutU16(record, 10, image.Height);
    record[12] = static_cast<std::uint8_t>(count);
    // The storage state is 2 for uncoded images and 1 for every other coding.
    record[13] = uncoded ? 2 : 1;
    record[14] = image.TransparentIndex;
    record[15] = image.Transparent ? 1 : 0;
    PutU16(record, 16, 3);

    std::vector<std::uint8_t> rows; // the band's rows, bottom row first
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t first = i * banding.LinesPerSegment; // memory line of the band's bottom
        const std::size_t lines = banding.LinesOf(i);
        rows.resize(lines * width);
        for (std::size_t k = 0; k < lines; ++k) {
            // Band rows run bottom first while Pixels runs top first. With Height 10 and 4 lines
            // per segment, segment 0 takes rows 9 to 6 and the last segment takes rows 1 and 0.
            const std::size_t row = image.Height - 1 - (first + k);
            std::copy_n(image.Pixels.begin() + static_cast<std::ptrdiff_t>(row * width), width,
                        rows.begin() + static_cast<std::ptrdiff_t>(k * width));
        }
        const RV8SegmentEncoder encoder(rows.data(), image.Width,
                                        static_cast<std::uint16_t>(lines));
        const RV8EncodedSegment segment = encoder.Encode(image.Coding);
        record.insert(record.end(), {segment.EscapeA, segment.EscapeB, segment.Flags});
        record.insert(record.end(), segment.Data.begin(), segment.Data.end());
        // Each offset is the record length so far, which marks where segment i ends. The last
        // offset is therefore the length of the whole record.
        PutU32(record, RecordHeaderBytes + 4 * i, static_cast<std::uint32_t>(record.size()));
    }
    return record;
}
