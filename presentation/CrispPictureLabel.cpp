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
    const QPoint corner = grid.Anchor(QPoint(0, 0));
    grid.UseDevicePixels(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(
        QRect(corner, QSize(picture_.width() * grid.BlockX(), picture_.height() * grid.BlockY())),
        picture_);
}
