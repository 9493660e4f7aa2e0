#pragma once

#include <QImage>
#include <QString>

// Reads a PNG file straight through libpng, in 32-bit ARGB. Qt's own reader would first look
// through every image-format plugin installed, loading some of them, which costs the game's
// start more than the picture does. A missing, truncated or malformed file, or one larger than
// any picture the game ships by far, gives a null image.
QImage ReadPngPicture(const QString& fileName);
