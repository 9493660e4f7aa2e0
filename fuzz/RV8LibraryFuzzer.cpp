// Feeds arbitrary bytes to the library loader as a library file, then acquires every image the
// records name, decodes it and reads every pixel through a drawing surface. Refusals are fine
// (KelException); crashes, hangs, leaks and undefined behaviour are what this looks for.
#include "KelException.h"
#include "RV8Lib.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The names in the records, found leniently: a bad record ends the walk, the library decides.
std::vector<std::string> RecordNames(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> names;
    std::size_t p = 1030;
    while (p + 18 <= size && names.size() < 64) {
        std::string name;
        for (std::size_t i = 0; i < 8 && data[p + i] != 0; ++i) {
            name.push_back(static_cast<char>(data[p + i]));
        }
        names.push_back(name);
        const std::size_t count = data[p + 12];
        const std::size_t last = p + 18 + 4 * count - 4;
        if (count == 0 || last + 4 > size) {
            break;
        }
        const std::uint32_t length = data[last] | (data[last + 1] << 8) | (data[last + 2] << 16) |
                                     (static_cast<std::uint32_t>(data[last + 3]) << 24);
        if (length == 0 || length > size - p) {
            break;
        }
        p += length;
    }
    return names;
}

void ReadEveryPixel(TRV8ImageData& surface) {
    volatile std::uint8_t sink = 0;
    std::int32_t y = 0;
    std::uint8_t* row = surface.StartLine(0, 0);
    for (;;) {
        for (std::size_t x = 0; x < surface.Width; ++x) {
            sink = sink ^ row[x];
        }
        if (y + 1 >= surface.Height) {
            break;
        }
        row = surface.NextStartLine(row, 0, y);
    }
    surface.UnlockSegment(0, y);
    sink = sink ^ surface.GetPixel({surface.Width - 1, 0});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TRV8Library library;
    try {
        library.LoadLibraryBytes(std::vector<std::uint8_t>(data, data + size), "fuzz.rv8");
    } catch (const KelException&) {
        return 0;
    }
    for (const std::string& name : RecordNames(data, size)) {
        TImageNode* node = nullptr;
        try {
            node = library.AcquireImage(name);
            if (TRV8ImageData* surface = library.AcquireImageData(node)) {
                ReadEveryPixel(*surface);
            }
        } catch (const KelException&) {
        }
        if (node != nullptr) {
            library.ReleaseImageData(node);
            library.ReleaseImage(node);
        }
    }
    return 0;
}
