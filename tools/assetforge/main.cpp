// The asset forge: paints every picture of the image library, quantises them to one palette
// and writes "vexlet.rv8". With --scale 2 or 3 it paints the library's twin for dense screens
// instead ("vexlet@2x.rv8", "vexlet@3x.rv8"): the same recipes at that many times the size, in
// the 1x library's palette. With --translations it paints the captions in the language of that
// translation source (a .ts file), again in the English 1x library's palette, so the pictures
// without words stay the very same bytes. With --contact-sheet it also lays every image, read
// back from the written file, on one PNG for checking by eye.
#include "CaptionTranslations.h"
#include "ContactSheet.h"
#include "ForgeArt.h"
#include "ForgeFonts.h"
#include "LibraryFile.h"
#include "PaintKit.h"
#include "Quantiser.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: assetforge LIBRARY.rv8 [--scale 1|2|3] [--translations LANG.ts] "
                         "[--contact-sheet SHEET.png] [--preview-dir DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QString output, sheetPath, previewDir, translationsPath;
    int scale = 1;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--scale") && i + 1 < args.size()) {
            bool ok = false;
            scale = args[++i].toInt(&ok);
            if (!ok || scale < 1 || scale > 3)
                return Usage();
        } else if (args[i] == QStringLiteral("--contact-sheet") && i + 1 < args.size())
            sheetPath = args[++i];
        else if (args[i] == QStringLiteral("--translations") && i + 1 < args.size())
            translationsPath = args[++i];
        else if (args[i] == QStringLiteral("--preview-dir") && i + 1 < args.size())
            previewDir = args[++i];
        else if (output.isEmpty() && !args[i].startsWith(QStringLiteral("--")))
            output = args[i];
        else
            return Usage();
    }
    if (output.isEmpty())
        return Usage();

    try {
        const ForgeFonts fonts;
        const CaptionTranslations english;
        const CaptionTranslations captions = translationsPath.isEmpty()
                                                 ? english
                                                 : CaptionTranslations::ReadFile(translationsPath);
        // The English 1x pictures choose the palette every scale and language shares.
        std::vector<ForgeArt> art = PaintLibrary(fonts, english);
        Quantiser::Result library = Quantiser::Quantise(art);
        if (scale > 1 || !translationsPath.isEmpty()) {
            const PaintKit::ScaleScope scope(scale);
            art = PaintLibrary(fonts, captions);
            library = Quantiser::Quantise(art, library.Palette);
        }
        if (!previewDir.isEmpty()) {
            QDir().mkpath(previewDir);
            for (const ForgeArt& picture : art)
                picture.Picture.save(previewDir + QLatin1Char('/') +
                                     QString::fromStdString(picture.Name) + QStringLiteral(".png"));
        }
        LibraryFile::Write(output, library.Palette, library.Images);
        // The file must read back through the engine exactly as painted.
        const LibraryFile::Contents readBack = LibraryFile::Read(output);
        LibraryFile::CheckSame(library.Images, readBack.Images);
        if (!sheetPath.isEmpty() &&
            !ContactSheet::Make(readBack.Palette, readBack.Images).save(sheetPath))
            throw std::runtime_error("cannot write " + sheetPath.toStdString());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetforge: %s\n", error.what());
        return 1;
    }
    return 0;
}
