/*
 * Tests build library files byte by byte with these helpers, so a file can be valid or broken in
 * any chosen field. A record is an 8-byte name, little-endian size words, a one-byte segment
 * count, three state bytes and a format word, then a table of segment end offsets, then each
 * segment's three-byte head followed by its data. LibraryBytes puts a fixed header and palette in
 * front of records placed back to back. StoredRecord combines the helpers: Pattern gives known
 * pixels, StoredSegments cuts them into uncoded bands as RV8Banding sizes them, and RecordBytes
 * serializes the result.
 */
#pragma once

// Builds small library files byte by byte, so tests control every field (including bad ones).

#include "RV8Banding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, and only the low 16 bits are kept: 0x12345 is written as 0x45, 0x23.
inline void PutWord(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low word first, so all four bytes end up little-endian.
inline void PutDWord(Bytes& out, std::uint32_t v) {
    PutWord(out, v & 0xFFFF);
    PutWord(out, v >> 16);
}

// Overwrites four bytes already in out, so a test can patch a field after writing it; out must
// already hold at least at + 4 bytes.
inline void SetDWord(Bytes& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// RecordBytes writes the two escape bytes and the flags byte ahead of Data, and each segment
// carries its own copies.
struct Segment {
    std::uint8_t EscapeA = 0xF0;
    std::uint8_t EscapeB = 0xF1;
    std::uint8_t Flags = 0;
    Bytes Data;
};

// RecordBytes writes these fields in declaration order, with SegmentCount standing in for the
// count byte.
struct Record {
    std::string Name;
    std::uint16_t Width = 1;
    std::uint16_t Height = 1;
    std::uint8_t State = 2;
    std::uint8_t TransparentIndex = 0;
    std::uint8_t Transparent = 0;
    std::uint16_t Format = 3;
    std::optional<std::uint8_t> SegmentCount; // default: as many as Segments
    std::vector<Segment> Segments;
};

inline Bytes RecordBytes(const Record& r) {
    Bytes out;
    // The name takes exactly 8 bytes: shorter names are padded with zeros and longer ones are cut.
    for (std::size_t i = 0; i < 8; ++i)
        out.push_back(i < r.Name.size() ? static_cast<std::uint8_t>(r.Name[i]) : 0);
    PutWord(out, r.Width);
    PutWord(out, r.Height);
    const auto count = static_cast<std::uint32_t>(r.Segments.size());
    // Setting SegmentCount lets the count byte disagree with the offset table; the real count is
    // truncated to one byte when written.
    out.push_back(r.SegmentCount.value_or(static_cast<std::uint8_t>(count)));
    out.push_back(r.State);
    out.push_back(r.TransparentIndex);
    out.push_back(r.Transparent);
    PutWord(out, r.Format);
    // Each table entry is a segment's end offset from the start of the record: 18 fixed bytes plus
    // 4 per entry, then 3 head bytes and the data of every segment so far. For data of 10 and 20
    // bytes the ends are 18 + 8 + 13 = 39 and 39 + 23 = 62.
    std::uint32_t end = 18 + 4 * count;
    for (const Segment& s : r.Segments) {
        end += 3 + static_cast<std::uint32_t>(s.Data.size());
        PutDWord(out, end);
    }
    // Segments follow the table in the same order the offsets were counted in.
    for (const Segment& s : r.Segments) {
        out.push_back(s.EscapeA);
        out.push_back(s.EscapeB);
        out.push_back(s.Flags);
        out.insert(out.end(), s.Data.begin(), s.Data.end());
    }
    return out;
}

// Header and palette: entry i is red i, green 255 - i, blue i / 2.
inline Bytes LibraryHeader() {
    // Each palette entry is written as i / 2, then 255 - i, then i, then a zero byte; entry 10,
    // for example, is 5, 245, 10, 0.
    Bytes out{'R', 'V', 8, 0};
    PutWord(out, 2);
    for (int i = 0; i < 256; ++i) {
        out.push_back(static_cast<std::uint8_t>(i / 2));
        out.push_back(static_cast<std::uint8_t>(255 - i));
        out.push_back(static_cast<std::uint8_t>(i));
        out.push_back(0);
    }
    return out;
}

inline Bytes LibraryBytes(const std::vector<Record>& records) {
    // Records follow the header back to back, with no index in front of them.
    Bytes out = LibraryHeader();
    for (const Record& r : records) {
        const Bytes rec = RecordBytes(r);
        out.insert(out.end(), rec.begin(), rec.end());
    }
    return out;
}

// Uncoded segments of a picture given as rows, top row first: bottom line first, padded.
inline std::vector<Segment> StoredSegments(std::uint16_t width, std::uint16_t height,
                                           const Bytes& rowsTopFirst) {
    std::vector<Segment> segments;
    // Each stored line is padded with zeros from width up to lineBytes.
    const std::uint32_t lineBytes = RV8Banding::LineBytes(width);
    std::uint32_t memoryLine = 0;
    for (std::uint32_t i = 0; i < RV8Banding::SegmentCount(width, height); ++i) {
        Segment s;
        for (std::uint32_t k = 0; k < RV8Banding::SegmentLines(width, height, i); ++k) {
            const std::uint32_t row = height - 1 - memoryLine++;
            const auto first = rowsTopFirst.begin() + static_cast<std::ptrdiff_t>(row * width);
            s.Data.insert(s.Data.end(), first, first + width);
            s.Data.insert(s.Data.end(), lineBytes - width, 0);
        }
        segments.push_back(std::move(s));
    }
    return segments;
}

// A picture whose pixel (x, y) is (x + 3y) mod 256, top row first.
inline Bytes Pattern(std::uint16_t width, std::uint16_t height) {
    Bytes rows;
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
            rows.push_back(static_cast<std::uint8_t>((x + 3 * y) % 256));
    return rows;
}

inline Record StoredRecord(const std::string& name, std::uint16_t width, std::uint16_t height) {
    Record r;
    r.Name = name;
    r.Width = width;
    r.Height = height;
    r.State = 2;
    r.Segments = StoredSegments(width, height, Pattern(width, height));
    return r;
}

} // namespace fixture
