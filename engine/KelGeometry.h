#pragma once

#include <cstdint>

// Integer pixel geometry. Right and Bottom are exclusive.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr std::int32_t Width() const { return Right - Left; }
    constexpr std::int32_t Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr std::int32_t IntMin(std::int32_t a, std::int32_t b) {
    return a < b ? a : b;
}
constexpr std::int32_t IntMax(std::int32_t a, std::int32_t b) {
    return a > b ? a : b;
}

// A rectangle of rect's width and height with its top-left corner at point.
constexpr TRect RectAt(const TRect& rect, const TPoint& point) {
    return {point.X, point.Y, point.X + rect.Width(), point.Y + rect.Height()};
}

// The common part of a and b; (0, 0, 0, 0) when they do not overlap or either is empty.
constexpr TRect IntersectRect(const TRect& a, const TRect& b) {
    if (a.IsEmpty() || b.IsEmpty())
        return {};
    const TRect r{IntMax(a.Left, b.Left), IntMax(a.Top, b.Top), IntMin(a.Right, b.Right),
                  IntMin(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}
