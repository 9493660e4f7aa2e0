#pragma once

#include "KelGeometry.h"
#include "RV8ByteSource.h"
#include "RV8Device.h"
#include "RV8ImageName.h"
#include "RV8Segment.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TRV8ImageData;

// The 18-byte header that starts every image record.
struct TRV8RecordHeader {
    static constexpr std::size_t Bytes = 18;
    std::array<std::uint8_t, 8> Name{}; // NUL-padded; a name of 8 characters has no NUL
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::uint8_t SegmentCount = 0;
    std::uint8_t State = 0;
    std::uint8_t TransparentIndex = 0;
    std::uint8_t Transparent = 0;
    std::uint16_t FormatNumber = 0;

    static TRV8RecordHeader Parse(std::span<const std::uint8_t, Bytes> bytes);
    // Raises "Invalid RV8 image header" (or a clearer record message for a segment count that
    // does not follow from the size).
    void Validate() const;
    // The name's bytes up to the first NUL.
    RV8ImageName NameText() const;
};

using RV8Segments = std::vector<std::unique_ptr<TRV8ImageSegment>>;

// One 8-bit picture: loaded from its record in a library file (absent segments are read from
// the file when first locked), or made blank in memory as a work surface.
class TRV8Image {
public:
    enum : std::uint8_t { NoSegments = 0, Coded = 1, Ready = 2 };
    static constexpr std::uint16_t RecordFormat = 3;

    TRV8Image() = default;
    TRV8Image(const TRV8Image&) = delete;
    TRV8Image& operator=(const TRV8Image&) = delete;
    virtual ~TRV8Image();

    std::array<std::uint8_t, 8> Name{};
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::uint8_t SegmentCount = 0;
    std::uint8_t State = NoSegments;
    std::uint8_t TransparentIndex = 0;
    std::uint8_t Transparent = 0;
    std::uint16_t FormatNumber = 0;

    RV8Segments Segments;
    std::shared_ptr<const RV8ByteSource> Stream; // the library's file; null for work images
    std::uint32_t RecordStart = 0;

    // A blank image (all pixels 0, transparency off, State Ready). An empty size gives an image
    // without segments. Raises RV8Exception for a size the engine cannot hold.
    virtual void NewImage(const RV8ImageName& name, std::uint16_t width, std::uint16_t height);
    // Reads segment `index` from the file into the segment, as stored.
    virtual void ReadSegment(std::uint8_t index);

    // Reads the record at `offset` of stream: header, end table and segment headers; no pixel
    // or coded byte is read. Raises RV8Exception for a malformed record.
    void LoadFromStream(std::shared_ptr<const RV8ByteSource> stream, std::uint32_t offset);
    void DecodeAll();
    void GetSize(std::uint16_t& width, std::uint16_t& height) const;
    // A surface on this image (decoding it first); null when that fails.
    std::unique_ptr<TRV8ImageData> CreateImageData(TRV8BitmapInfo* bitmapInfo);
    void FreeImageData(std::unique_ptr<TRV8ImageData> surface);
    void FreeSegments();
    // Shows the whole image with its top-left at origin; only a Ready image is shown.
    void DisplayOn(RV8Device& dc, TPoint origin, TRV8BitmapInfo& bitmapInfo);

private:
    std::vector<std::uint32_t> segmentEnds_; // the record's end table
};
