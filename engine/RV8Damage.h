#pragma once

#include "KelGeometry.h"
#include "KelList.h"

// A changed area of a surface, in surface coordinates.
class TDamageNode : public TKelNode {
public:
    explicit TDamageNode(const TRect& rect) : Rect(rect) {}
    TRect Rect;
};

// The rectangles of one surface changed since they were last shown. A rectangle inside an
// existing one adds nothing; one that contains an existing rectangle replaces the first such;
// partly overlapping rectangles stay side by side.
class TDamageList : public TKelList {
public:
    void Add(const TRect& rect);
    TDamageNode* First() const { return static_cast<TDamageNode*>(TKelList::First()); }
    TDamageNode* Next(const TDamageNode* node) const {
        return static_cast<TDamageNode*>(TKelList::Next(node));
    }
};
