/*
 * Adds a rectangle unless an existing rectangle already holds it, overwrites the first existing
 * rectangle it holds, and otherwise appends it.
 */
#include "RV8Damage.h"

void TDamageList::Add(const TRect& rect) {
    for (TDamageNode* node = First(); node; node = Next(node)) {
        const TRect common = IntersectRect(node->Rect, rect);
        if (common.IsEmpty())
            continue;
        if (common == rect)
            return;
        if (common == node->Rect) {
            node->Rect = rect;
            return;
        }
    }
    Append(std::make_unique<TDamageNode>(rect));
}
