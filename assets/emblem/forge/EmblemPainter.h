#pragma once

#include <QImage>

// The program's emblem as a 64 x 64 picture with transparent corners: five letter tiles forming
// a V on a warm rounded square (the same drawing as vexlet.svg). At a larger scale the same
// drawing is painted at scale times the size, for dense screens.
QImage PaintEmblem(int scale = 1);
