/*
 * Keeps an 8-bit indexed surface in segment buffers stored bottom row first, every segment but the
 * last holding as many lines as segment 0. StartLine locks a row's segment and returns a pixel
 * address, NextStartLine steps one row down and UnlockSegment releases the segment. FillRect and
 * DrawImage walk rectangles this way and record what they change through AddDamage. DisplayDamage
 * later hands that damage to Display band by band. Setup must run first, since linesPerSegment_
 * stays 0 until it does.
 */
#include "RV8ImageData.h"

#include "KelException.h"
#include "RV8Banding.h"

#include <cstring>

void TRV8ImageData::Setup(std::uint16_t width, std::uint16_t height, TRV8BitmapInfo* pbmInfo,
                          std::uint8_t transparent, std::uint8_t transparentIndex,
                          const RV8Segments* segments) {
    Width = width;
    Height = height;
    LineBytes = static_cast<std::uint16_t>(RV8Banding::LineBytes(width));
    PBMInfo = pbmInfo;
    Transparent = transparent;
    TransparentIndex = transparentIndex;
    segments_ = segments;
    linesPerSegment_ = RV8Banding::SegmentLines(width, height, 0);
}

std::uint8_t TRV8ImageData::SegmentCount() const {
    return segments_ ? static_cast<std::uint8_t>(segments_->size()) : 0;
}

void TRV8ImageData::ClampRect(TRect& rect) const {
    // Swapping first turns a rectangle given with reversed corners, such as Left 50 Right 10, into
    // Left 10 Right 50 before the clamp to 0..Width and 0..Height.
    if (rect.Right < rect.Left)
        std::swap(rect.Left, rect.Right);
    if (rect.Bottom < rect.Top)
        std::swap(rect.Top, rect.Bottom);
    rect.Left = IntMax(rect.Left, 0);
    rect.Top = IntMax(rect.Top, 0);
    rect.Right = IntMin(rect.Right, Width);
    rect.Bottom = IntMin(rect.Bottom, Height);
}

std::uint32_t TRV8ImageData::SegmentOfRow(std::int32_t y) const {
    return static_cast<std::uint32_t>(Height - 1 - y) / linesPerSegment_;
}

std::uint8_t* TRV8ImageData::StartLine(std::int32_t x, std::int32_t y) {
    if (x < 0 || x >= Width || y < 0 || y >= Height)
        throw RV8Exception("StartLine: co-ordinates outside drawing area");
    const std::uint32_t memoryLine = static_cast<std::uint32_t>(Height - 1 - y);
    const std::uint32_t index = memoryLine / linesPerSegment_;
    std::uint8_t* pixels = nullptr;
    if (index < SegmentCount()) {
        try {
            pixels = (*segments_)[index]->Lock();
        } catch (...) {
            // Whatever kept the segment from being read, the caller learns it as a failed lock.
        }
    }
    if (!pixels)
        throw RV8Exception("StartLine: Lock failed");
    return pixels + (memoryLine % linesPerSegment_) * LineBytes + static_cast<std::uint32_t>(x);
}

std::uint8_t* TRV8ImageData::NextStartLine(std::uint8_t* address, std::int32_t x, std::int32_t& y) {
    ++y;
    if (x < 0 || x >= Width || y < 0 || y >= Height)
        throw RV8Exception("NextStartLine: co-ordinates outside drawing area");
    // One row down is one memory line back, so inside the same segment the address just moves back
    // by LineBytes; y is already incremented when the bounds check raises.
    if (SegmentOfRow(y) == SegmentOfRow(y - 1))
        return address - LineBytes;
    UnlockSegment(x, y - 1);
    return StartLine(x, y);
}

void TRV8ImageData::UnlockSegment(std::int32_t x, std::int32_t y) {
    if (x < 0 || x >= Width || y < 0 || y >= Height)
        throw RV8Exception("UnlockSegment: co-ordinates outside drawing area");
    const std::uint32_t index = SegmentOfRow(y);
    if (index < SegmentCount())
        (*segments_)[index]->Unlock();
}

std::uint8_t TRV8ImageData::GetPixel(TPoint point) {
    return *StartLine(point.X, point.Y);
}

void TRV8ImageData::FillRect(const TRect& rect, std::uint8_t colourIndex) {
    TRect area = rect;
    ClampRect(area);
    TRect bounds;
    GetBoundsRect(bounds);
    area = IntersectRect(area, bounds);
    if (!area.IsEmpty()) {
        // Each row asks StartLine afresh; locks are not counted, so the repeated locks need no
        // matching unlocks and the segments touched stay locked.
        for (std::int32_t y = area.Top; y < area.Bottom; ++y)
            std::memset(StartLine(area.Left, y), colourIndex,
                        static_cast<std::size_t>(area.Width()));
    }
    AddDamage(area);
}

void TRV8ImageData::DrawImage(TPoint destPoint, TRV8ImageData& source, const TRect& sourceRect) {
    TRect s = sourceRect;
    std::int32_t dx = destPoint.X;
    std::int32_t dy = destPoint.Y;
    const bool keyed = source.Transparent != 0;
    const std::uint8_t key = source.TransparentIndex;
    // A negative source corner moves the destination the other way by the same amount: sourceRect
    // Left -5 with destPoint.X 10 gives dx 15 and s.Left 0.
    if (s.Left < 0) {
        dx -= s.Left;
        s.Left = 0;
    }
    if (s.Top < 0) {
        dy -= s.Top;
        s.Top = 0;
    }
    source.ClampRect(s);
    TRect bounds;
    GetBoundsRect(bounds);
    const TRect d = IntersectRect({dx, dy, dx + s.Width(), dy + s.Height()}, bounds);
    // The source is trimmed by however far clipping moved the destination: dx -3 with s from 0 to
    // 10 gives d from 0 to 7, so s runs from 3 to 10.
    s.Left = s.Left + d.Left - dx;
    s.Right = s.Left + d.Right - d.Left;
    s.Top = s.Top + d.Top - dy;
    s.Bottom = s.Top + d.Bottom - d.Top;
    if (s.IsEmpty())
        return;

    const auto width = static_cast<std::size_t>(d.Width());
    std::int32_t sy = s.Top;
    std::int32_t ty = d.Top;
    std::uint8_t* from = source.StartLine(s.Left, sy);
    std::uint8_t* to = StartLine(d.Left, ty);
    for (std::int32_t row = 0;; ++row) {
        if (!keyed) {
            std::memmove(to, from, width);
        } else {
            for (std::size_t x = 0; x < width; ++x)
                if (from[x] != key)
                    to[x] = from[x];
        }
        if (row + 1 >= d.Height())
            break;
        from = source.NextStartLine(from, s.Left, sy);
        to = NextStartLine(to, d.Left, ty);
    }
    // NextStartLine unlocks each segment it leaves, so only the segments of the last rows are
    // still locked here.
    source.UnlockSegment(s.Left, sy);
    UnlockSegment(d.Left, ty);
    AddDamage(d);
}

void TRV8ImageData::AddDamage(const TRect& rect) {
    TRect clamped = rect;
    ClampRect(clamped);
    DamageList.Add(clamped);
}

void TRV8ImageData::DamageAll() {
    TRect bounds;
    GetBoundsRect(bounds);
    AddDamage(bounds);
}

int TRV8ImageData::Display(RV8Device& dc, TPoint destPoint, const TRect& sourceRect) {
    if (SegmentCount() == 0)
        return 0;
    if (!PBMInfo)
        throw RV8Exception("PBMInfo not initialized for Display");
    PBMInfo->biWidth = Width;
    // Bands come bottom first, so y starts at the destination's bottom edge and each piece is
    // placed just above the one before it.
    std::int32_t y = destPoint.Y + sourceRect.Height();
    int result = 0;
    const auto lines = static_cast<std::int32_t>(linesPerSegment_);
    for (std::uint32_t i = 0; i < SegmentCount(); ++i) {
        // Every band has the same line count but the last, which has what is left.
        const std::int32_t bandBottom = Height - static_cast<std::int32_t>(i) * lines;
        const std::int32_t bandLines = IntMin(lines, bandBottom);
        // With Height 100 and 30 lines, band 0 covers rows 70 to 100, while band 3 has bandBottom
        // 10 and only 10 lines, rows 0 to 10.
        const TRect band{0, bandBottom - bandLines, Width, bandBottom};
        const TRect piece = IntersectRect(band, sourceRect);
        if (piece.IsEmpty())
            continue;
        y -= piece.Height();
        PBMInfo->biHeight = bandLines;
        PBMInfo->biSizeImage = static_cast<std::uint32_t>(LineBytes * bandLines);
        TRV8ImageSegment& segment = *(*segments_)[i];
        try {
            RV8Transfer t;
            t.DestX = destPoint.X;
            t.DestY = y;
            t.DestWidth = t.SourceWidth = piece.Width();
            t.DestHeight = t.SourceHeight = piece.Height();
            t.SourceX = piece.Left;
            t.SourceY = band.Bottom - piece.Bottom;
            t.Bits = segment.Lock();
            t.Width = PBMInfo->biWidth;
            t.Lines = PBMInfo->biHeight;
            t.LineBytes = LineBytes;
            t.Palette = dc.SelectedPalette();
            t.OriginX = destPoint.X - sourceRect.Left;
            t.OriginY = destPoint.Y - sourceRect.Top;
            result += dc.StretchDIBits(t);
        } catch (...) {
            segment.Unlock();
            throw;
        }
        segment.Unlock();
    }
    return result;
}

void TRV8ImageData::DisplayDamage(RV8Device& dc, TPoint origin) {
    for (TDamageNode* node = DamageList.First(); node; node = DamageList.Next(node))
        Display(dc, {origin.X + node->Rect.Left, origin.Y + node->Rect.Top}, node->Rect);
    DamageList.Clear();
}
