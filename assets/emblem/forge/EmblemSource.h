#pragma once

#include <QImage>
#include <QList>
#include <QString>

// C++ source that defines EmbeddedEmblems (see game/EmbeddedEmblems.h) with the pixels of the
// given square pictures, each as 32-bit 0xAARRGGBB words, the smallest first.
QString EmblemSource(QList<QImage> pictures);
