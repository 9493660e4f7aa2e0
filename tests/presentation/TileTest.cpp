/*
 * Checks the tiled background widget TTileBG and the label composing built on it, against a small
 * fixture library whose pixels each test recomputes with TilePixel. The tests cover tiling from
 * the client origin, the hatch drawn when no tile can be found, FillImage on an offscreen surface,
 * and ComposeLabelImage with its success, its failure and its fit to the block grid at several
 * device pixel ratios. Every test builds its own library, and cleanup clears the global library
 * afterwards.
 */
#include "BoardPainting.h"
#include "KelException.h"
#include "LibraryFixture.h"
#include "RV8PainterDevice.h"
#include "RV8Tile.h"

#include <QtTest>

namespace {

// 32 x 32, sixteen 8 x 8 squares of indices 60 to 75.
int TilePixel(int x, int y) {
    // Maps a pixel to its square's index, from 60 to 75 for x and y in 0..31. For example, (13, 6)
    // gives 60 + 1 + 0 = 61.
    return 60 + x / 8 + (y / 8) * 4;
}

// Holds no "score_tx" picture, and ComposeFailureLeavesNothing depends on that.
std::unique_ptr<TRV8Library> TileLibrary() {
    return fixture::Library({
        fixture::Image("tile", 32, 32, TilePixel),
        // A label: index 99 inside, transparent index 0 on a 3-pixel border.
        fixture::Image(
            "hints_tx", 40, 20,
            [](int x, int y) { return x < 3 || y < 3 || x >= 37 || y >= 17 ? 0 : 99; }, true, 0),
    });
}

} // namespace

class TileTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test, so the global library set in FillImageMatchesBackground cannot supply
    // a tile to a later test such as HatchWithoutTile.
    void cleanup() { TTileBG::SetGlobalImageLibrary(nullptr); }
    void TilesAnchoredAtClientOrigin();
    void HatchWithoutTile();
    void FillImageMatchesBackground();
    void ComposedLabelOverTiles();
    void ComposeFailureLeavesNothing();
    void TilesAndLabelsOnTheBlockGrid_data();
    void TilesAndLabelsOnTheBlockGrid();
};

void TileTest::TilesAnchoredAtClientOrigin() {
    auto library = TileLibrary();
    QWidget window;
    window.resize(100, 80);
    TTileBG background(&window);
    background.SetLibrary(library.get());
    background.SetImageName("tile");
    QCOMPARE(background.geometry(), QRect(0, 0, 100, 80));
    QVERIFY(background.testAttribute(Qt::WA_TransparentForMouseEvents));
    QList<TRect> clips;
    // Runs once the tiles are down, while the palette is still selected on the device, and records
    // each clip it is given.
    background.OnPaint = [&](QPainter&, RV8Device& dc, const TRect& clip) {
        QVERIFY(dc.SelectedPalette() != nullptr); // the palette is still selected
        clips << clip;
    };

    // The corner (99, 79) wraps to tile pixel (3, 15), which gives 60 + 0 + 4 = 64.
    const QImage whole = background.grab().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(31, 31), QPoint(45, 70), QPoint(99, 79)})
        QCOMPARE(QColor(whole.pixel(p)), fixture::Shown(TilePixel(p.x() % 32, p.y() % 32)));
    // The grab produced exactly one paint.
    QCOMPARE(clips.size(), 1);

    // A paint of part of the window lays the tiles exactly as in the whole.
    const QImage part = background.grab(QRect(45, 70, 20, 10)).toImage();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            QCOMPARE(part.pixel(x, y), whole.pixel(45 + x, 70 + y));

    window.show();
    window.resize(130, 90); // follows its parent
    QCOMPARE(background.geometry(), QRect(0, 0, 130, 90));
}

void TileTest::HatchWithoutTile() {
    auto library = TileLibrary();
    QWidget window;
    window.resize(60, 60);
    TTileBG background(&window);
    bool painted = false;
    background.OnPaint = [&](QPainter&, RV8Device&, const TRect&) { painted = true; };
    // Neither this widget nor the global setting has a library, so the widget draws a hatch and
    // never calls OnPaint.
    background.SetImageName("tile"); // no library anywhere
    QImage shot = background.grab().toImage();
    QVERIFY(!painted);
    int black = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            black += QColor(shot.pixel(x, y)) == QColor(Qt::black) ? 1 : 0;
    // The hatch is neither empty nor solid: it has more black pixels than one 60-pixel row and
    // fewer than half the area.
    QVERIFY(black > 60 && black < 60 * 60 / 2);

    background.SetLibrary(library.get());
    // A library that lacks the named picture also skips OnPaint.
    background.SetImageName("nosuch");
    background.grab();
    QVERIFY(!painted);
}

void TileTest::FillImageMatchesBackground() {
    auto library = TileLibrary();
    QWidget window;
    window.resize(10, 10);
    TTileBG background(&window);
    TTileBG::SetGlobalImageLibrary(library.get());
    // The widget has no library of its own, so it draws from this global one. Setting the same
    // library a second time must leave it in use.
    TTileBG::SetGlobalImageLibrary(library.get());
    background.SetImageName("tile");

    TImageNode* node = library->CreateImage("_fill", 100, 20);
    TRV8ImageData* surface = library->AcquireImageData(node);
    // The origin (40, 10) maps surface pixel (0, 0) to tile pixel (8, 10), which is 60 + 1 + 4 =
    // 65.
    background.FillImage(*surface, {40, 10});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            QCOMPARE(int(surface->GetPixel({x, y})), TilePixel((x + 40) % 32, (y + 10) % 32));
    // Negative origins stay anchored too.
    background.FillImage(*surface, {-5, -40});
    // Surface pixel (5, 8) lies at (0, -32), a whole tile from the origin, so it must be tile
    // pixel (0, 0). A wrap that went negative would fail here.
    QCOMPARE(int(surface->GetPixel({5, 40 - 32})), TilePixel(0, 0));
    // Releases the pixel data before the image node it was acquired from.
    library->ReleaseImageData(node);
    library->ReleaseImage(node);
}

void TileTest::ComposedLabelOverTiles() {
    auto library = TileLibrary();
    QWidget window;
    window.resize(120, 80);
    TTileBG background(&window);
    background.SetLibrary(library.get());
    background.SetImageName("tile");

    const TPoint at{50, 30};
    TImageNode* label = ComposeLabelImage(*library, background, "hints_tx", at);
    QCOMPARE(label->Name, std::string("_hints_t"));
    // Composing releases the source picture once it is done with it.
    QVERIFY(library->FindLoadedImage("hints_tx") == nullptr); // source released

    // Painted at its place it matches the background pixel for pixel where it is transparent.
    background.OnPaint = [&](QPainter&, RV8Device& dc, const TRect&) {
        library->DisplayImage(dc, at, label);
    };
    const QImage shot = background.grab().toImage();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool border = x < 3 || y < 3 || x >= 37 || y >= 17;
            // On the border the tiles show through. Label pixel (0, 0) sits at window (50, 30),
            // which is tile pixel (18, 30): 60 + 2 + 12 = 74.
            const int expected = border ? TilePixel((x + 50) % 32, (y + 30) % 32) : 99;
            QCOMPARE(QColor(shot.pixel(50 + x, 30 + y)), fixture::Shown(expected));
        }
    }
    library->ReleaseImage(label);
}

void TileTest::ComposeFailureLeavesNothing() {
    auto library = TileLibrary();
    QWidget window;
    TTileBG background(&window);
    background.SetLibrary(library.get());
    background.SetImageName("tile");
    const int before = library->Images().Count();
    QVERIFY_THROWS_EXCEPTION(RV8Exception,
                             ComposeLabelImage(*library, background, "score_tx", {0, 0}));
    // The failed compose adds no image to the library.
    QCOMPARE(library->Images().Count(), before);
}

void TileTest::TilesAndLabelsOnTheBlockGrid_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

void TileTest::TilesAndLabelsOnTheBlockGrid() {
    // At a whole scale factor the tiles cover the window in blocks of one size, and a label
    // composed over them where it is drawn meets them without a seam. At a fractional one the
    // label fills its box exactly and leaves the tiles round it as they are.
    QFETCH(qreal, ratio);
    auto library = TileLibrary();
    QWidget window;
    window.resize(120, 80);
    TTileBG background(&window);
    background.SetLibrary(library.get());
    background.SetImageName("tile");
    const QPoint at(51, 29);
    QPoint phase;
    background.OnPaint = [&](QPainter& canvas, RV8Device& dc, const TRect&) {
        // The label is composed with the tiles at the block point for `at` but displayed at `at`,
        // so its transparent border only matches if both agree on the grid.
        phase = PictureGrid(canvas).BlockPoint(at);
        TImageNode* label =
            ComposeLabelImage(*library, background, "hints_tx", {phase.x(), phase.y()});
        library->DisplayImage(dc, {at.x(), at.y()}, label);
        library->ReleaseImage(label);
    };
    // The image is rounded up to whole device pixels, for example 150 x 100 at 1.25.
    QImage shot(qCeil(120 * ratio), qCeil(80 * ratio), QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::black);
    background.render(&shot);

    // At a fractional ratio the smoothing rules out exact indices. The shot is compared instead
    // with a render of the tiles alone.
    if (ratio != std::floor(ratio)) {
        QImage bare = shot;
        bare.fill(Qt::black);
        background.OnPaint = nullptr;
        background.render(&bare);
        auto edge = [ratio](int logical) { return int(std::lround(logical * ratio)); };
        // At 1.5, edge(51) = lround(76.5) = 77 and edge(91) = 137, so the box spans device columns
        // 77 to 136.
        const QRect box(QPoint(edge(at.x()), edge(at.y())),
                        QPoint(edge(at.x() + 40) - 1, edge(at.y() + 20) - 1));
        // Smoothing blends one source pixel's width round the ink's edge.
        const int blend = qCeil(ratio);
        // The ink is shrunk by `blend` on each side, 2 at 1.5, so blended pixels near its edge are
        // not held to index 99.
        const QRect ink(QPoint(edge(at.x() + 3) + blend, edge(at.y() + 3) + blend),
                        QPoint(edge(at.x() + 37) - 1 - blend, edge(at.y() + 17) - 1 - blend));
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor seen = shot.pixelColor(x, y);
                // Outside the box the tiles must be untouched. In the ink only 99 may show, and in
                // the blended band and the border nothing may stay black.
                const bool ok = !box.contains(x, y)  ? seen == bare.pixelColor(x, y)
                                : ink.contains(x, y) ? seen == fixture::Shown(99)
                                                     : seen != QColor(Qt::black);
                // A black pixel in the bare render means the tiles failed to cover the whole
                // image.
                if (!ok || bare.pixelColor(x, y) == QColor(Qt::black))
                    QFAIL(qPrintable(QStringLiteral("device (%1,%2)").arg(x).arg(y)));
            }
        return;
    }
    // At a whole ratio every logical pixel is a block of block x block device pixels.
    const int block = std::max(1, int(ratio));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Block coordinates minus the phase give the label pixel. Tiles are indexed by block
            // coordinate from the window origin.
            const int bx = x / block - phase.x();
            const int by = y / block - phase.y();
            const bool ink = bx >= 3 && by >= 3 && bx < 37 && by < 17;
            const int expected = ink ? 99 : TilePixel((x / block) % 32, (y / block) % 32);
            if (QColor(shot.pixel(x, y)) != fixture::Shown(expected))
                QFAIL(qPrintable(QStringLiteral("device (%1,%2)").arg(x).arg(y)));
        }
}

QTEST_MAIN(TileTest)
#include "TileTest.moc"
