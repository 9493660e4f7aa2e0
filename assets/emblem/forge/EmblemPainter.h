#pragma once

#include <QImage>

// The program's emblem as a 64 x 64 picture with transparent corners: five letter tiles forming
// a V on a warm rounded square (the same drawing as vexlet.svg).
QImage PaintEmblem();
