#pragma once

#include "RV8Device.h"

#include <QRect>
#include <QWidget>

// Turns "show this at once" into an update of exactly the rectangles that would have been
// drawn: the widget's next paint draws them. Used where the game shows a change outside a
// paint event (a clock's new value).
// Transfers from a library painted at scale times the size are in its pixels: the update covers
// every logical pixel they touch.
class RV8UpdateDevice : public RV8Device {
public:
    explicit RV8UpdateDevice(QWidget& widget, int scale = 1) : widget_(widget), scale_(scale) {}
    int StretchDIBits(const RV8Transfer& t) override {
        if (t.DestWidth <= 0 || t.DestHeight <= 0)
            return 0;
        const int left = FloorDiv(t.DestX);
        const int top = FloorDiv(t.DestY);
        widget_.update(QRect(left, top, CeilDiv(t.DestX + t.DestWidth) - left,
                             CeilDiv(t.DestY + t.DestHeight) - top));
        return t.DestHeight;
    }

private:
    int FloorDiv(int v) const { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); }
    int CeilDiv(int v) const { return -FloorDiv(-v); }

    QWidget& widget_;
    int scale_ = 1;
};
