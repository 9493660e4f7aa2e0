/*
 * Chooses the copy of a small picture for a device pixel ratio. For starts at the scale
 * PictureLibraryChoice picks and walks down to 2, asking Larger for each, and falls back to the 1x
 * base. Larger reads each copy once, caches it in larger_, and answers null for scales the array
 * cannot hold or when there is no base or file name.
 */
#include "DensePictures.h"

#include "PictureLibraryChoice.h"
#include "PngPicture.h"

#include <utility>

DensePictures::DensePictures(QImage base, QString baseFileName)
    : base_(std::move(base)), baseFileName_(std::move(baseFileName)) {}

DensePictures::Choice DensePictures::For(qreal ratio) {
    for (int scale = PictureLibraryChoice::ScaleFor(ratio); scale > 1; --scale)
        if (const QImage* picture = Larger(scale))
            return {*picture, scale};
    return {base_, 1};
}

const QImage* DensePictures::Larger(int scale) {
    if (base_.isNull() || baseFileName_.isEmpty() ||
        static_cast<std::size_t>(scale) >= larger_.size())
        return nullptr;
    std::optional<QImage>& slot = larger_[static_cast<std::size_t>(scale)];
    if (!slot) {
        QImage picture = ReadPngPicture(PictureLibraryChoice::FileNameFor(baseFileName_, scale));
        // A copy of another size would not fill the picture's place pixel for pixel.
        if (picture.size() != base_.size() * scale)
            picture = QImage();
        else if (picture.format() != base_.format())
            picture = picture.convertToFormat(base_.format());
        // A refused copy is stored as a null image, so the slot is filled and the file is not read
        // again, yet the call still answers null.
        slot = std::move(picture);
    }
    return slot->isNull() ? nullptr : &*slot;
}
