#include "RV8RecordWalk.h"

#include "KelException.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::size_t RecordsStart = 1030;
constexpr std::size_t RecordHeaderBytes = 18;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}

std::string Lowered(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

} // namespace

std::vector<RV8RecordInfo> WalkRV8Records(std::span<const std::uint8_t> file) {
    if (file.size() < RecordsStart || file[0] != 'R' || file[1] != 'V' || file[2] != 8 ||
        U16(file, 4) != 2) {
        throw RV8Exception("ValidateRV8FileHeader: header invalid");
    }
    std::vector<RV8RecordInfo> records;
    std::set<std::string> seen;
    std::size_t p = RecordsStart;
    while (p < file.size()) {
        if (file.size() - p < RecordHeaderBytes) {
            throw RV8Exception("Invalid RV8 image header");
        }
        const auto header = file.subspan(p, RecordHeaderBytes);
        RV8RecordInfo info;
        info.Offset = p;
        const auto nameEnd = std::find(header.begin(), header.begin() + 8, std::uint8_t{0});
        info.Name.assign(header.begin(), nameEnd);
        info.Width = static_cast<std::uint16_t>(U16(header, 8));
        info.Height = static_cast<std::uint16_t>(U16(header, 10));
        info.SegmentCount = header[12];
        info.StorageState = header[13];
        info.TransparentIndex = header[14];
        info.TransparentFlag = header[15];
        if (info.Width == 0 || info.Height == 0 || info.SegmentCount == 0 ||
            (info.StorageState != 1 && info.StorageState != 2) || U16(header, 16) != 3 ||
            file.size() - p < RecordHeaderBytes + 4u * info.SegmentCount) {
            throw RV8Exception("Invalid RV8 image header");
        }
        const std::uint32_t length =
            U32(file, p + RecordHeaderBytes + 4u * (info.SegmentCount - 1));
        if (length < RecordHeaderBytes + 4u * info.SegmentCount || length > file.size() - p) {
            throw RV8Exception("rv8tool: record \"" + info.Name + "\" at offset " +
                               std::to_string(p) + " runs past the end of the file");
        }
        info.Shadowed = !seen.insert(Lowered(info.Name)).second;
        records.push_back(info);
        p += length;
    }
    return records;
}
