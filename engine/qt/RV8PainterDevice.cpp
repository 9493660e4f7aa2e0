#include "RV8PainterDevice.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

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
    // Memory line 0 is the bottom row: flip about the destination's vertical extent.
    painter_.translate(t.DestX, t.DestY + t.DestHeight);
    painter_.scale(1, -1);
    painter_.drawImage(QRect(0, 0, t.DestWidth, t.DestHeight), band,
                       QRect(t.SourceX, t.SourceY, t.SourceWidth, t.SourceHeight));
    painter_.restore();
    return t.SourceHeight;
}
