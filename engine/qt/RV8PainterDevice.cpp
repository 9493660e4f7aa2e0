#include "RV8PainterDevice.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

bool Whole(qreal factor) {
    return std::abs(factor - std::round(factor)) < 1e-6;
}

int BlockOf(qreal factor) {
    return std::max(1, static_cast<int>(std::floor(factor + 1e-6)));
}

// Nearest multiple of block to value, counted from origin.
int Snap(qreal value, int origin, int block) {
    return origin + block * static_cast<int>(std::lround((value - origin) / block));
}

} // namespace

PictureGrid::PictureGrid(const QPainter& painter)
    : toDevice_(painter.deviceTransform()),
      worldToDevice_(painter.worldTransform().inverted() * painter.deviceTransform()) {
    const QPointF origin = toDevice_.map(QPointF(0, 0));
    origin_ = QPoint(static_cast<int>(std::lround(origin.x())),
                     static_cast<int>(std::lround(origin.y())));
    // Only a plain scale can be met with whole blocks; rotations and shears keep Qt's drawing.
    if (toDevice_.type() > QTransform::TxScale || toDevice_.m11() <= 0 || toDevice_.m22() <= 0)
        return;
    fractional_ = !Whole(toDevice_.m11()) || !Whole(toDevice_.m22());
    blockX_ = BlockOf(toDevice_.m11());
    blockY_ = BlockOf(toDevice_.m22());
}

QPoint PictureGrid::Anchor(const QPoint& logical) const {
    const QPointF at = toDevice_.map(QPointF(logical));
    return QPoint(Snap(at.x(), origin_.x(), blockX_), Snap(at.y(), origin_.y(), blockY_));
}

QPoint PictureGrid::BlockPoint(const QPoint& logical) const {
    if (!fractional_)
        return logical;
    const QPoint at = Anchor(logical) - origin_;
    return QPoint(at.x() / blockX_, at.y() / blockY_);
}

QRect PictureGrid::DeviceRect(const QRect& logical) const {
    return toDevice_.mapRect(QRectF(logical)).toAlignedRect();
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
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRect target(t.DestX, t.DestY, t.DestWidth, t.DestHeight);
    if (const PictureGrid grid(painter_); grid.Fractional()) {
        // Whole blocks from the picture's own corner, so that its bands and pieces line up.
        const QPoint corner = grid.Anchor({t.OriginX, t.OriginY});
        target = QRect(corner.x() + grid.BlockX() * (t.DestX - t.OriginX),
                       corner.y() + grid.BlockY() * (t.DestY - t.OriginY),
                       grid.BlockX() * t.DestWidth, grid.BlockY() * t.DestHeight);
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
