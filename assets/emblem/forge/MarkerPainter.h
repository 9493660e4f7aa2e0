#pragma once

#include <QImage>

// The column marker painted as shapes at scale times its 11 x 12 size, for dense screens: the
// same lit pyramid as the pixel table, with its edges and ridge drawn at the new size.
QImage PaintColumnMarker(int scale);
