#include "ArtStyle.h"
#include "ForgeArt.h"
#include "ForgeFonts.h"
#include "PaintKit.h"

#include <QTransform>

// The game's name as a row of letter tiles, like the board's own cells, tipped a little this
// way and that and lit warm amber, on the parchment of the background.
ForgeArt PaintTitle(const ForgeFonts& fonts) {
    using namespace ArtStyle;
    QImage image = PaintKit::NewCanvas(TitleWidth, TitleHeight, Parchment);
    QPainter painter(&image);
    PaintKit::Prepare(painter);

    const QString letters = QStringLiteral("VEXLET");
    const double tile = 37, gap = 4.5;
    const double left = (TitleWidth - (letters.size() * tile + (letters.size() - 1) * gap)) / 2;
    const double tilts[] = {-5, 3, -2, 4, -3, 5};
    const double lifts[] = {1.5, -1, 2, -1.5, 1, -0.5};
    const QColor faces[] = {QColor(255, 226, 120), QColor(255, 246, 214), QColor(255, 214, 96),
                            QColor(255, 246, 214), QColor(255, 226, 120), QColor(255, 246, 214)};

    for (int i = 0; i < letters.size(); ++i) {
        const QPointF centre(left + i * (tile + gap) + tile / 2, TitleHeight / 2.0 + lifts[i]);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(tilts[i]);
        const QRectF box(-tile / 2, -tile / 2, tile, tile);

        // Shadow on the parchment below and to the right.
        // World transforms: the canvas adds its own scale for the larger libraries.
        painter.setTransform(turn * QTransform::fromTranslate(1.5, 2.5));
        PaintKit::SoftHalo(painter, PaintKit::RoundedRect(box.adjusted(1, 1, -1, -1), 6),
                           QColor(120, 70, 30), 2.5, 0.35);

        painter.setTransform(turn);
        // Wooden edge, then the face with a light top.
        painter.setBrush(PaintKit::Vertical(box.top(), box.bottom(), WoodLight, WoodEdge));
        painter.drawPath(PaintKit::RoundedRect(box, 6));
        const QRectF face = box.adjusted(2, 2, -2, -3);
        painter.setBrush(PaintKit::Vertical(face.top(), face.bottom(), faces[i].lighter(108),
                                            PaintKit::Mix(faces[i], BrassMid, 0.35)));
        painter.drawPath(PaintKit::RoundedRect(face, 4.5));
        QColor gloss(255, 255, 255, 90);
        painter.setBrush(gloss);
        painter.drawPath(PaintKit::RoundedRect(
            QRectF(face.left() + 2, face.top() + 1.5, face.width() - 4, face.height() * 0.32), 3));

        // The letter, centred on its ink, with a light edge below it as if pressed into the tile.
        const QString letter = letters.mid(i, 1);
        QPainterPath glyph = fonts.TextPath(ForgeFace::SerifBold, 29, letter, 0, 0);
        const QRectF ink = glyph.boundingRect();
        glyph.translate(-ink.center().x(), -ink.center().y() + 0.5);
        painter.setBrush(QColor(255, 250, 236, 200));
        painter.drawPath(glyph.translated(0, 1));
        painter.setBrush(PaintKit::Vertical(-12, 12, WoodDark, WoodEdge));
        painter.drawPath(glyph);
    }
    painter.end();
    return {"title", image, false, {}, RV8Coding::Continuous};
}
