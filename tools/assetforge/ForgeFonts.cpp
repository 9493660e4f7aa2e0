/*
 * Loads four bold font files into Qt's font database at construction and turns text into outlines
 * and measures. Every path and advance is made at a 200-pixel design size and scaled linearly, so
 * TextPath, TextAdvance and FittingSize agree at any fractional size. ForgeFace's value indexes
 * the family names, which are kept in FaceFiles order.
 */
#include "ForgeFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <stdexcept>

namespace {

// Debian: fonts-liberation and fonts-dejavu-core.
const char* const FaceFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
};

// Outlines are taken at this em size and scaled, so fractional sizes stay exact.
constexpr int DesignPixels = 200;

} // namespace

ForgeFonts::ForgeFonts() {
    for (int i = 0; i < 4; ++i) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(FaceFiles[i]));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // A missing or unreadable file gives id -1 or an empty family list, and either stops
        // construction.
        if (id < 0 || families.isEmpty())
            throw std::runtime_error(std::string("cannot load font file ") + FaceFiles[i]);
        families_[i] = families.first();
    }
}

QFont ForgeFonts::DesignFont(ForgeFace face) const {
    QFont font(families_[static_cast<int>(face)]);
    font.setBold(true);
    font.setPixelSize(DesignPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without font merging no glyph comes from another font; without hinting the outlines stay
    // proportional at every size.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setKerning(true);
    return font;
}

QPainterPath ForgeFonts::TextPath(ForgeFace face, double pixelSize, const QString& text, double x,
                                  double y) const {
    QPainterPath design;
    design.addText(QPointF(0, 0), DesignFont(face), text);
    const double scale = pixelSize / DesignPixels;
    // addText puts the baseline at y 0, so x, y is where the baseline starts; the transform
    // scales, then shifts, e.g. size 15 scales by 0.075.
    return QTransform(scale, 0, 0, scale, x, y).map(design);
}

double ForgeFonts::TextAdvance(ForgeFace face, double pixelSize, const QString& text) const {
    return QFontMetricsF(DesignFont(face)).horizontalAdvance(text) * pixelSize / DesignPixels;
}

double ForgeFonts::FittingSize(ForgeFace face, double pixelSize, const QString& text,
                               double width) const {
    // Outlines scale with the size, so one measure at the design size says how far to go.
    const QRectF ink = TextPath(face, DesignPixels, text, 0, 0).boundingRect();
    // The span runs from the pen start or the ink's left edge, whichever lies further left, to the
    // advance or the ink's right edge, whichever lies further right.
    const double left = std::min(0.0, ink.left());
    const double right = std::max(TextAdvance(face, DesignPixels, text), ink.right());
    const double needed = (right - left) * pixelSize / DesignPixels;
    // Empty text needs 0 and keeps the size.
    if (needed <= width || needed <= 0)
        return pixelSize;
    // The size falls in proportion: needing 160 pixels at size 15 in a 138-pixel width gives 15 ·
    // 138 / 160 ≈ 12.94.
    return pixelSize * width / needed;
}
