#include "CrispPictureLabel.h"

#include "RV8PainterDevice.h"

#include <QPainter>
#include <QPixmap>

void CrispPictureLabel::SetPicture(const QImage& picture) {
    picture_ = picture;
    setPixmap(QPixmap::fromImage(picture)); // for the size and for whoever asks the label
    adjustSize();
}

void CrispPictureLabel::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const PictureGrid grid(painter);
    const QRect target = grid.DeviceRect(QRect(QPoint(0, 0), picture_.size()));
    grid.UseDevicePixels(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, grid.Fractional());
    painter.drawImage(target, picture_);
}
