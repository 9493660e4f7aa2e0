#pragma once

#include "RV8Writer.h"

#include <QImage>
#include <vector>

// A picture of the whole library for checking the art by eye: every image enlarged on a
// checkerboard (so transparency shows), its name and size beneath, and a mock of the game's
// window composed from the images the way the game composes them.
namespace ContactSheet {

QImage Make(const RV8Palette& palette, const std::vector<RV8WriterImage>& images);

} // namespace ContactSheet
