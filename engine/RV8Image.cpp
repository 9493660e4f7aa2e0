/*
 * Loads, creates, decodes and shows pictures split into horizontal segments. LoadFromStream reads
 * only the record's header, its table of segment ends and each segment's three-byte header, and
 * checks every offset against the file. ReadSegment later fetches one segment's data when it is
 * needed. NewImage builds a work image whose segments are already allocated. A failure in
 * NewImage, LoadFromStream or DecodeAll frees every segment and leaves State at NoSegments.
 */
#include "RV8Image.h"

#include "KelException.h"
#include "RV8Banding.h"
#include "RV8ImageData.h"

#include <algorithm>

namespace {

std::uint16_t Word(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t DWord(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

[[noreturn]] void RecordOutsideFile() {
    throw RV8Exception("Invalid RV8 image record: length outside the file");
}

[[noreturn]] void SegmentOutsideRecord() {
    throw RV8Exception("Invalid RV8 image record: segment outside the record");
}

} // namespace

// Fields sit at fixed offsets: name in bytes 0-7, width at 8, height at 10, segment count at 12,
// state at 13, transparent index at 14, transparent flag at 15 and format at 16, all words
// little-endian.
TRV8RecordHeader TRV8RecordHeader::Parse(std::span<const std::uint8_t, Bytes> bytes) {
    TRV8RecordHeader h;
    std::copy_n(bytes.begin(), h.Name.size(), h.Name.begin());
    h.Width = Word(&bytes[8]);
    h.Height = Word(&bytes[10]);
    h.SegmentCount = bytes[12];
    h.State = bytes[13];
    h.TransparentIndex = bytes[14];
    h.Transparent = bytes[15];
    h.FormatNumber = Word(&bytes[16]);
    return h;
}

// Only states 1 (Coded) and 2 (Ready) pass. The count must also equal the one the banding rule
// gives, for example 5 for 640 x 480.
void TRV8RecordHeader::Validate() const {
    if (Width == 0 || Height == 0 || SegmentCount == 0 || (State != 1 && State != 2) ||
        FormatNumber != TRV8Image::RecordFormat)
        throw RV8Exception("Invalid RV8 image header");
    if (SegmentCount != RV8Banding::SegmentCount(Width, Height) ||
        !RV8Banding::HasBands(Width, Height))
        throw RV8Exception("Invalid RV8 image record: segment count does not match the size");
}

RV8ImageName TRV8RecordHeader::NameText() const {
    const auto end = std::find(Name.begin(), Name.end(), 0);
    return RV8ImageName(Name.begin(), end);
}

TRV8Image::~TRV8Image() {
    FreeSegments();
}

// Any earlier segments are dropped first. If anything fails after that, the segments are freed
// again, so State ends at NoSegments.
void TRV8Image::NewImage(const RV8ImageName& name, std::uint16_t width, std::uint16_t height) {
    FreeSegments();
    try {
        Name.fill(0);
        const RV8ImageName cut = ToImageName(name);
        std::copy(cut.begin(), cut.end(), Name.begin());
        Width = width;
        Height = height;
        State = NoSegments;
        TransparentIndex = 0;
        Transparent = 0;
        FormatNumber = RecordFormat;
        Stream = nullptr;
        // A zero width or height is accepted and gives a Ready image with no segments.
        const bool empty = width == 0 || height == 0;
        if (!empty && !RV8Banding::Storable(width, height))
            throw RV8Exception("NewImage: image size not supported");
        const std::uint32_t count = empty ? 0 : RV8Banding::SegmentCount(width, height);
        SegmentCount = static_cast<std::uint8_t>(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            auto segment = std::make_unique<TRV8ImageSegment>(this, static_cast<std::uint8_t>(i));
            // The cast loses nothing because a storable image's band never exceeds
            // MaxSegmentBytes, which fits 16 bits.
            segment->Allocate(
                static_cast<std::uint16_t>(RV8Banding::SegmentBytes(width, height, i)), true);
            Segments.push_back(std::move(segment));
        }
        State = Ready;
    } catch (...) {
        FreeSegments();
        throw;
    }
}

void TRV8Image::LoadFromStream(std::shared_ptr<const RV8ByteSource> stream, std::uint32_t offset) {
    FreeSegments();
    RecordStart = offset;
    Stream = std::move(stream);
    try {
        if (!Stream)
            throw RV8Exception("Invalid RV8 image record: no library file");
        const std::uint64_t fileSize = Stream->Size();
        // Written as a subtraction so that offset plus the header size cannot wrap.
        if (offset > fileSize || fileSize - offset < TRV8RecordHeader::Bytes)
            RecordOutsideFile();
        std::array<std::uint8_t, TRV8RecordHeader::Bytes> headerBytes{};
        Stream->ReadAt(offset, headerBytes);
        const TRV8RecordHeader header = TRV8RecordHeader::Parse(headerBytes);
        // Validate runs before any field is copied and rejects a segment count of zero, so
        // segmentEnds_[n - 1] below always exists.
        header.Validate();
        Name = header.Name;
        Width = header.Width;
        Height = header.Height;
        SegmentCount = header.SegmentCount;
        State = header.State;
        TransparentIndex = header.TransparentIndex;
        Transparent = header.Transparent;
        FormatNumber = header.FormatNumber;

        const std::uint32_t n = SegmentCount;
        // The table's ends count from the record's start. Segment 0 begins right after the table,
        // for example at 18 + 4 x 5 = 38 when there are five segments.
        const std::uint32_t tableEnd = TRV8RecordHeader::Bytes + 4 * n;
        if (fileSize - offset < tableEnd)
            RecordOutsideFile();
        std::vector<std::uint8_t> table(4 * n);
        Stream->ReadAt(offset + TRV8RecordHeader::Bytes, table);
        segmentEnds_.resize(n);
        for (std::uint32_t i = 0; i < n; ++i)
            segmentEnds_[i] = DWord(&table[4 * i]);
        const std::uint32_t length = segmentEnds_[n - 1];
        // The last end gives the record's length, which must lie inside the file.
        if (length == 0 || length > fileSize - offset)
            RecordOutsideFile();

        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t start = i == 0 ? tableEnd : segmentEnds_[i - 1];
            const std::uint32_t end = segmentEnds_[i];
            // Each segment runs from the previous end to its own end, stays inside the record, and
            // is long enough for its 3-byte header: escape A, escape B, flags.
            if (start < tableEnd || end > length || end < start || end - start < 3)
                SegmentOutsideRecord();
            const std::uint32_t dataLength = end - start - 3;
            if (dataLength > 0xFFFF)
                SegmentOutsideRecord();
            auto segment = std::make_unique<TRV8ImageSegment>(this, static_cast<std::uint8_t>(i));
            segment->SetAbsent(static_cast<std::uint16_t>(dataLength));
            std::array<std::uint8_t, 3> segmentHeader{};
            Stream->ReadAt(std::uint64_t(offset) + start, segmentHeader);
            segment->EscapeA = segmentHeader[0];
            segment->EscapeB = segmentHeader[1];
            // Whether a segment is being shown is known only in memory.
            segment->Flags =
                segmentHeader[2] & static_cast<std::uint8_t>(~RV8SegmentFlags::Showing);
            // Segments that are not decoded are used as pixels exactly as stored.
            const bool stored = State == Ready || !(segment->Flags & RV8SegmentFlags::Coded);
            // Stored pixels must cover the band's lines: for each band of a 640 x 480 image that
            // is at least 96 x 640 = 61440 bytes.
            if (stored && dataLength < RV8Banding::SegmentBytes(Width, Height, i))
                throw RV8Exception("Invalid RV8 image record: segment data shorter than its lines");
            Segments.push_back(std::move(segment));
        }
    } catch (...) {
        Stream = nullptr;
        FreeSegments();
        throw;
    }
}

void TRV8Image::ReadSegment(std::uint8_t index) {
    if (!Stream || index >= Segments.size() || index >= segmentEnds_.size())
        throw RV8Exception("ReadSegment: no library file");
    const std::uint32_t tableEnd = TRV8RecordHeader::Bytes + 4 * std::uint32_t(SegmentCount);
    // Adding 3 skips the segment's header so only its data is read. LoadFromStream has already
    // made sure that end is at least this start.
    const std::uint32_t start = (index == 0 ? tableEnd : segmentEnds_[index - 1]) + 3;
    const std::uint32_t end = segmentEnds_[index];
    std::vector<std::uint8_t> bytes;
    try {
        // A failed allocation is reported as an RV8Exception, like the engine's other errors.
        bytes.resize(end - start);
    } catch (const std::bad_alloc&) {
        throw RV8Exception("Allocate: out of memory");
    }
    Stream->ReadAt(std::uint64_t(RecordStart) + start, bytes);
    Segments[index]->SetReadBytes(std::move(bytes));
}

void TRV8Image::DecodeAll() {
    if (State != Coded)
        return;
    try {
        // If any segment fails, all segments are dropped, so the image never ends up only partly
        // Ready.
        for (auto& segment : Segments)
            segment->Decode(Width, Height);
    } catch (...) {
        FreeSegments();
        throw;
    }
    State = Ready;
}

void TRV8Image::GetSize(std::uint16_t& width, std::uint16_t& height) const {
    width = Width;
    height = Height;
}

std::unique_ptr<TRV8ImageData> TRV8Image::CreateImageData(TRV8BitmapInfo* bitmapInfo) {
    // Every error, including a decoding failure that has already emptied the image, becomes a null
    // result.
    try {
        DecodeAll();
        auto surface = std::make_unique<TRV8ImageData>();
        surface->Setup(Width, Height, bitmapInfo, Transparent, TransparentIndex, &Segments);
        return surface;
    } catch (...) {
        return nullptr;
    }
}

void TRV8Image::FreeImageData(std::unique_ptr<TRV8ImageData> surface) {
    for (auto& segment : Segments)
        segment->Unlock();
    surface.reset();
}

void TRV8Image::FreeSegments() {
    // The end table is cleared too, so ReadSegment refuses every index until the next load.
    Segments.clear();
    segmentEnds_.clear();
    State = NoSegments;
}

void TRV8Image::DisplayOn(RV8Device& dc, TPoint origin, TRV8BitmapInfo& bitmapInfo) {
    if (State != Ready)
        return;
    const auto lineBytes = static_cast<std::int32_t>(RV8Banding::LineBytes(Width));
    bitmapInfo.biWidth = Width;
    const auto linesPerSegment =
        static_cast<std::int32_t>(RV8Banding::LinesPerSegment(Width, Height));
    std::int32_t remaining = Height;
    for (auto& segment : Segments) {
        // A segment whose Showing flag is already set is skipped, so it is not handed to a device
        // again while that flag is set.
        if (segment->Flags & RV8SegmentFlags::Showing)
            continue;
        segment->Flags |= RV8SegmentFlags::Showing;
        // Every band has the same line count but the last, which has what is left.
        const std::int32_t lines =
            IntMin(linesPerSegment, Height - segment->Index * linesPerSegment);
        bitmapInfo.biHeight = lines;
        bitmapInfo.biSizeImage = static_cast<std::uint32_t>(lineBytes * lines);
        // Bands are stored bottom-up, so each one is drawn above the bands before it. For 640 x
        // 500, with 101 lines per band, band 0 lands at origin.Y + 399 and band 4, with 500 - 404
        // = 96 lines, at origin.Y.
        remaining -= lines;
        // If Lock or the transfer raises an error, the catch unlocks the segment and clears
        // Showing before passing the error on.
        try {
            RV8Transfer t;
            t.DestX = origin.X;
            t.DestY = origin.Y + remaining;
            t.DestWidth = t.SourceWidth = Width;
            t.DestHeight = t.SourceHeight = lines;
            t.Bits = segment->Lock();
            t.Width = bitmapInfo.biWidth;
            t.Lines = bitmapInfo.biHeight;
            t.LineBytes = lineBytes;
            // The transfer gets whatever palette is selected into the device now, which may be
            // none.
            t.Palette = dc.SelectedPalette();
            t.OriginX = origin.X;
            t.OriginY = origin.Y;
            dc.StretchDIBits(t);
        } catch (...) {
            segment->Unlock();
            segment->Flags &= static_cast<std::uint8_t>(~RV8SegmentFlags::Showing);
            throw;
        }
        segment->Unlock();
        segment->Flags &= static_cast<std::uint8_t>(~RV8SegmentFlags::Showing);
    }
}
