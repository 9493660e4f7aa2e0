/*
 * Finds, for every position in a line, the fewest bytes that code the pixels from there to the end
 * with escape items. It works backwards from the last pixel to the first and then replays the
 * stored choices forwards. The constructor fills Cost and Choices once. TailCost and EmitTail only
 * read them, and EmitTail still reads Line.
 */
#include "RV8EscapeCoder.h"

#include <algorithm>

RV8EscapeCoder::RV8EscapeCoder(const std::uint8_t* line, const std::uint8_t* before,
                               std::size_t width, std::uint8_t escapeA, std::uint8_t escapeB)
    : Line(line), Width(width), A(escapeA), B(escapeB), Cost(width + 1, 0), Choices(width) {
    std::size_t run = 0;   // equal pixels from i on
    std::size_t match = 0; // pixels equal to the line before from i on
    // Walking from the last pixel down means Cost[i + length] is already known for any item that
    // starts at i. A width of zero runs no steps.
    for (std::size_t i = width; i-- > 0;) {
        const std::uint8_t v = line[i];
        run = (i + 1 < width && line[i + 1] == v) ? run + 1 : 1;
        match = (before != nullptr && before[i] == v) ? match + 1 : 0;

        const bool escape = v == A || v == B;
        // A single pixel is the fallback choice. It takes two bytes when its value is an escape,
        // because A alone is written A 0 and B alone is written B A.
        Choice best{Item::Single, 1};
        std::size_t bestCost = (escape ? 2 : 1) + Cost[i + 1];
        auto consider = [&](Item kind, std::size_t length, std::size_t bytes) {
            const std::size_t total = bytes + Cost[i + length];
            // Only a strictly smaller total replaces the choice, so on a tie the option considered
            // first wins. For a run of four plain pixels, a triple plus a single (2 + 1 bytes)
            // stays ahead of a run item (3 bytes).
            if (total < bestCost) {
                bestCost = total;
                best = Choice{kind, static_cast<std::uint16_t>(length)};
            }
        };
        if (escape && run >= 2) {
            consider(Item::Pair, 2, 2);
        }
        if (!escape && run >= 3) {
            consider(Item::Triple, 3, 2);
        }
        if (run >= 3) {
            consider(Item::Run, std::min<std::size_t>(run, 255), 3);
        }
        if (match >= 1) {
            consider(Item::Copy, std::min<std::size_t>(match, 255), 3);
            // A copy-rest item covers a match that reaches the end of the line in three bytes,
            // whatever its length. Plain copy items stop at 255 pixels.
            if (i + match == width) {
                consider(Item::CopyRest, width - i, 3);
            }
        }
        Cost[i] = bestCost;
        Choices[i] = best;
    }
}

// Follows the stored choices forwards from Start, stepping by each choice's length. Any start
// works, because every position holds its own best tail.
void RV8EscapeCoder::EmitTail(std::size_t start, std::vector<std::uint8_t>& out) const {
    std::size_t i = start;
    while (i < Width) {
        const Choice c = Choices[i];
        const std::uint8_t v = Line[i];
        switch (c.Kind) {
        case Item::Single:
            if (v == A) {
                out.insert(out.end(), {A, 0});
            } else if (v == B) {
                out.insert(out.end(), {B, A});
            } else {
                out.push_back(v);
            }
            break;
        case Item::Pair:
            if (v == A) {
                out.insert(out.end(), {A, 1});
            } else {
                out.insert(out.end(), {B, B});
            }
            break;
        case Item::Triple:
            out.insert(out.end(), {B, v});
            break;
        case Item::Run:
            out.insert(out.end(), {A, static_cast<std::uint8_t>(c.Length), v});
            break;
        case Item::Copy:
            out.insert(out.end(), {A, 2, static_cast<std::uint8_t>(c.Length)});
            break;
        case Item::CopyRest:
            out.insert(out.end(), {A, 2, 0});
            break;
        }
        i += c.Length;
    }
}
