#pragma once

#include "RV8Device.h"

class QPainter;

// Shows engine transfers through a QPainter: each band is an indexed image over the segment's
// own bytes, coloured by the selected palette and drawn flipped (its first line is the bottom
// row), without smoothing.
class RV8PainterDevice : public RV8Device {
public:
    explicit RV8PainterDevice(QPainter& painter) : painter_(painter) {}
    int StretchDIBits(const RV8Transfer& transfer) override;

private:
    QPainter& painter_;
};
