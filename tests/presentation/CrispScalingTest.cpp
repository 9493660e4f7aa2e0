// Library pictures on a dense screen: every source pixel becomes a whole block of its own
// colour, with no blending between neighbours and no row out of place.
#include "LibraryFixture.h"
#include "RV8PainterDevice.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

constexpr int W = 7;
constexpr int H = 5;

// Distinct neighbours everywhere, so any smoothing or one-row slip shows.
int Pixel(int x, int y) {
    return 10 + (x * 13 + y * 29) % 200;
}

} // namespace

class CrispScalingTest : public QObject {
    Q_OBJECT
private slots:
    void WholeFactorBlocks_data();
    void WholeFactorBlocks();
};

void CrispScalingTest::WholeFactorBlocks_data() {
    QTest::addColumn<int>("ratio");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

void CrispScalingTest::WholeFactorBlocks() {
    QFETCH(int, ratio);
    auto library = fixture::Library({fixture::Image("pic", W, H, Pixel)});
    TImageNode* node = library->AcquireImage("pic");

    const QPoint at(3, 2); // logical pixels
    QImage canvas(ratio * 16, ratio * 12, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        // Whatever the painter was asked before, pictures are not smoothed.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        RV8PainterDevice device(painter);
        RV8PaletteSelection palette(device, library->GetHPal());
        library->DisplayImage(device, {at.x(), at.y()}, node);
    }
    library->ReleaseImage(node);

    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QColor expected = fixture::Shown(Pixel(x, y));
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx) {
                    const QPoint device((at.x() + x) * ratio + dx, (at.y() + y) * ratio + dy);
                    QVERIFY2(canvas.pixelColor(device) == expected,
                             qPrintable(QStringLiteral("source (%1,%2) at device (%3,%4)")
                                            .arg(x)
                                            .arg(y)
                                            .arg(device.x())
                                            .arg(device.y())));
                }
        }
    // Nothing spills past the picture's edges.
    QCOMPARE(canvas.pixelColor((at.x() + W) * ratio, at.y() * ratio), QColor(Qt::black));
    QCOMPARE(canvas.pixelColor(at.x() * ratio, (at.y() + H) * ratio), QColor(Qt::black));
    QCOMPARE(canvas.pixelColor(at.x() * ratio - 1, at.y() * ratio - 1), QColor(Qt::black));
}

QTEST_MAIN(CrispScalingTest)
#include "CrispScalingTest.moc"
