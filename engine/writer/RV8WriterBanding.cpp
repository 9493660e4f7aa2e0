/*
 * Checks an image against the format before it is written, then records how it is cut into bands.
 * The line bytes, lines per segment and segment count come from RV8Banding.
 */
#include "RV8WriterBanding.h"

#include "KelException.h"
#include "RV8Banding.h"

RV8WriterBanding RV8WriterBanding::For(const RV8WriterImage& image) {
    // The checks run in order, so an empty image is reported before its pixel count is compared.
    if (image.Width == 0 || image.Height == 0) {
        throw RV8Exception("RV8Writer: image \"" + image.Name + "\" has no pixels");
    }
    if (image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height) {
        throw RV8Exception("RV8Writer: pixel count of image \"" + image.Name +
                           "\" does not match its size");
    }
    if (!RV8Banding::HasBands(image.Width, image.Height)) {
        throw RV8Exception("RV8Writer: image \"" + image.Name + "\" is too wide");
    }
    if (!RV8Banding::Storable(image.Width, image.Height)) {
        throw RV8Exception("RV8Writer: image \"" + image.Name + "\" needs too many segments");
    }
    RV8WriterBanding banding;
    banding.LineBytes = RV8Banding::LineBytes(image.Width);
    banding.LinesPerSegment = RV8Banding::LinesPerSegment(image.Width, image.Height);
    banding.SegmentCount = RV8Banding::SegmentCount(image.Width, image.Height);
    // Height is kept so that LinesOf can give the last segment whatever lines are left over.
    banding.Height = image.Height;
    return banding;
}
