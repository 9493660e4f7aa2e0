// emblemforge CURSOR_TABLE OUTPUT_FOLDER: paints the program's emblem (vexlet.png) and turns the
// column marker's pixel table into cursor.png; for dense screens it paints both again at twice
// and three times the size (vexlet@2x.png, cursor@3x.png, ...).
// emblemforge --embed OUTPUT_SOURCE ICON...: writes the icons' pixels as C++ source for the game.
#include "CursorTable.h"
#include "EmblemPainter.h"
#include "EmblemSource.h"
#include "MarkerPainter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Each file is written beside its target and renamed, so an interrupted build leaves nothing
// half-written.
bool ReplaceWithPartial(bool written, const QString& partial, const QString& path) {
    if (!written) {
        QFile::remove(partial);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(partial, path);
}

bool SaveText(const QString& text, const QString& path) {
    const QString partial = path + QStringLiteral(".part");
    QFile file(partial);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.flush();
    file.close();
    return ReplaceWithPartial(written, partial, path);
}

int Embed(int argc, char** argv) {
    QList<QImage> pictures;
    for (int i = 3; i < argc; ++i) {
        const QImage picture(QString::fromLocal8Bit(argv[i]));
        if (picture.isNull() || picture.width() != picture.height()) {
            std::fprintf(stderr, "emblemforge: %s is no square picture\n", argv[i]);
            return 1;
        }
        pictures.append(picture);
    }
    if (!SaveText(EmblemSource(pictures), QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "emblemforge: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

bool SavePng(const QImage& picture, const QString& path) {
    const QString partial = path + QStringLiteral(".part");
    return ReplaceWithPartial(picture.save(partial, "PNG"), partial, path);
}

} // namespace

int main(int argc, char** argv) {
    // A build machine has no display; the offscreen platform is enough to paint text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], "--embed") == 0)
        return Embed(argc, argv);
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
    bool saved = SavePng(cursor.Picture, outFolder.filePath(QStringLiteral("cursor.png"))) &&
                 SavePng(PaintEmblem(), outFolder.filePath(QStringLiteral("vexlet.png")));
    for (int scale = 2; saved && scale <= 3; ++scale) {
        const QString mark = QStringLiteral("@%1x.png").arg(scale);
        saved = SavePng(PaintColumnMarker(scale),
                        outFolder.filePath(QStringLiteral("cursor") + mark)) &&
                SavePng(PaintEmblem(scale), outFolder.filePath(QStringLiteral("vexlet") + mark));
    }
    if (!saved) {
        std::fprintf(stderr, "emblemforge: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
