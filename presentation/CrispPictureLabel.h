#pragma once

#include <QImage>
#include <QLabel>

// A label that shows one small picture the way the library's pictures are shown: on a dense
// screen every picture pixel is a whole block of device pixels, never smoothed or unevenly
// stretched (at 1.5, for one, Qt would make some pixels one device pixel wide and others two).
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
