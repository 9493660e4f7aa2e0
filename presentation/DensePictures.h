#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <optional>

// A small picture shipped with copies painted for dense screens beside it ("cursor@2x.png" and
// "cursor@3x.png" beside "cursor.png"), chosen as the picture libraries are: the copy of the
// smallest whole scale that is at least the device pixel ratio. A copy is read only when a
// screen first needs it; one that is missing, unreadable or not exactly scale times the size
// is not tried again, and the next smaller one stands in.
class DensePictures {
public:
    struct Choice {
        QImage Picture;
        int Scale = 1; // picture pixels per logical pixel
    };

    DensePictures() = default;
    // base is the 1x picture; baseFileName names the file the larger copies stand beside
    // (empty: there are none).
    DensePictures(QImage base, QString baseFileName);

    const QImage& Base() const { return base_; }
    Choice For(qreal ratio);

private:
    const QImage* Larger(int scale);

    QImage base_;
    QString baseFileName_;
    std::array<std::optional<QImage>, 4> larger_; // by scale; read (null when refused)
};
