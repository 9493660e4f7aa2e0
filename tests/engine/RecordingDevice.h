#pragma once

#include "RV8Device.h"

#include <map>
#include <utility>
#include <vector>

// Records every transfer and paints it onto a canvas of indices the way a screen would show
// it: a band's first memory line is its bottom row.
class RecordingDevice : public RV8Device {
public:
    int StretchDIBits(const RV8Transfer& t) override {
        Transfers.push_back(t);
        for (int r = 0; r < t.SourceHeight; ++r) {
            const std::uint8_t* line = t.Bits + (t.SourceY + r) * t.LineBytes + t.SourceX;
            for (int c = 0; c < t.SourceWidth; ++c)
                Canvas[{t.DestX + c, t.DestY + t.DestHeight - 1 - r}] = line[c];
        }
        return t.SourceHeight;
    }

    int At(int x, int y) const {
        const auto found = Canvas.find({x, y});
        return found == Canvas.end() ? -1 : found->second;
    }

    std::vector<RV8Transfer> Transfers;
    std::map<std::pair<int, int>, std::uint8_t> Canvas;
};
