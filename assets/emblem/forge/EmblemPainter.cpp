/*
 * Paints the emblem in a 64-unit space on a transparent canvas, scaled for bigger sizes.
 * PaintEmblem sets antialiasing and the scale. It then calls PaintBackground before PaintTiles, so
 * the five lettered tiles and their shadows lie over the gradient square and its highlight.
 */
#include "EmblemPainter.h"

#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

struct Tile {
    QPointF TopLeft;
    QColor Fill;
    char Letter;
};

// With side 13, the tiles step 11 across, so neighbours overlap by 2 horizontally. The last tile
// ends at 60.5, inside the square's 62.5.
constexpr qreal TileSide = 13.0;
constexpr qreal TileRadius = 2.5;

// The letters read down the left arm and up the right one; the yellow tile at the point is the
// settled letter, as on the board.
const std::array<Tile, 5> Tiles = {{
    {{3.5, 11.5}, QColor(255, 255, 255), 'V'},
    {{14.5, 25.0}, QColor(64, 224, 224), 'E'},
    {{25.5, 38.5}, QColor(255, 226, 64), 'X'},
    {{36.5, 25.0}, QColor(64, 224, 224), 'E'},
    {{47.5, 11.5}, QColor(255, 255, 255), 'S'},
}};

// A fixed font file keeps the picture the same from build to build; the family name is only a
// fallback for machines that keep the font elsewhere.
QFont LetterFont() {
    QString family = QStringLiteral("DejaVu Sans");
    // addApplicationFont gives a negative id when the file can't be loaded, and the family then
    // stays the fallback name.
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        family = QFontDatabase::applicationFontFamilies(id).first();
    QFont font(family);
    font.setPixelSize(10);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PaintBackground(QPainter& painter) {
    QLinearGradient warm(0, 0, 0, 64);
    warm.setColorAt(0, QColor(0xff, 0xc4, 0x78));
    warm.setColorAt(1, QColor(0xe2, 0x68, 0x3a));
    painter.setPen(QPen(QColor(0xb0, 0x48, 0x28), 1.0));
    painter.setBrush(warm);
    // The rectangle sits on half pixels, so the 1-wide pen covers whole pixels 1 to 63 and leaves
    // a one-pixel clear margin.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 12, 12);

    // The gradient runs from the highlight's top, 3.5, to its bottom, 3.5 + 26 = 29.5. It fades
    // from white at alpha 89 to clear.
    QLinearGradient glow(0, 3.5, 0, 29.5);
    glow.setColorAt(0, QColor(255, 255, 255, 89));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(QRectF(4, 3.5, 56, 26), 10, 10);
}

void PaintTiles(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    // Every shadow is drawn in a first pass. Tile 1's shadow reaches y 25.7, past tile 2's top at
    // 25, so drawing it after tile 2 would darken that tile.
    painter.setBrush(QColor(0x5a, 0x1e, 0x0a, 89));
    for (const Tile& tile : Tiles)
        painter.drawRoundedRect(
            QRectF(tile.TopLeft + QPointF(1.0, 1.2), QSizeF(TileSide, TileSide)), TileRadius,
            TileRadius);

    const QFont font = LetterFont();
    for (const Tile& tile : Tiles) {
        const QRectF box(tile.TopLeft, QSizeF(TileSide, TileSide));
        painter.setPen(QPen(QColor(0x3c, 0x28, 0x1e), 1.0));
        painter.setBrush(tile.Fill);
        painter.drawRoundedRect(box, TileRadius, TileRadius);
        painter.setFont(font);
        painter.setPen(QColor(0x28, 0x1c, 0x14));
        painter.drawText(box, Qt::AlignCenter, QString(QChar(tile.Letter)));
    }
}

} // namespace

QImage PaintEmblem(int scale) {
    // The canvas is filled with transparent so that whatever the rounded square doesn't cover
    // stays clear.
    QImage emblem(64 * scale, 64 * scale, QImage::Format_ARGB32_Premultiplied);
    emblem.fill(Qt::transparent);
    QPainter painter(&emblem);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // At scale 3 the canvas is 192 x 192, and every 64-unit coordinate is tripled.
    if (scale > 1)
        painter.scale(scale, scale);
    PaintBackground(painter);
    PaintTiles(painter);
    painter.end();
    return emblem;
}
