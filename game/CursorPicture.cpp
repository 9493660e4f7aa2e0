/*
 * Produces the 11 x 12 column-marker image, taken from cursor.png in the program folder when that
 * file reads as a picture of exactly that size. Otherwise the picture is drawn from a character
 * table, with ColourOf mapping each character to a colour.
 */
#include "CursorPicture.h"

#include "PngPicture.h"

#include <QColor>
#include <QDir>

#include <array>

namespace {

// An upward-pointing pyramid on the board's background colour.
constexpr std::array<const char*, 12> MarkerRows = {
    ".....W.....", "....Wkk....", "....Wkk....", "...WgkWk...", "...WgkWk...", "..WggkWgk..",
    "..WggkWgk..", ".WgggkWggk.", ".WgggkWggk.", "WggggkWgggk", "WggggkWgggk", "Wkkkkkkkkkk",
};

QRgb ColourOf(char c) {
    switch (c) {
    case 'W':
        return qRgb(255, 255, 255);
    case 'g':
        return qRgb(128, 128, 128);
    case 'k':
        return qRgb(13, 13, 13);
    default:
        // Every other character, including '.', gets the background colour.
        return qRgb(255, 235, 217);
    }
}

} // namespace

QImage ColumnMarkerFromTable() {
    QImage picture(11, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 11; ++x)
            picture.setPixel(x, y, ColourOf(MarkerRows[static_cast<std::size_t>(y)][x]));
    return picture;
}

QImage ColumnMarkerPicture(const QString& programFolder) {
    // The folder comes with or without its closing separator.
    const QImage picture =
        ReadPngPicture(QDir(programFolder).filePath(QStringLiteral("cursor.png")));
    // A readable file of any other size is also replaced by the table, so the marker is always 11
    // x 12.
    if (picture.isNull() || picture.size() != QSize(11, 12))
        return ColumnMarkerFromTable();
    // Converted so that the file and the table give the same pixel format.
    return picture.convertToFormat(QImage::Format_RGB32);
}
