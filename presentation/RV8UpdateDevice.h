#pragma once

#include "RV8Device.h"

#include <QRect>
#include <QWidget>

// Turns "show this at once" into an update of exactly the rectangles that would have been
// drawn: the widget's next paint draws them. Used where the game shows a change outside a
// paint event (a clock's new value).
class RV8UpdateDevice : public RV8Device {
public:
    explicit RV8UpdateDevice(QWidget& widget) : widget_(widget) {}
    int StretchDIBits(const RV8Transfer& t) override {
        if (t.DestWidth <= 0 || t.DestHeight <= 0)
            return 0;
        widget_.update(QRect(t.DestX, t.DestY, t.DestWidth, t.DestHeight));
        return t.DestHeight;
    }

private:
    QWidget& widget_;
};
