#pragma once

#include "RV8Device.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QTransform>

class QPainter;

// Where pictures meet device pixels, so that every pixel of a picture has the same size.
// At a whole scale factor s every picture pixel is an s x s block and a picture fills exactly
// its logical box. At a fractional factor f no whole block fills a box, so pictures keep whole
// blocks instead: each picture pixel becomes a block of floor(f) x floor(f) device pixels (at
// least 1), and a picture's top-left corner goes to the block nearest to where its logical
// corner falls, counting blocks from the device position of the logical origin. Such a picture
// is a little smaller than its box and the background shows around it. Tiled backgrounds are
// laid on the same blocks from the same origin, so pictures composed over tiles meet them
// seamlessly.
class PictureGrid {
public:
    explicit PictureGrid(const QPainter& painter);

    bool Fractional() const { return fractional_; }
    int BlockX() const { return blockX_; }
    int BlockY() const { return blockY_; }

    // The device pixel a picture whose top-left corner is at logical point starts at.
    QPoint Anchor(const QPoint& logical) const;
    // The same corner counted in blocks from the logical origin: the tile phase a picture
    // composed over the tiles must take. At whole factors this is the logical point itself.
    QPoint BlockPoint(const QPoint& logical) const;
    // The device pixel of the logical origin.
    QPoint DeviceOrigin() const { return origin_; }
    // The device pixels that the logical rectangle covers.
    QRect DeviceRect(const QRect& logical) const;
    // Sets painter's world transform so that its coordinates are device pixels.
    void UseDevicePixels(QPainter& painter) const;

private:
    QTransform toDevice_;
    QTransform worldToDevice_; // what the painter adds after its world transform
    QPoint origin_;
    bool fractional_ = false;
    int blockX_ = 1;
    int blockY_ = 1;
};

// Shows engine transfers through a QPainter: each band is an indexed image over the segment's
// own bytes, coloured by the selected palette and drawn flipped (its first line is the bottom
// row), without smoothing, on the picture grid above.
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
