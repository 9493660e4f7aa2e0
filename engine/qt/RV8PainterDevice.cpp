#include "RV8PainterDevice.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

bool Whole(qreal factor) {
    return std::abs(factor - std::round(factor)) < 1e-6;
}

// Halves round up. A painter scaled by 1/3 for a library painted at three times the size gives
// edges such as 397.49999... where the exact value is 397.5: those count as the half they are.
int Nearest(qreal value) {
    return static_cast<int>(std::floor(value + 0.5 + 1e-6));
}

} // namespace

PictureGrid::PictureGrid(const QPainter& painter)
    : toDevice_(painter.deviceTransform()),
      worldToDevice_(painter.worldTransform().inverted() * painter.deviceTransform()) {
    const QPointF origin = toDevice_.map(QPointF(0, 0));
    origin_ = QPoint(Nearest(origin.x()), Nearest(origin.y()));
    // Only a plain scale can be met on the grid; rotations and shears keep Qt's drawing.
    if (toDevice_.type() > QTransform::TxScale || toDevice_.m11() <= 0 || toDevice_.m22() <= 0)
        return;
    fractional_ = !Whole(toDevice_.m11()) || !Whole(toDevice_.m22());
}

QPoint PictureGrid::Anchor(const QPoint& logical) const {
    const QPointF at = toDevice_.map(QPointF(logical));
    return QPoint(Nearest(at.x()), Nearest(at.y()));
}

QRect PictureGrid::DeviceRect(const QRect& logical) const {
    const QPointF from = toDevice_.map(QPointF(logical.topLeft()));
    const QPointF to =
        toDevice_.map(QPointF(logical.x() + logical.width(), logical.y() + logical.height()));
    return QRect(
        QPoint(Nearest(std::min(from.x(), to.x())), Nearest(std::min(from.y(), to.y()))),
        QPoint(Nearest(std::max(from.x(), to.x())) - 1, Nearest(std::max(from.y(), to.y())) - 1));
}

void PictureGrid::UseDevicePixels(QPainter& painter) const {
    painter.setWorldTransform(worldToDevice_.inverted());
}

const QList<QRgb>& RV8PainterDevice::ColourTable(const RV8ColourTable* palette) {
    const bool built = colours_.size() == 256;
    if (palette) {
        if (!built || grey_ || !std::equal(palette->begin(), palette->end(), colours_.cbegin())) {
            colours_.resize(256);
            std::copy(palette->begin(), palette->end(), colours_.begin());
            grey_ = false;
        }
    } else if (!built || !grey_) {
        colours_.resize(256);
        for (int i = 0; i < 256; ++i)
            colours_[i] = qRgb(i, i, i);
        grey_ = true;
    }
    return colours_;
}

int RV8PainterDevice::StretchDIBits(const RV8Transfer& t) {
    if (!t.Bits || t.Width <= 0 || t.Lines <= 0 || t.LineBytes < t.Width || t.DestWidth <= 0 ||
        t.DestHeight <= 0 || t.SourceWidth <= 0 || t.SourceHeight <= 0)
        return 0;
    // No pixel copy: the image reads the band where it lies.
    QImage band(t.Bits, t.Width, t.Lines, t.LineBytes, QImage::Format_Indexed8);
    band.setColorTable(ColourTable(t.Palette));
    painter_.save();
    QRect target(t.DestX, t.DestY, t.DestWidth, t.DestHeight);
    const PictureGrid grid(painter_);
    // Whole factors show every pixel as a block; fractional ones fill the box smoothly, each
    // band and piece on the device pixels its own logical edges round to, so they line up.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, grid.Fractional());
    if (grid.Fractional()) {
        target = grid.DeviceRect(target);
        grid.UseDevicePixels(painter_);
    }
    // Memory line 0 is the bottom row: flip about the destination's vertical extent.
    painter_.translate(target.x(), target.y() + target.height());
    painter_.scale(1, -1);
    painter_.drawImage(QRect(0, 0, target.width(), target.height()), band,
                       QRect(t.SourceX, t.SourceY, t.SourceWidth, t.SourceHeight));
    painter_.restore();
    return t.SourceHeight;
}
