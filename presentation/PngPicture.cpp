#include "PngPicture.h"

#include <QFile>

#include <png.h>

namespace {
// Far beyond any picture the game ships; a file claiming more is not ours.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
constexpr png_uint_32 MaxSide = 4096;
} // namespace

QImage ReadPngPicture(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read what the file holds: asked for MaxFileBytes, Qt would reserve that much (and map and
    // unmap it) for every small picture.
    const qint64 size = file.size();
    if (size <= 0 || size > MaxFileBytes)
        return {};
    const QByteArray bytes = file.read(size);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.constData(),
                                         static_cast<size_t>(bytes.size())) == 0)
        return {};
    if (png.width == 0 || png.height == 0 || png.width > MaxSide || png.height > MaxSide) {
        png_image_free(&png);
        return {};
    }
    // QImage::Format_ARGB32 holds each pixel as one native 32-bit word 0xAARRGGBB.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture(static_cast<int>(png.width), static_cast<int>(png.height),
                   QImage::Format_ARGB32);
    if (picture.isNull() ||
        png_image_finish_read(&png, nullptr, picture.bits(),
                              static_cast<png_int_32>(picture.bytesPerLine()), nullptr) == 0) {
        png_image_free(&png);
        return {};
    }
    return picture;
}
