/*
 * Reads images back through the engine's library loader, so the tool sees a file the same way the
 * game does. AcquiredSurface pairs each image acquire with its release, and ReadPixels copies a
 * surface into a plain buffer. ExtractRV8Image uses them for one name, and VerifyRV8Library for
 * every record that is not shadowed.
 */
#include "RV8ToolRead.h"

#include "RV8Lib.h"
#include "RV8RecordWalk.h"
#include "RV8ToolException.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// One acquired image with its surface, both given back however the reading ends.
class AcquiredSurface {
public:
    // The image is acquired first, in the initialiser, so that the surface request can use its
    // node.
    AcquiredSurface(TRV8Library& library, const std::string& name)
        : library_(library), node_(library.AcquireImage(name)) {
        surface_ = library_.AcquireImageData(node_);
        // A constructor that throws runs no destructor, so the image must be released here by
        // hand.
        if (surface_ == nullptr) {
            library_.ReleaseImage(node_);
            throw RV8ToolException("rv8tool: image \"" + name + "\" gives no drawing surface");
        }
    }
    // Copying is deleted so that one acquire is never released twice.
    AcquiredSurface(const AcquiredSurface&) = delete;
    AcquiredSurface& operator=(const AcquiredSurface&) = delete;
    // Surface data is released before the image it belongs to, the reverse of the order of
    // acquiring.
    ~AcquiredSurface() {
        library_.ReleaseImageData(node_);
        library_.ReleaseImage(node_);
    }

    TRV8ImageData& Surface() const { return *surface_; }
    const TRV8Image& Image() const { return *node_->Image; }

private:
    TRV8Library& library_;
    TImageNode* node_;
    TRV8ImageData* surface_ = nullptr;
};

// Every pixel, top row first, read row by row the way the game walks a surface.
std::vector<std::uint8_t> ReadPixels(TRV8ImageData& surface) {
    const std::size_t width = surface.Width;
    std::vector<std::uint8_t> pixels(width * surface.Height);
    std::int32_t y = 0;
    const std::uint8_t* row = surface.StartLine(0, y);
    std::memcpy(pixels.data(), row, width);
    // Each row is copied to the row number y holds after NextStartLine returns, so the loop relies
    // on that call advancing y.
    while (y + 1 < surface.Height) {
        row = surface.NextStartLine(const_cast<std::uint8_t*>(row), 0, y);
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width, row, width);
    }
    surface.UnlockSegment(0, y);
    return pixels;
}

} // namespace

std::vector<std::uint8_t> ReadToolInputFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw RV8ToolException("rv8tool: cannot open \"" + path + "\"");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RV8ExtractedImage ExtractRV8Image(const std::string& libraryPath, const std::string& name) {
    TRV8Library library;
    library.LoadLibraryFile(libraryPath, true);
    const AcquiredSurface acquired(library, name);
    RV8ExtractedImage result;
    result.Width = acquired.Surface().Width;
    result.Height = acquired.Surface().Height;
    result.Transparent = acquired.Image().Transparent != 0;
    result.TransparentIndex = acquired.Image().TransparentIndex;
    result.Pixels = ReadPixels(acquired.Surface());
    // The palette comes from the file as a whole, not from the image, and all its entries are
    // copied.
    const RV8FilePalette& palette = *library.FilePalette();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        result.Palette[i] = {palette[i].Red, palette[i].Green, palette[i].Blue};
    }
    return result;
}

RV8VerifySummary VerifyRV8Library(const std::string& libraryPath) {
    TRV8Library library;
    library.LoadLibraryFile(libraryPath, true);
    RV8VerifySummary summary;
    // The engine's lookup by name cannot tell repeated names apart, so the names come from a raw
    // walk of the same file, and shadowed records are skipped.
    for (const RV8RecordInfo& record : WalkRV8Records(ReadToolInputFile(libraryPath))) {
        if (record.Shadowed) {
            continue; // the game never reaches it by name
        }
        const AcquiredSurface acquired(library, record.Name);
        summary.Pixels += ReadPixels(acquired.Surface()).size();
        ++summary.Images;
    }
    return summary;
}
