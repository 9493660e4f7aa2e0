#include "DensePictureLabel.h"

#include <QPixmap>

#include <utility>

void DensePictureLabel::SetPictures(DensePictures pictures) {
    pictures_ = std::move(pictures);
    shownScale_ = 1;
    setPixmap(QPixmap::fromImage(pictures_.Base()));
}

void DensePictureLabel::paintEvent(QPaintEvent* event) {
    // The copy follows the screen at each paint: a window moved to a screen of another scale is
    // repainted whole.
    const DensePictures::Choice choice = pictures_.For(devicePixelRatioF());
    if (choice.Scale != shownScale_ && !choice.Picture.isNull()) {
        shownScale_ = choice.Scale;
        setPixmap(QPixmap::fromImage(choice.Picture));
    }
    QLabel::paintEvent(event);
}
