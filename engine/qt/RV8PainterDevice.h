#pragma once

#include "RV8Device.h"

#include <QList>
#include <QRgb>

class QPainter;

// Shows engine transfers through a QPainter: each band is an indexed image over the segment's
// own bytes, coloured by the selected palette and drawn flipped (its first line is the bottom
// row), without smoothing.
class RV8PainterDevice : public RV8Device {
public:
    explicit RV8PainterDevice(QPainter& painter) : painter_(painter) {}
    int StretchDIBits(const RV8Transfer& transfer) override;

private:
    const QList<QRgb>& ColourTable(const RV8ColourTable* palette);

    QPainter& painter_;
    // The colour table of the last transfer: a paint shows many bands in the same palette.
    QList<QRgb> colours_;
    bool grey_ = false; // colours_ is the grey ramp used when no palette is selected
};
