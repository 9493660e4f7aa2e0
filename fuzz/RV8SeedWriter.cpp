// Writes the fuzzer's seed corpus: small library files in every coding the writer knows, so
// the fuzzer starts from files that decode and mutates every kind of segment.
#include "RV8Writer.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

namespace {

// Builds a w×h index buffer row by row in one of four patterns. Kinds 0 to 2 draw from the shared
// generator. Kind 1 copies the left neighbour with chance 11/12 and otherwise picks one of four
// colours. Kind 2 copies the pixel above with chance 8/9 and otherwise picks one of eight. Any
// other kind is fixed: the first row counts x, and each later row is the one above XOR 3.
std::vector<std::uint8_t> Picture(int kind, std::uint16_t w, std::uint16_t h,
                                  std::mt19937& random) {
    // Widening to size_t before the multiply keeps w*h exact; two uint16 values promoted to int
    // could overflow at 65535×65535.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::size_t x = i % w;
        // Past the first row, i - w is the pixel directly above and has already been written; for
        // w = 3, i = 4 reads i = 1.
        const bool hasAbove = i >= w;
        switch (kind) {
        case 0: // noise
            pixels[i] = static_cast<std::uint8_t>(random());
            break;
        case 1: // runs of a few colours
            pixels[i] = (x > 0 && random() % 12 != 0) ? pixels[i - 1]
                                                      : static_cast<std::uint8_t>(random() % 4);
            break;
        case 2: // lines repeating the one next to them, with small changes
            pixels[i] = (hasAbove && random() % 9 != 0) ? pixels[i - w]
                                                        : static_cast<std::uint8_t>(random() % 8);
            break;
        default: // XOR stripes
            // The first row's x is truncated to a byte, so a row wider than 256 repeats the values
            // 0 to 255.
            pixels[i] = hasAbove ? static_cast<std::uint8_t>(pixels[i - w] ^ 3)
                                 : static_cast<std::uint8_t>(x);
            break;
        }
    }
    return pixels;
}

// Writes the bytes unchanged in binary mode, replacing any file of that name.
void Save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: rv8_fuzz_seeds DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    // The fixed seed makes every run write the same corpus, because mt19937 and the modulo draws
    // in Picture are fully determined by it and by the order of the calls below.
    std::mt19937 random(2024);
    RV8Palette palette{};
    for (int i = 0; i < 256; ++i) {
        // The green channel wraps through the byte cast: i = 100 gives 300, stored as 44.
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3),
                      static_cast<std::uint8_t>(255 - i)};
    }
    const RV8Coding codings[] = {RV8Coding::Best,        RV8Coding::Uncoded,
                                 RV8Coding::RawLines,    RV8Coding::LineCodes,
                                 RV8Coding::EscapesOnly, RV8Coding::Continuous};
    const std::pair<std::uint16_t, std::uint16_t> sizes[] = {{1, 1}, {3, 2}, {9, 7}, {33, 12}};
    int written = 0;
    // Each of the six codings gets four multi-image files (one per kind) and one tall file, 30
    // files in all; the two at the end make 32, named seed-0 to seed-31.
    for (const RV8Coding coding : codings) {
        for (int kind = 0; kind < 4; ++kind) {
            std::vector<RV8WriterImage> images;
            for (const auto& [w, h] : sizes) {
                RV8WriterImage image;
                image.Name = "i" + std::to_string(w) + "x" + std::to_string(h);
                image.Width = w;
                image.Height = h;
                image.Pixels = Picture(kind, w, h, random);
                image.Coding = coding;
                // w % 2 is 1 for each width in sizes, so each of these images is transparent, with
                // index 3.
                image.Transparent = (w % 2) != 0;
                image.TransparentIndex = 3;
                images.push_back(std::move(image));
            }
            Save(dir / ("seed-" + std::to_string(written++) + ".rv8"),
                 RV8Writer::Write(palette, images));
        }
        // A band boundary: 16 pixels wide, 4081 lines per segment, 3 segments.
        RV8WriterImage tall;
        tall.Name = "Tall";
        tall.Width = 16;
        tall.Height = 9000;
        // Kind 2 keeps most of the 9000 lines equal to the line above.
        tall.Pixels = Picture(2, tall.Width, tall.Height, random);
        tall.Coding = coding;
        Save(dir / ("seed-" + std::to_string(written++) + ".rv8"),
             RV8Writer::Write(palette, {tall}));
    }
    // Two records of one name, and a file with no images at all.
    RV8WriterImage twin;
    twin.Name = "twin";
    twin.Width = 2;
    twin.Height = 2;
    twin.Pixels = {1, 2, 3, 4};
    // The same record is passed twice, so both images share the name "twin"; its coding and
    // transparency keep the RV8WriterImage defaults.
    Save(dir / ("seed-" + std::to_string(written++) + ".rv8"),
         RV8Writer::Write(palette, {twin, twin}));
    Save(dir / ("seed-" + std::to_string(written++) + ".rv8"), RV8Writer::Write(palette, {}));
    std::cout << written << " seeds in " << dir.string() << '\n';
    return 0;
}
