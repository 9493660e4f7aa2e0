/*
 * Builds a picture library in memory for tests and writes it to disk. A 256-entry palette is
 * filled from ColourOf. Each named picture is made as a flat block of one palette index, and a few
 * get checks, stripes or frame bands. One picture can be dropped by name before RV8Writer::Write
 * turns the palette and images into bytes. Because every index has its own colour, a test can read
 * a pixel back and know which picture and which part of it was drawn. WriteFile and ReadFile are
 * small Qt helpers used next to the library.
 */
#pragma once

// A small image library holding every picture the main window takes by name, in plain colours,
// for tests that must not depend on the shipped art.

#include "RV8Writer.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace gamefixture {

// Palette indices of the fixture's pictures and their colours.
constexpr std::uint8_t TileA = 40;
constexpr std::uint8_t TileB = 41;
constexpr std::uint8_t TitleInk = 20;
// Red is always the index itself, so each of the 256 indices gets a distinct colour. For example,
// index 40 gives (40, 215, 24), since 40*7 = 280 and 280 % 256 = 24. The two ends are pinned to
// black and white.
inline QColor ColourOf(std::uint8_t index) {
    if (index == 0)
        return QColor(0, 0, 0);
    if (index == 255)
        return QColor(255, 255, 255);
    return QColor(index, 255 - index, (index * 7) % 256);
}

// Width and height are narrowed to 16 bits, so they must lie within 0..65535. The pixel count w*h
// is computed in int before the cast.
inline RV8WriterImage Filled(const std::string& name, int w, int h, std::uint8_t index) {
    RV8WriterImage image;
    image.Name = name;
    image.Width = static_cast<std::uint16_t>(w);
    image.Height = static_cast<std::uint16_t>(h);
    image.Pixels.assign(static_cast<std::size_t>(w * h), index);
    return image;
}

// LED digit sheets whose digit d is filled with DigitInk + d (the colon with DigitInk + 10), so
// a test can read the number a display shows.
constexpr std::uint8_t DigitInk = 100;
// Every pixel is overwritten, so the flat DigitInk fill from Filled never survives. Column band
// x/16 selects the digit, capped at 10. At width 164, x = 160..163 fall in band 10 and become the
// colon at DigitInk + 10. At width 160, bands 0..9 fill the sheet and there is no colon.
inline RV8WriterImage StripedDigits(const std::string& name, int w) {
    RV8WriterImage image = Filled(name, w, 23, DigitInk);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < w; ++x)
            image.Pixels[static_cast<std::size_t>(y * w + x)] =
                static_cast<std::uint8_t>(DigitInk + std::min(x / 16, 10));
    return image;
}

// without: the name of one picture to leave out, as a damaged install would.
inline std::vector<std::uint8_t> LibraryBytes(bool readableDigits = false,
                                              const std::string& without = {}) {
    // The palette is built from the same ColourOf that tests use, so a drawn pixel's colour maps
    // straight back to its index.
    RV8Palette palette{};
    for (int i = 0; i < 256; ++i) {
        const QColor c = ColourOf(static_cast<std::uint8_t>(i));
        palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(c.red()),
                                                static_cast<std::uint8_t>(c.green()),
                                                static_cast<std::uint8_t>(c.blue())};
    }
    std::vector<RV8WriterImage> images;
    images.push_back(Filled("title", 300, 50, TitleInk));
    images.push_back(Filled("plaque1", 150, 30, 30));
    images.push_back(Filled("plaque2", 150, 30, 31));
    // The tile is a 2×2 checkerboard of 16-pixel squares. When x/16 + y/16 is odd the pixel
    // becomes TileB; for example (20, 3) gives 1 + 0, which is odd. The top-left and bottom-right
    // squares stay TileA.
    RV8WriterImage tile = Filled("tile", 32, 32, TileA);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x / 16 + y / 16) % 2)
                tile.Pixels[static_cast<std::size_t>(y * 32 + x)] = TileB;
    images.push_back(tile);
    images.push_back(Filled("clock", 75, 39, 50));
    images.push_back(readableDigits ? StripedDigits("LEDdgts", 164)
                                    : Filled("LEDdgts", 164, 23, 60));
    images.push_back(readableDigits ? StripedDigits("LEDblue", 160)
                                    : Filled("LEDblue", 160, 23, 61));
    images.push_back(Filled("time_tx", 100, 20, 70));
    images.push_back(Filled("hints_tx", 100, 20, 71));
    images.push_back(Filled("score_tx", 60, 20, 72));
    images.push_back(Filled("best_tx", 200, 20, 73));
    images.push_back(Filled("07ma16be", 512, 150, 80));
    images.push_back(Filled("07ma16bh", 512, 150, 81));
    // Each button sheet has three 28-row bands: rows 0–27 use ink, rows 28–55 use ink+1, and rows
    // 56–83 use ink+2. Ink starts at 90 and steps by 3, so strt_btn uses 90–92 and help_btn uses
    // 105–107, and no two buttons share an index.
    const char* buttons[] = {"strt_btn", "next_btn", "exit_btn",
                             "hint_btn", "opts_btn", "help_btn"};
    std::uint8_t ink = 90;
    for (const char* name : buttons) {
        RV8WriterImage button = Filled(name, 156, 84, ink);
        for (int y = 28; y < 84; ++y) // pressed and disabled frames
            for (int x = 0; x < 156; ++x)
                button.Pixels[static_cast<std::size_t>(y * 156 + x)] =
                    static_cast<std::uint8_t>(ink + (y < 56 ? 1 : 2));
        images.push_back(button);
        ink = static_cast<std::uint8_t>(ink + 3);
    }
    // Removes every image whose name equals without. A name that matches nothing leaves the list
    // whole.
    std::erase_if(images, [&](const RV8WriterImage& image) { return image.Name == without; });
    return RV8Writer::Write(palette, images);
}

// Unlike WriteFile, this does not create the parent folder first. It returns false when the file
// cannot be opened or is written short.
inline bool WriteLibrary(const QString& fileName, bool readableDigits = false,
                         const std::string& without = {}) {
    const std::vector<std::uint8_t> bytes = LibraryBytes(readableDigits, without);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

inline bool WriteFile(const QString& fileName, const QByteArray& bytes) {
    // The result of mkpath is ignored, so a folder that cannot be made shows up as the open below
    // failing.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened reads as an empty array, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace gamefixture
