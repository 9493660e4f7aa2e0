/*
 * Generates C++ source holding the pictures' pixels. It writes one array per picture, smallest
 * width first, then a List of side and array pairs exposed as a span. Each array is named by its
 * side, so the pictures must differ in width. Only the width is read, so each picture is taken to
 * be square.
 */
#include "EmblemSource.h"

#include <algorithm>

QString EmblemSource(QList<QImage> pictures) {
    std::sort(pictures.begin(), pictures.end(),
              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    QString source = QStringLiteral("// Made by emblemforge from the application icons at build "
                                    "time.\n#include \"EmbeddedEmblems.h\"\n\nnamespace {\n\n");
    QString list;
    for (const QImage& picture : pictures) {
        // Converting to ARGB32 makes every scanline a row of QRgb words in 0xAARRGGBB order,
        // whatever the source format.
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        const int side = argb.width();
        source += QStringLiteral("const std::uint32_t Emblem%1[] = {").arg(side);
        for (int y = 0; y < side; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < side; ++x) {
                // The count runs over the whole picture, so a 64-wide picture gives 4096 words on
                // 512 lines of eight.
                if ((y * side + x) % 8 == 0)
                    source += QStringLiteral("\n   ");
                // Width 8, base 16, padded with '0': opaque red prints as 0xffff0000u.
                source += QStringLiteral(" 0x%1u,").arg(line[x], 8, 16, QLatin1Char('0'));
            }
        }
        source += QStringLiteral("\n};\n\n");
        list += QStringLiteral("    {%1, Emblem%1},\n").arg(side);
    }
    source += QStringLiteral("const EmbeddedEmblem List[] = {\n") + list +
              QStringLiteral("};\n\n} // namespace\n\nconst std::span<const EmbeddedEmblem> "
                             "EmbeddedEmblems(List);\n");
    return source;
}
