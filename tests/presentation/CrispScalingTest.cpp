// Library pictures on a dense screen. At a whole factor every source pixel becomes a whole
// block of its own colour, factor x factor device pixels, with no blending between neighbours
// and no row out of place. At a fractional factor the picture is smoothed to fill its logical
// box exactly: its edges on the device pixels they round to, no gap, nothing spilled.
#include "CrispPictureLabel.h"
#include "LibraryFixture.h"
#include "RV8ImageData.h"
#include "RV8PainterDevice.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// Tall enough for two bands, so the join between them is drawn too.
constexpr int W = 300;
constexpr int H = 250;
const QPoint At(3, 2); // logical pixels

// Distinct neighbours everywhere, so any smoothing or one-row slip shows.
int Pixel(int x, int y) {
    return 10 + (x * 13 + y * 29) % 200;
}

bool Whole(qreal ratio) {
    return ratio == std::floor(ratio);
}

int BlockOf(qreal ratio) {
    return static_cast<int>(ratio);
}

// The device pixel a logical edge goes to.
int Edge(int logical, qreal ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

int Corner(int logical, qreal ratio) {
    return Edge(logical, ratio);
}

// The device pixels a logical box fills.
QRect Filled(const QRect& logical, qreal ratio) {
    return QRect(QPoint(Edge(logical.left(), ratio), Edge(logical.top(), ratio)),
                 QPoint(Edge(logical.left() + logical.width(), ratio) - 1,
                        Edge(logical.top() + logical.height(), ratio) - 1));
}

// Every device pixel inside box is painted (not the black ground) and none outside it.
void CheckFills(const QImage& canvas, const QRect& box) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const bool painted = canvas.pixelColor(x, y) != QColor(Qt::black);
            if (painted != box.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("device (%1,%2) %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(painted ? "painted outside" : "left bare")));
        }
}

QImage Canvas(qreal ratio) {
    QImage canvas(qCeil((W + 10) * ratio), qCeil((H + 10) * ratio), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    return canvas;
}

} // namespace

class CrispScalingTest : public QObject {
    Q_OBJECT
private slots:
    void EveryPixelOneBlock_data();
    void EveryPixelOneBlock();
    void PiecesLineUpWithTheWhole_data() { EveryPixelOneBlock_data(); }
    void PiecesLineUpWithTheWhole();
    void LabelPictureInWholeBlocks_data() { EveryPixelOneBlock_data(); }
    void LabelPictureInWholeBlocks();
};

void CrispScalingTest::EveryPixelOneBlock_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

void CrispScalingTest::EveryPixelOneBlock() {
    QFETCH(qreal, ratio);
    auto library = fixture::Library({fixture::Image("pic", W, H, Pixel)});
    TImageNode* node = library->AcquireImage("pic");

    QImage canvas = Canvas(ratio);
    {
        QPainter painter(&canvas);
        // Whatever the painter was asked before, pictures are not smoothed.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        RV8PainterDevice device(painter);
        RV8PaletteSelection palette(device, library->GetHPal());
        library->DisplayImage(device, {At.x(), At.y()}, node);
    }
    library->ReleaseImage(node);

    if (!Whole(ratio)) {
        CheckFills(canvas, Filled(QRect(At, QSize(W, H)), ratio));
        return;
    }
    const int block = BlockOf(ratio);
    const QPoint corner(Corner(At.x(), ratio), Corner(At.y(), ratio));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QColor expected = fixture::Shown(Pixel(x, y));
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx) {
                    const QPoint device(corner.x() + x * block + dx, corner.y() + y * block + dy);
                    if (canvas.pixelColor(device) != expected)
                        QFAIL(qPrintable(QStringLiteral("source (%1,%2) at device (%3,%4)")
                                             .arg(x)
                                             .arg(y)
                                             .arg(device.x())
                                             .arg(device.y())));
                }
        }
    // Nothing spills past the picture's edges.
    const QPoint end = corner + QPoint(W, H) * block;
    QCOMPARE(canvas.pixelColor(end.x(), corner.y()), QColor(Qt::black));
    QCOMPARE(canvas.pixelColor(corner.x(), end.y()), QColor(Qt::black));
    QCOMPARE(canvas.pixelColor(corner - QPoint(1, 1)), QColor(Qt::black));
}

void CrispScalingTest::PiecesLineUpWithTheWhole() {
    // A changed piece shown on its own (as a clock shows a new digit) lands exactly on the
    // pixels the whole picture put there.
    QFETCH(qreal, ratio);
    auto library = fixture::Library({fixture::Image("pic", W, H, Pixel)});
    TImageNode* node = library->AcquireImage("pic");
    TRV8ImageData* surface = library->AcquireImageData(node);
    QVERIFY(surface);
    const TRect piece{37, 190, 151, 240}; // across the join of the two bands

    QImage whole = Canvas(ratio);
    QImage part = Canvas(ratio);
    for (QImage* canvas : {&whole, &part}) {
        QPainter painter(canvas);
        RV8PainterDevice device(painter);
        RV8PaletteSelection palette(device, library->GetHPal());
        if (canvas == &whole)
            surface->Display(device, {At.x(), At.y()}, {0, 0, W, H});
        else
            surface->Display(device, {At.x() + piece.Left, At.y() + piece.Top}, piece);
    }
    library->ReleaseImageData(node);
    library->ReleaseImage(node);

    if (!Whole(ratio)) {
        // Smoothed, the piece fills exactly the device pixels of its own logical box.
        CheckFills(part, Filled(QRect(At.x() + piece.Left, At.y() + piece.Top, piece.Width(),
                                      piece.Height()),
                                ratio));
        return;
    }
    const int block = BlockOf(ratio);
    const QRect shown(QPoint(Corner(At.x(), ratio) + piece.Left * block,
                             Corner(At.y(), ratio) + piece.Top * block),
                      QSize(piece.Width() * block, piece.Height() * block));
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const QColor expected = shown.contains(x, y) ? whole.pixelColor(x, y) : Qt::black;
            if (part.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("device (%1,%2)").arg(x).arg(y)));
        }
}

void CrispScalingTest::LabelPictureInWholeBlocks() {
    // A picture shown by a label of its own (the column marker) follows the same rules.
    QFETCH(qreal, ratio);
    constexpr int Side = 12;
    QImage picture(Side - 1, Side, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, fixture::Shown(Pixel(x, y)).rgb());
    CrispPictureLabel label;
    label.SetPicture(picture);
    QCOMPARE(label.size(), picture.size());

    QImage canvas(qCeil((Side + 2) * ratio), qCeil((Side + 2) * ratio), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    label.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());

    if (!Whole(ratio)) {
        CheckFills(canvas, Filled(QRect(QPoint(0, 0), picture.size()), ratio));
        return;
    }
    const int block = BlockOf(ratio);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    if (canvas.pixel(x * block + dx, y * block + dy) != picture.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("source (%1,%2)").arg(x).arg(y)));
    QCOMPARE(canvas.pixelColor(picture.width() * block, 0), QColor(Qt::black));
}

QTEST_MAIN(CrispScalingTest)
#include "CrispScalingTest.moc"
