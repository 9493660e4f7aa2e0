/*
 * Walks a library file's image records straight from its bytes, checking every length against the
 * file before reading it. Each record is reported together with whether an earlier record already
 * took its name. Only record headers and segment tables are read, never pixel data.
 */
#include "RV8RecordWalk.h"

#include "KelException.h"
#include "RV8Image.h"
#include "RV8ImageName.h"
#include "RV8Lib.h"

#include <set>

namespace {

// Little-endian 16-bit read, which U32 builds on. Callers must already have checked that at + 1
// (or at + 3 for U32) lies inside the span.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}

} // namespace

std::vector<RV8RecordInfo> WalkRV8Records(std::span<const std::uint8_t> file) {
    // Requires at least a full library header, the bytes 'R', 'V' and 8 at the start, and the
    // 16-bit field at offset 4 equal to 2.
    if (file.size() < TRV8Library::FirstRecord || file[0] != 'R' || file[1] != 'V' ||
        file[2] != 8 || U16(file, 4) != 2) {
        throw RV8Exception("ValidateRV8FileHeader: header invalid");
    }
    std::vector<RV8RecordInfo> records;
    std::set<std::string> seen;
    std::size_t p = TRV8Library::FirstRecord;
    while (p < file.size()) {
        if (file.size() - p < TRV8RecordHeader::Bytes) {
            throw RV8Exception("Invalid RV8 image header");
        }
        const TRV8RecordHeader header =
            TRV8RecordHeader::Parse(file.subspan(p).first<TRV8RecordHeader::Bytes>());
        RV8RecordInfo info;
        info.Offset = p;
        info.Name = header.NameText();
        info.Width = header.Width;
        info.Height = header.Height;
        info.SegmentCount = header.SegmentCount;
        info.StorageState = header.State;
        info.TransparentIndex = header.TransparentIndex;
        info.TransparentFlag = header.Transparent;
        if (info.Width == 0 || info.Height == 0 || info.SegmentCount == 0 ||
            (info.StorageState != 1 && info.StorageState != 2) ||
            header.FormatNumber != TRV8Image::RecordFormat ||
            file.size() - p < TRV8RecordHeader::Bytes + 4u * info.SegmentCount) {
            throw RV8Exception("Invalid RV8 image header");
        }
        // The last four-byte entry of the segment table is taken as the record's total length,
        // counted from the start of its header.
        const std::uint32_t length =
            U32(file, p + TRV8RecordHeader::Bytes + 4u * (info.SegmentCount - 1));
        // Since length is at least the header plus the table, p always moves forward and the loop
        // ends. A length running past the end of the file stops the walk.
        if (length < TRV8RecordHeader::Bytes + 4u * info.SegmentCount || length > file.size() - p) {
            throw RV8Exception("rv8tool: record \"" + info.Name + "\" at offset " +
                               std::to_string(p) + " runs past the end of the file");
        }
        // Names are compared lower-cased, so a "Tile" after "tile" is marked shadowed, and the
        // first record keeps the name.
        info.Shadowed = !seen.insert(LowerImageName(info.Name)).second;
        records.push_back(info);
        p += length;
    }
    return records;
}
