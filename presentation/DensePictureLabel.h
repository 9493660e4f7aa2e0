#pragma once

#include "DensePictures.h"

#include <QLabel>

// A label showing a picture stretched to fill it, drawn from the copy that fits the screen it
// is on: on a dense screen the larger copy is smoothed to the label's device size rather than
// the 1x picture enlarged. On a screen of scale 1 it is a plain label with the 1x picture.
class DensePictureLabel final : public QLabel {
public:
    explicit DensePictureLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    void SetPictures(DensePictures pictures);
    // The scale of the copy shown by the last paint.
    int ShownScale() const { return shownScale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DensePictures pictures_;
    int shownScale_ = 1;
};
