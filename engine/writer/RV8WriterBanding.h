#pragma once

#include "RV8Writer.h"

#include <cstddef>

// How the writer cuts an image into segments; refuses images the format cannot hold.
struct RV8WriterBanding {
    std::size_t LineBytes = 0;
    std::size_t LinesPerSegment = 0;
    std::size_t SegmentCount = 0;
    std::size_t Height = 0;

    // Throws RV8Exception for an empty image, a pixel count that is not Width x Height, a line
    // wider than a segment or more segments than the record's count byte can say.
    static RV8WriterBanding For(const RV8WriterImage& image);

    std::size_t LinesOf(std::size_t segment) const {
        return segment + 1 < SegmentCount ? LinesPerSegment
                                          : Height - (SegmentCount - 1) * LinesPerSegment;
    }
};
