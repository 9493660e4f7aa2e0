/*
 * Reads and writes the pixel side of rv8tool through QImage: indexed PNGs become images to pack,
 * images become indexed PNGs, and palette files come from either a PNG colour table or a text
 * list. LoadIndexed is the single gate for every PNG read, so palette PNGs and image PNGs meet the
 * same format rules. ReadRV8PaletteFile picks its reader by the file's first bytes, not by its
 * extension. Each failure is thrown as RV8ToolException with the path in the message.
 */
#include "RV8PngIO.h"

#include "RV8ToolException.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Only the eight-byte PNG signature is checked. A file shorter than eight bytes, or one that
// cannot be opened, counts as not PNG and falls to the text reader, which then reports the error.
bool LooksLikePng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, sizeof signature);
    return in.gcount() == 8 && std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) == 0;
}

QImage LoadIndexed(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    // Orientation metadata is ignored so that the indices keep the order in which they are stored,
    // not rotated or mirrored.
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) {
        throw RV8ToolException("rv8tool: cannot read \"" + path +
                               "\": " + reader.errorString().toStdString());
    }
    // One-bit pictures are widened to 8-bit indices so that two-colour PNGs are accepted too; any
    // other non-indexed format is refused below.
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) {
        image = image.convertToFormat(QImage::Format_Indexed8);
    }
    if (image.format() != QImage::Format_Indexed8) {
        throw RV8ToolException("rv8tool: \"" + path + "\" is not an indexed (palette) picture");
    }
    return image;
}

RV8Palette PaletteFromPng(const std::string& path) {
    const QImage image = LoadIndexed(path);
    RV8Palette palette{};
    const QList<QRgb> table = image.colorTable();
    // Alpha is dropped, and entries past the end of a short table keep their value-initialised
    // state.
    for (qsizetype i = 0; i < table.size() && i < 256; ++i) {
        palette[i] = {static_cast<std::uint8_t>(qRed(table[i])),
                      static_cast<std::uint8_t>(qGreen(table[i])),
                      static_cast<std::uint8_t>(qBlue(table[i]))};
    }
    return palette;
}

RV8Palette PaletteFromText(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw RV8ToolException("rv8tool: cannot read \"" + path + "\"");
    }
    RV8Palette palette{};
    std::size_t count = 0;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // Everything from '#' on is dropped, so "12 34 56 # rust" parses as 12 34 56, and a line
        // holding only a comment is skipped as blank.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        std::istringstream fields(line);
        int r = -1, g = -1, b = -1;
        std::string rest;
        // Rejects fewer than three numbers, a fourth word, values outside 0..255, and a 257th
        // colour line. The count is tested before the store below, so the palette is never written
        // past its end.
        if (!(fields >> r >> g >> b) || (fields >> rest) || r < 0 || r > 255 || g < 0 || g > 255 ||
            b < 0 || b > 255 || count == 256) {
            throw RV8ToolException("rv8tool: \"" + path + "\" line " + std::to_string(lineNumber) +
                                   ": expected \"r g b\" (0 to 255)"
                                   " and 256 lines in all");
        }
        palette[count++] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                            static_cast<std::uint8_t>(b)};
    }
    // Fewer than 256 colour lines is an error too, so a short list is never padded out.
    if (count != 256) {
        throw RV8ToolException("rv8tool: \"" + path + "\" has " + std::to_string(count) +
                               " colours, not 256");
    }
    return palette;
}

} // namespace

RV8Palette ReadRV8PaletteFile(const std::string& path) {
    return LooksLikePng(path) ? PaletteFromPng(path) : PaletteFromText(path);
}

RV8WriterImage ReadIndexedPng(const std::string& path,
                              std::optional<std::uint8_t> fallbackTransparent) {
    const QImage image = LoadIndexed(path);
    // Width and height are stored as 16-bit values, so anything larger is refused before the casts
    // below.
    if (image.width() > 65535 || image.height() > 65535) {
        throw RV8ToolException("rv8tool: \"" + path + "\" is larger than 65535 pixels");
    }
    RV8WriterImage result;
    result.Name = QFileInfo(QString::fromStdString(path)).baseName().toLatin1().toStdString();
    result.Width = static_cast<std::uint16_t>(image.width());
    result.Height = static_cast<std::uint16_t>(image.height());
    result.Pixels.resize(static_cast<std::size_t>(result.Width) * result.Height);
    // The copy goes row by row because QImage pads each scanline to a four-byte boundary: a
    // 5-pixel-wide picture has 8 bytes per scanline, and only 5 are copied.
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(result.Pixels.data() + static_cast<std::size_t>(y) * result.Width,
                    image.constScanLine(y), result.Width);
    }
    const QList<QRgb> table = image.colorTable();
    // The first fully transparent entry wins; later ones stay ordinary indices.
    for (qsizetype i = 0; i < table.size() && i < 256; ++i) {
        if (qAlpha(table[i]) == 0) {
            result.Transparent = true;
            result.TransparentIndex = static_cast<std::uint8_t>(i);
            break;
        }
    }
    // The fallback applies only when the PNG names no transparent index of its own.
    if (!result.Transparent && fallbackTransparent) {
        result.Transparent = true;
        result.TransparentIndex = *fallbackTransparent;
    }
    return result;
}

void WriteIndexedPng(const std::string& path, std::uint16_t width, std::uint16_t height,
                     const std::vector<std::uint8_t>& pixels, const RV8Palette& palette,
                     std::optional<std::uint8_t> transparentIndex) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) {
        const RV8PaletteEntry& e = palette[i];
        // When no index is given, comparing the optional with i is false for every i, so all 256
        // entries come out opaque.
        table[i] = qRgba(e.Red, e.Green, e.Blue, transparentIndex == i ? 0 : 255);
    }
    image.setColorTable(table);
    // The caller must supply at least width times height indices. Each row is copied into QImage's
    // padded scanline.
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * width, width);
    }
    QImageWriter writer(QString::fromStdString(path), "png");
    if (!writer.write(image)) {
        throw RV8ToolException("rv8tool: cannot write \"" + path +
                               "\": " + writer.errorString().toStdString());
    }
}
