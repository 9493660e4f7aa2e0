#pragma once

#include "KelGeometry.h"
#include "RV8Damage.h"
#include "RV8Device.h"
#include "RV8Image.h"

#include <cstdint>

// The drawing surface of one image: 8-bit palette indices, worked on directly in the image's
// segments. Every change is recorded as damage so only changed areas are shown again.
// Coordinates: X 0..Width-1 from the left, Y 0..Height-1 from the top.
class TRV8ImageData {
public:
    TRV8ImageData() = default;
    TRV8ImageData(const TRV8ImageData&) = delete;
    TRV8ImageData& operator=(const TRV8ImageData&) = delete;

    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::uint16_t LineBytes = 0;
    std::uint8_t TransparentIndex = 0;
    std::uint8_t Transparent = 0;
    TDamageList DamageList;
    TRV8BitmapInfo* PBMInfo = nullptr; // not owned

    // Works on the segments held by the image (not owned; the image outlives the surface).
    void Setup(std::uint16_t width, std::uint16_t height, TRV8BitmapInfo* pbmInfo,
               std::uint8_t transparent, std::uint8_t transparentIndex,
               const RV8Segments* segments);
    std::uint8_t SegmentCount() const;

    void GetBoundsRect(TRect& rect) const { rect = {0, 0, Width, Height}; }
    void ClampRect(TRect& rect) const;

    // Address of pixel (x, y); its segment is locked and stays locked.
    std::uint8_t* StartLine(std::int32_t x, std::int32_t y);
    // One row down: increments y and returns the address of pixel (x, new y).
    std::uint8_t* NextStartLine(std::uint8_t* address, std::int32_t x, std::int32_t& y);
    void UnlockSegment(std::int32_t x, std::int32_t y);
    std::uint8_t GetPixel(TPoint point);
    void FillRect(const TRect& rect, std::uint8_t colourIndex);
    // Copies sourceRect of source with its top-left at destPoint, clipped to both surfaces;
    // a transparent source leaves this surface's pixel wherever its own is the key index.
    void DrawImage(TPoint destPoint, TRV8ImageData& source, const TRect& sourceRect);

    void AddDamage(const TRect& rect);
    void DamageAll();
    // Shows sourceRect with its top-left at destPoint, band by band from the bottom; returns
    // the sum of the scan lines the device reports.
    int Display(RV8Device& dc, TPoint destPoint, const TRect& sourceRect);
    // Shows every damaged rectangle of a surface whose top-left is at origin, then forgets them.
    void DisplayDamage(RV8Device& dc, TPoint origin);

private:
    std::uint32_t SegmentOfRow(std::int32_t y) const;
    std::uint32_t linesPerSegment_ = 0;
    const RV8Segments* segments_ = nullptr;
};
