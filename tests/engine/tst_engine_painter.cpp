/*
 * Paints a 301x700 indexed surface onto a QImage through RV8PainterDevice while a test palette is
 * selected. It checks that each index in the source rect lands at the destination offset in its
 * palette colour. It also checks that nothing is drawn outside the surface's clipped area.
 */
#include "RV8Image.h"
#include "RV8ImageData.h"
#include "RV8PainterDevice.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Gives each index a distinct colour so any misplaced or wrongly mapped pixel shows up.
QRgb Colour(int index) {
    return qRgb(index, 255 - index, (index * 7) % 256);
}

} // namespace

class TestEnginePainter : public QObject {
    Q_OBJECT
private slots:
    // Bands reach the painter upright, in place, in the palette's colours, unsmoothed.
    void DisplayPaintsIndicesInPaletteColours() {
        TRV8Image image;
        // The odd width and 700 rows give four bands of unaligned lines.
        image.NewImage("x", 301, 700); // odd width, 4 bands
        TRV8BitmapInfo info;
        auto s = image.CreateImageData(&info);
        for (int y = 0; y < 700; ++y) {
            std::uint8_t* p = s->StartLine(0, y);
            for (int x = 0; x < 301; ++x)
                p[x] = static_cast<std::uint8_t>((x + 2 * y) % 256);
        }
        RV8ColourTable palette;
        for (int i = 0; i < 256; ++i)
            palette[static_cast<std::size_t>(i)] = Colour(i);

        QImage target(320, 400, QImage::Format_RGB32);
        target.fill(Qt::black);
        const TRect sourceRect{5, 160, 305, 540}; // reaches past the right edge
        {
            QPainter painter(&target);
            RV8PainterDevice dc(painter);
            RV8PaletteSelection selected(dc, palette);
            // The expected 380 equals the source rect's height, 540 - 160, although its right edge
            // passes the surface.
            QCOMPARE(s->Display(dc, {10, 7}, sourceRect), 380);
        }
        for (int y = 160; y < 540; ++y)
            for (int x = 5; x < 301; ++x)
                QCOMPARE(target.pixel(10 + x - 5, 7 + y - 160), Colour((x + 2 * y) % 256));
        QCOMPARE(target.pixel(10 + 296, 10), qRgb(0, 0, 0)); // nothing past the surface
        QCOMPARE(target.pixel(9, 10), qRgb(0, 0, 0));
        QCOMPARE(target.pixel(10, 6), qRgb(0, 0, 0));
        // The surface is handed back to the image that created it.
        image.FreeImageData(std::move(s));
    }
};

QTEST_MAIN(TestEnginePainter)
#include "tst_engine_painter.moc"
