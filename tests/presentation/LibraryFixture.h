/*
 * Builds small image libraries in memory for the drawing tests. Palette derives every entry from
 * its index. Image fills its pixels from a function of position. Library loads the bytes RV8Writer
 * writes. Shown gives the colour an index appears as on screen, so a test can compare pixels read
 * back.
 */
#pragma once

#include "RV8Lib.h"
#include "RV8Writer.h"

#include <QColor>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Small image libraries written in memory for the drawing tests.
namespace fixture {

// Index 10, for example, gives red 10, green 245 and blue 370 & 255 = 114.
inline RV8PaletteEntry Entry(int i) {
    return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
            static_cast<std::uint8_t>((i * 37) & 255)};
}

inline RV8Palette Palette() {
    RV8Palette palette{};
    for (int i = 0; i < 256; ++i)
        palette[static_cast<std::size_t>(i)] = Entry(i);
    return palette;
}

// The colour index i shows on screen: black and white at the ends, the file's entries between.
inline QColor Shown(int i) {
    // Indices 0 and 255 show black and white whatever the file's entries say.
    if (i == 0)
        return QColor(0, 0, 0);
    if (i == 255)
        return QColor(255, 255, 255);
    const RV8PaletteEntry e = Entry(i);
    return QColor(e.Red, e.Green, e.Blue);
}

inline RV8WriterImage Image(const std::string& name, int w, int h,
                            const std::function<int(int x, int y)>& pixel, bool transparent = false,
                            int key = 0) {
    RV8WriterImage image;
    image.Name = name;
    image.Width = static_cast<std::uint16_t>(w);
    image.Height = static_cast<std::uint16_t>(h);
    image.Pixels.resize(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Pixels[static_cast<std::size_t>(y * w + x)] =
                static_cast<std::uint8_t>(pixel(x, y));
    image.Transparent = transparent;
    image.TransparentIndex = static_cast<std::uint8_t>(key);
    return image;
}

inline std::unique_ptr<TRV8Library> Library(const std::vector<RV8WriterImage>& images) {
    auto library = std::make_unique<TRV8Library>();
    library->LoadLibraryBytes(RV8Writer::Write(Palette(), images), "fixture.rv8");
    return library;
}

} // namespace fixture
