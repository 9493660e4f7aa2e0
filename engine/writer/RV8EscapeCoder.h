#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Escape coding of one line (the items that follow line codes 1 to 5), chosen for the fewest
// bytes by a pass from the end of the line to its start. The pass gives the cheapest coding of
// every tail of the line, so a line that starts with other codes can switch to escapes anywhere.
class RV8EscapeCoder {
public:
    // Line holds Width pixels; Before is the line before (the row below) or nullptr when copy
    // items must not be used (first line of a segment, XOR lines, escape-only coding).
    RV8EscapeCoder(const std::uint8_t* line, const std::uint8_t* before, std::size_t width,
                   std::uint8_t escapeA, std::uint8_t escapeB);

    // Bytes needed to code the pixels from Start to the end of the line.
    std::size_t TailCost(std::size_t start) const { return Cost[start]; }
    // Appends the items for the pixels from Start to the end of the line.
    void EmitTail(std::size_t start, std::vector<std::uint8_t>& out) const;

private:
    enum class Item : std::uint8_t { Single, Pair, Triple, Run, Copy, CopyRest };
    struct Choice {
        Item Kind = Item::Single;
        std::uint16_t Length = 1;
    };

    const std::uint8_t* Line;
    std::size_t Width;
    std::uint8_t A;
    std::uint8_t B;
    std::vector<std::size_t> Cost;
    std::vector<Choice> Choices;
};
