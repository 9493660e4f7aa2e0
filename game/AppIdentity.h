#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The reverse-DNS id that names the desktop entry, the metainfo and the icon files.
inline const QString AppId = QStringLiteral("com.tovingames.Vexlet");

// Title bars, task bars and switchers ask for these; the larger sizes can follow later.
constexpr int SmallEmblemSize = 64;

// The emblem at every size the build made up to largestSize, for the window icon of the main
// window and every dialog. The icons lie in the hicolor layout beside the shipped files in the
// build tree, and in the shared icon theme (share/icons, beside share/vexlet) once installed.
QIcon EmblemIcon(const QString& programFolder, int largestSize = 512);
// The emblem at the sizes up to SmallEmblemSize, from the copy built into the program.
QList<QImage> SmallEmblemPictures();
// The same in two steps: reading the pictures needs no GUI and may run on any thread.
QList<QImage> EmblemPictures(const QString& programFolder, int largestSize);
QIcon EmblemIcon(const QList<QImage>& pictures);
