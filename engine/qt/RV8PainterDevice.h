#pragma once

#include "RV8Device.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QTransform>

class QPainter;

// Where pictures meet device pixels. At a whole scale factor s every picture pixel is an s x s
// block and a picture fills exactly its logical box. At a fractional factor no whole block fills
// a box, so a picture is scaled smoothly to fill it: each edge of its box goes to the device
// pixel edge nearest to where it falls, so pictures that meet in logical pixels meet in device
// pixels too, with neither gap nor overlap, and a picture covers what its widget covers.
class PictureGrid {
public:
    explicit PictureGrid(const QPainter& painter);

    bool Fractional() const { return fractional_; }

    // The device pixel a picture whose top-left corner is at logical point starts at.
    QPoint Anchor(const QPoint& logical) const;
    // The phase a picture composed over the tiles must take: the logical point itself, since
    // pictures and tiles are both laid from their logical places.
    QPoint BlockPoint(const QPoint& logical) const { return logical; }
    // The device pixel of the logical origin.
    QPoint DeviceOrigin() const { return origin_; }
    // The device pixels a picture with this logical box fills: its edges rounded to the grid.
    QRect DeviceRect(const QRect& logical) const;
    // The device scale factors (device pixels per logical pixel).
    qreal ScaleX() const { return toDevice_.m11(); }
    qreal ScaleY() const { return toDevice_.m22(); }
    // Sets painter's world transform so that its coordinates are device pixels.
    void UseDevicePixels(QPainter& painter) const;

private:
    QTransform toDevice_;
    QTransform worldToDevice_; // what the painter adds after its world transform
    QPoint origin_;
    bool fractional_ = false;
};

// Shows engine transfers through a QPainter: each band is an indexed image over the segment's
// own bytes, coloured by the selected palette and drawn flipped (its first line is the bottom
// row) on the picture grid above: in whole blocks at whole factors, smoothly at fractional ones.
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
