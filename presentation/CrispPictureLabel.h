#pragma once

#include <QImage>
#include <QLabel>

// A label that shows one small picture the way the library's pictures are shown: at a whole
// scale factor every picture pixel is a whole block of device pixels; at a fractional one the
// picture is smoothed to fill the label exactly (Qt alone would make some pixels one device
// pixel wide and others two).
class CrispPictureLabel final : public QLabel {
public:
    explicit CrispPictureLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // Shows picture and takes its size.
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
