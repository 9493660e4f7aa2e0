#pragma once

#include "DensePictures.h"

#include <QImage>
#include <QLabel>

// A label that shows one small picture the way the library's pictures are shown: at a whole
// scale factor every picture pixel is a whole block of device pixels; at a fractional one the
// picture is smoothed to fill the label exactly (Qt alone would make some pixels one device
// pixel wide and others two). Given copies for dense screens, it draws from the one that fits
// the screen: pixel for pixel at a whole factor, smoothed down from the next larger copy at a
// fractional one.
class CrispPictureLabel final : public QLabel {
public:
    explicit CrispPictureLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // Shows picture and takes its size.
    void SetPicture(const QImage& picture);
    // The same, with the copies painted for dense screens.
    void SetPictures(DensePictures pictures);
    // The scale of the copy shown by the last paint.
    int ShownScale() const { return shownScale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DensePictures pictures_;
    int shownScale_ = 1;
};
