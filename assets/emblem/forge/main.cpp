// emblemforge CURSOR_TABLE OUTPUT_FOLDER: paints the program's emblem (vexlet.png) and turns the
// column marker's pixel table into cursor.png.
#include "CursorTable.h"
#include "EmblemPainter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool SavePng(const QImage& picture, const QString& path) {
    // Written beside the target and renamed, so an interrupted build leaves no broken picture.
    const QString partial = path + QStringLiteral(".part");
    if (!picture.save(partial, "PNG")) {
        QFile::remove(partial);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(partial, path);
}

} // namespace

int main(int argc, char** argv) {
    // A build machine has no display; the offscreen platform is enough to paint text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: emblemforge CURSOR_TABLE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString tablePath = QString::fromLocal8Bit(argv[1]);
    const QDir outFolder(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(outFolder.path())) {
        std::fprintf(stderr, "emblemforge: cannot create %s\n", argv[2]);
        return 1;
    }

    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "emblemforge: cannot read %s\n", argv[1]);
        return 1;
    }
    const CursorTableResult cursor = ParseCursorTable(table.readAll());
    if (cursor.Picture.isNull()) {
        std::fprintf(stderr, "emblemforge: %s: %s\n", argv[1], qPrintable(cursor.Error));
        return 1;
    }
    if (!SavePng(cursor.Picture, outFolder.filePath(QStringLiteral("cursor.png"))) ||
        !SavePng(PaintEmblem(), outFolder.filePath(QStringLiteral("vexlet.png")))) {
        std::fprintf(stderr, "emblemforge: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
