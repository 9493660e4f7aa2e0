/*
 * Turns the bottom-first rows of one segment into segment data, using one of several forms: padded
 * plain lines, raw lines, per-line codes, or one run-coded stream. For line codes, each line
 * weighs copy codes for a prefix that equals the line before, followed by a literal, escape or
 * fill tail, against XOR coding of the whole line. It keeps whichever needs the fewest bytes.
 * LeastUsedPair picks the escape values, so the values that cost extra are the rarest ones.
 */
#include "RV8SegmentEncoder.h"

#include "RV8Banding.h"
#include "RV8EscapeCoder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace {

// A cost no real coding reaches; it marks the XOR form as unavailable, so that form loses every
// comparison.
constexpr std::size_t Unusable = std::numeric_limits<std::size_t>::max() / 2;

// The four escape line codes decode alike; rotating them keeps every one of them in use.
constexpr std::array<std::uint8_t, 4> EscapeCodes{1, 3, 4, 5};

// Copy codes 8 to 255 for a prefix of Length pixels (at least 8): as few codes as possible.
void EmitPrefixCopies(std::size_t length, std::vector<std::uint8_t>& out) {
    // The number of codes is Length / 255 rounded up, and the pixels are spread evenly, with the
    // first Length % codes one longer. For example, 300 gives 150 and 150, and 511 gives 171, 170,
    // 170. From 8 up, every code falls within 8 to 255 and never among line codes 0 to 7.
    const std::size_t codes = (length + 254) / 255;
    const std::size_t base = length / codes;
    const std::size_t longer = length % codes;
    for (std::size_t i = 0; i < codes; ++i) {
        out.push_back(static_cast<std::uint8_t>(base + (i < longer ? 1 : 0)));
    }
}

std::pair<std::uint8_t, std::uint8_t> TwoLeast(const std::array<std::size_t, 256>& counts) {
    std::array<std::uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps values with equal counts in value order, so of the unused values the
    // lowest two are taken. The two returned values always differ.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint8_t x, std::uint8_t y) { return counts[x] < counts[y]; });
    return {order[0], order[1]};
}

bool Smaller(const RV8EncodedSegment& x, const RV8EncodedSegment& y) {
    // The comparison is strict, so a candidate that only ties keeps the earlier result.
    return x.Data.size() < y.Data.size();
}

} // namespace

RV8SegmentEncoder::RV8SegmentEncoder(const std::uint8_t* rows, std::uint16_t width,
                                     std::uint16_t lines)
    : Rows(rows), Width(width), Lines(lines) {}

RV8EncodedSegment RV8SegmentEncoder::Encode(RV8Coding coding) const {
    RV8EncodedSegment result;
    switch (coding) {
    case RV8Coding::Uncoded:
        return Uncoded();
    case RV8Coding::RawLines:
        return RawLines();
    case RV8Coding::LineCodes: {
        const auto [a, b] = LeastUsedPair(true);
        result = LineCodes(a, b, true);
        break;
    }
    case RV8Coding::EscapesOnly: {
        const auto [a, b] = LeastUsedPair(false);
        result = LineCodes(a, b, false);
        break;
    }
    case RV8Coding::Continuous:
        result = Continuous(LeastUsedPair(false).first);
        break;
    // Starts from raw lines and tries two candidates: line codes with the pair counted over pixels
    // and XORs, and the continuous stream. Line codes with the pixel-only pair are also tried when
    // that pair differs. Uncoded and escape-only forms are not tried.
    case RV8Coding::Best: {
        const auto plain = LeastUsedPair(false);
        const auto mixed = LeastUsedPair(true);
        result = RawLines();
        for (RV8EncodedSegment candidate :
             {LineCodes(mixed.first, mixed.second, true), Continuous(plain.first)}) {
            if (Smaller(candidate, result)) {
                result = std::move(candidate);
            }
        }
        if (plain != mixed) {
            RV8EncodedSegment candidate = LineCodes(plain.first, plain.second, true);
            if (Smaller(candidate, result)) {
                result = std::move(candidate);
            }
        }
        break;
    }
    }
    // Uncoded and raw-lines results return earlier; only the coded forms reach this limit.
    if (result.Data.size() > MaxData) {
        return RawLines();
    }
    return result;
}

RV8EncodedSegment RV8SegmentEncoder::Uncoded() const {
    RV8EncodedSegment result;
    const std::size_t stride = RV8Banding::LineBytes(Width);
    // Each line is padded with zeros to the stride from RV8Banding, and Flags stays zero.
    result.Data.assign(stride * Lines, 0);
    for (std::size_t k = 0; k < Lines; ++k) {
        std::copy_n(Row(k), Width, result.Data.begin() + static_cast<std::ptrdiff_t>(k * stride));
    }
    return result;
}

RV8EncodedSegment RV8SegmentEncoder::RawLines() const {
    RV8EncodedSegment result;
    result.Flags = FlagCoded | FlagRawLines;
    result.Data.assign(Rows, Rows + static_cast<std::size_t>(Width) * Lines);
    return result;
}

RV8EncodedSegment RV8SegmentEncoder::LineCodes(std::uint8_t escapeA, std::uint8_t escapeB,
                                               bool references) const {
    RV8EncodedSegment result;
    result.EscapeA = escapeA;
    result.EscapeB = escapeB;
    result.Flags = FlagCoded;
    for (std::size_t k = 0; k < Lines; ++k) {
        CodeLine(k, escapeA, escapeB, references, result.Data);
    }
    return result;
}

void RV8SegmentEncoder::CodeLine(std::size_t k, std::uint8_t a, std::uint8_t b, bool references,
                                 std::vector<std::uint8_t>& out) const {
    const std::size_t width = Width;
    const std::uint8_t* line = Row(k);
    // The first line of a segment has no line before it to refer to.
    const std::uint8_t* before = (references && k > 0) ? Row(k - 1) : nullptr;
    const std::uint8_t escapeCode = EscapeCodes[k % EscapeCodes.size()];

    // Smallest U such that the pixels from U to the end are all one value.
    std::size_t uniformFrom = width - 1;
    // This needs a width of at least 1. Pixels 4 5 5 5 give 1; a line of a single value gives 0.
    while (uniformFrom > 0 && line[uniformFrom - 1] == line[width - 1]) {
        --uniformFrom;
    }
    std::size_t match = 0;
    if (before != nullptr) {
        // Match is the length of the prefix equal to the line before. A line equal throughout is
        // the single byte 7.
        while (match < width && line[match] == before[match]) {
            ++match;
        }
        if (match == width) {
            out.push_back(7);
            return;
        }
    }

    const RV8EscapeCoder escapes(line, before, width, a, b);
    enum class Tail { Literal, Escapes, Fill };
    // The cheapest code for the pixels from P on, with its cost in bytes.
    auto bestTail = [&](std::size_t p) -> std::pair<Tail, std::size_t> {
        // Each tail costs its line code byte plus its items. Without references, only escapes or a
        // fill (code and value, 2 bytes) are weighed.
        std::pair<Tail, std::size_t> best{Tail::Escapes, 1 + escapes.TailCost(p)};
        if (!references) {
            if (p >= uniformFrom) {
                best = {Tail::Fill, 2};
            }
            return best;
        }
        // A literal is code 0 followed by the remaining bytes, and it wins a tie with escapes. A
        // fill must be strictly cheaper to replace either of them.
        if (1 + (width - p) <= best.second) {
            best = {Tail::Literal, 1 + (width - p)};
        }
        if (p >= uniformFrom && 2 < best.second) {
            best = {Tail::Fill, 2};
        }
        return best;
    };

    std::size_t prefix = 0;
    auto [tail, cost] = bestTail(0);
    // Copy codes start at 8, so shorter prefixes are not tried. Each prefix adds its number of
    // copy codes, and only a strictly lower total moves it.
    for (std::size_t p = 8; p <= match; ++p) {
        const auto [t, c] = bestTail(p);
        const std::size_t total = (p + 254) / 255 + c;
        if (total < cost) {
            prefix = p;
            tail = t;
            cost = total;
        }
    }

    std::vector<std::uint8_t> xorLine;
    std::size_t xorCost = Unusable;
    if (before != nullptr) {
        xorLine.resize(width);
        for (std::size_t i = 0; i < width; ++i) {
            xorLine[i] = line[i] ^ before[i];
        }
        // The XOR form escape-codes the whole XORed line without copy items, behind code 2. It
        // wins only when strictly cheaper than the best prefix and tail.
        xorCost = 1 + RV8EscapeCoder(xorLine.data(), nullptr, width, a, b).TailCost(0);
    }
    if (xorCost < cost) {
        // Code 2 XORs the whole line, so it never follows copy codes.
        out.push_back(2);
        RV8EscapeCoder(xorLine.data(), nullptr, width, a, b).EmitTail(0, out);
        return;
    }

    if (prefix > 0) {
        EmitPrefixCopies(prefix, out);
    }
    switch (tail) {
    case Tail::Literal:
        out.push_back(0);
        out.insert(out.end(), line + prefix, line + width);
        break;
    case Tail::Escapes:
        out.push_back(escapeCode);
        escapes.EmitTail(prefix, out);
        break;
    case Tail::Fill:
        // A fill is chosen only when every pixel from the prefix on equals the last pixel, so its
        // value alone restores them.
        out.insert(out.end(), {6, line[width - 1]});
        break;
    }
}

// Runs here cross line ends, and each is at most 255 pixels. The escape value is written A 0 for
// one pixel, A 1 for two, and A, length, value for more. Other values use A, length, value from
// four pixels up; below that, plain bytes cost no more.
RV8EncodedSegment RV8SegmentEncoder::Continuous(std::uint8_t escapeA) const {
    RV8EncodedSegment result;
    result.EscapeA = escapeA;
    result.EscapeB = static_cast<std::uint8_t>(escapeA ^ 1); // unused here, but must differ
    result.Flags = FlagCoded | FlagContinuous;
    const std::size_t total = static_cast<std::size_t>(Width) * Lines;
    std::vector<std::uint8_t>& out = result.Data;
    for (std::size_t i = 0; i < total;) {
        const std::uint8_t v = Rows[i];
        std::size_t run = 1;
        while (run < 255 && i + run < total && Rows[i + run] == v) {
            ++run;
        }
        if (v == escapeA) {
            if (run == 1) {
                out.insert(out.end(), {escapeA, 0});
            } else if (run == 2) {
                out.insert(out.end(), {escapeA, 1});
            } else {
                out.insert(out.end(), {escapeA, static_cast<std::uint8_t>(run), v});
            }
        } else if (run >= 4) {
            out.insert(out.end(), {escapeA, static_cast<std::uint8_t>(run), v});
        } else {
            out.insert(out.end(), run, v);
        }
        i += run;
    }
    return result;
}

// Rows[i - Width] is the same column one line earlier, so the XOR counts begin at the second line.
std::pair<std::uint8_t, std::uint8_t> RV8SegmentEncoder::LeastUsedPair(bool withXor) const {
    std::array<std::size_t, 256> counts{};
    const std::size_t total = static_cast<std::size_t>(Width) * Lines;
    for (std::size_t i = 0; i < total; ++i) {
        ++counts[Rows[i]];
    }
    if (withXor) {
        for (std::size_t i = Width; i < total; ++i) {
            ++counts[Rows[i] ^ Rows[i - Width]];
        }
    }
    return TwoLeast(counts);
}
