#pragma once

#include "RV8Writer.h"

#include <QString>
#include <vector>

// The library file on disk: written whole through the engine's encoder (replacing any older
// file only once the new one is complete), and read back through the engine.
namespace LibraryFile {

struct Contents {
    RV8Palette Palette{};
    std::vector<RV8WriterImage> Images; // decoded pixels, names as stored
};

void Write(const QString& path, const RV8Palette& palette,
           const std::vector<RV8WriterImage>& images);
Contents Read(const QString& path);
// Throws std::runtime_error naming every image whose read-back differs from what was written.
void CheckSame(const std::vector<RV8WriterImage>& written,
               const std::vector<RV8WriterImage>& readBack);

} // namespace LibraryFile
