// Decoding speed of a 640 x 480 picture stored in each coding, beside a plain copy of the same
// number of bytes. Decoding runs the engine's own path: the record is read from a library held
// in memory, every segment decoded (or, stored uncoded, read on its first lock).
#include "RV8ByteSource.h"
#include "RV8Image.h"
#include "RV8Writer.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr std::uint16_t Width = 640;
constexpr std::uint16_t Height = 480;
constexpr std::size_t PixelBytes = std::size_t{Width} * Height;

// Something like the game's art: a banded sky, flat shapes with dithered shading, a patch of
// fine detail and a horizontal ramp.
std::vector<std::uint8_t> ArtLikePicture() {
    std::mt19937 random(640480);
    std::vector<std::uint8_t> pixels(PixelBytes);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            int v = 10 + y * 30 / Height;
            const int dx = x - 450, dy = y - 250;
            if (x >= 100 && x < 300 && y >= 200 && y < 350) {
                v = 80;
            } else if (dx * dx + dy * dy < 90 * 90) {
                v = 120 + ((x + y) & 3);
            } else if (x >= 20 && x < 220 && y >= 380 && y < 460) {
                v = 10 + static_cast<int>(random() % 236);
            } else if (y >= 400) {
                v = 150 + x / 40;
            }
            pixels[static_cast<std::size_t>(y) * Width + x] = static_cast<std::uint8_t>(v);
        }
    }
    return pixels;
}

void DecodeImage(benchmark::State& state, RV8Coding coding) {
    RV8WriterImage image;
    image.Name = "bench";
    image.Width = Width;
    image.Height = Height;
    image.Pixels = ArtLikePicture();
    image.Coding = coding;
    const std::vector<std::uint8_t> file = RV8Writer::Write(RV8Palette{}, {image});
    const auto source = std::make_shared<RV8MemorySource>(file);
    for (auto _ : state) {
        TRV8Image decoded;
        decoded.LoadFromStream(source, 1030);
        decoded.DecodeAll();
        for (const auto& segment : decoded.Segments) {
            benchmark::DoNotOptimize(segment->Lock());
            segment->Unlock();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PixelBytes));
    state.counters["file_bytes"] = static_cast<double>(file.size() - 1030);
}

void PlainCopy(benchmark::State& state) {
    const std::vector<std::uint8_t> from = ArtLikePicture();
    std::vector<std::uint8_t> to(PixelBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), PixelBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PixelBytes));
}

} // namespace

// Timed by the wall clock: a copy or a decode waits on nothing, so wall time is its cost.
BENCHMARK(PlainCopy)->UseRealTime();
BENCHMARK_CAPTURE(DecodeImage, best, RV8Coding::Best)->UseRealTime();
BENCHMARK_CAPTURE(DecodeImage, uncoded, RV8Coding::Uncoded)->UseRealTime();
BENCHMARK_CAPTURE(DecodeImage, raw_lines, RV8Coding::RawLines)->UseRealTime();
BENCHMARK_CAPTURE(DecodeImage, line_codes, RV8Coding::LineCodes)->UseRealTime();
BENCHMARK_CAPTURE(DecodeImage, escapes_only, RV8Coding::EscapesOnly)->UseRealTime();
BENCHMARK_CAPTURE(DecodeImage, continuous, RV8Coding::Continuous)->UseRealTime();

BENCHMARK_MAIN();
