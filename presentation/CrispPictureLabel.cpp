#include "CrispPictureLabel.h"

#include "RV8PainterDevice.h"

#include <QPainter>
#include <QPixmap>

#include <utility>

void CrispPictureLabel::SetPicture(const QImage& picture) {
    SetPictures(DensePictures(picture, QString()));
}

void CrispPictureLabel::SetPictures(DensePictures pictures) {
    pictures_ = std::move(pictures);
    setPixmap(QPixmap::fromImage(pictures_.Base())); // for the size and for whoever asks
    adjustSize();
}

void CrispPictureLabel::paintEvent(QPaintEvent* event) {
    if (pictures_.Base().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // The copy follows the screen at each paint: a window moved to a screen of another scale is
    // repainted whole.
    const DensePictures::Choice choice = pictures_.For(devicePixelRatioF());
    shownScale_ = choice.Scale;
    QPainter painter(this);
    const PictureGrid grid(painter);
    const QRect target = grid.DeviceRect(QRect(QPoint(0, 0), pictures_.Base().size()));
    grid.UseDevicePixels(painter);
    // Whole blocks where each picture pixel takes a whole number of device pixels.
    const QSize picture = choice.Picture.size();
    const bool blocks = target.width() % picture.width() == 0 &&
                        target.height() % picture.height() == 0 &&
                        target.width() / picture.width() == target.height() / picture.height();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !blocks);
    painter.drawImage(target, choice.Picture);
}
