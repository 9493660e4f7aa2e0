/*
 * Tests TLEDClock, which composes an LED display from a "clock" face picture and digit strips
 * ("LEDdgts" for kind 0, "LEDblue" otherwise) into a work surface. It then transfers that surface
 * to an RV8Device through StretchDIBits. The synthetic libraries encode, in each pixel value, the
 * face column or digit it came from, so reading the work surface back shows which source pixel
 * landed where. Recorder and Where only count or collect transfers. ClockView draws through
 * RV8PainterDevice with the library palette selected, the way a real window does. The tests cover
 * digit layout, face stretching per kind, visibility, on-screen placement and larger-scale
 * libraries.
 */
#include "Clock.h"
#include "LibraryFixture.h"
#include "RV8PainterDevice.h"

#include <QPainter>
#include <QWidget>
#include <QtTest>

namespace {

// Reading a face pixel back and subtracting ClockFace gives the source column, e.g. 119 means
// column 69.
constexpr int ClockFace = 50; // face pixel at column x is ClockFace + x

// Digit d of "LEDdgts" is index 20 + d, its colon 30; "LEDblue" digits are 40 + d.
int Digits(int base, int x) {
    // Digits are 16 columns wide: digit d fills columns 16d..16d + 15, so x = 37 gives base + 2.
    // Columns 160..163 exist only in the 164-wide "LEDdgts" and hold its colon.
    return x >= 160 ? 30 : base + x / 16;
}

// At scale k every picture is k times the size, each 1x pixel a k x k block, so a clock drawn
// from it must be its 1x picture enlarged exactly when every offset is multiplied.
std::unique_ptr<TRV8Library> ClockLibrary(int k = 1) {
    // Dividing x by k makes each 1x column k pixels wide, and since values do not depend on y,
    // each 1x pixel becomes a k x k block.
    return fixture::Library({
        fixture::Image("clock", 70 * k, 39 * k, [k](int x, int) { return ClockFace + x / k; }),
        fixture::Image("LEDdgts", 164 * k, 23 * k, [k](int x, int) { return Digits(20, x / k); }),
        fixture::Image("LEDblue", 160 * k, 23 * k, [k](int x, int) { return Digits(40, x / k); }),
    });
}

// Counts transfers and total destination rows instead of drawing, returning the destination height
// as the rows drawn.
struct Recorder : RV8Device {
    int Rows = 0;
    int Transfers = 0;
    int StretchDIBits(const RV8Transfer& t) override {
        ++Transfers;
        Rows += t.DestHeight;
        return t.DestHeight;
    }
};

// A window that shows one clock the way the main window does.
class ClockView : public QWidget {
public:
    // 200 x 60 leaves a gray margin around a 70 x 39 clock placed at (5, 6).
    ClockView(TRV8Library& library, TLEDClock& clock) : library_(library), clock_(clock) {
        resize(200, 60);
    }

protected:
    // The gray fill marks every pixel the clock does not cover. The palette selection lives until
    // after Repaint, so the clock draws with the library's palette in force.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
        RV8PainterDevice device(painter);
        RV8PaletteSelection palette(device, library_.GetHPal());
        clock_.Repaint(device);
    }

private:
    TRV8Library& library_;
    TLEDClock& clock_;
};

using DigitList = QList<QPoint>; // (x, digit)

} // namespace

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void Digits_data();
    void Digits();
    void FacesStretch_data();
    void FacesStretch();
    void LargerLibraryComposesAtItsScale_data();
    void LargerLibraryComposesAtItsScale();
    void InvisibleClockDrawsNothing();
    void DrawnOnTheWindow();
};

// Each point is (left column on the work surface, digit shown). Time values are seconds shown as
// m:ss and stop at 9:59. Hints show the last digit (12 shows 2). Scores centre one or two digits
// and keep the last four of longer numbers. Kind 7 shows a single 0 at column 27.
void ClockTest::Digits_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<DigitList>("digits");
    QTest::newRow("0:00") << 0 << 0 << DigitList{{9, 0}, {33, 0}, {50, 0}};
    QTest::newRow("0:59") << 0 << 59 << DigitList{{9, 0}, {33, 5}, {50, 9}};
    QTest::newRow("1:00") << 0 << 60 << DigitList{{9, 1}, {33, 0}, {50, 0}};
    QTest::newRow("9:59") << 0 << 599 << DigitList{{9, 9}, {33, 5}, {50, 9}};
    QTest::newRow("600 stays 9:59") << 0 << 600 << DigitList{{9, 9}, {33, 5}, {50, 9}};
    QTest::newRow("65535 stays 9:59") << 0 << 65535 << DigitList{{9, 9}, {33, 5}, {50, 9}};
    QTest::newRow("hints 7") << 1 << 7 << DigitList{{10, 7}};
    QTest::newRow("hints 12") << 1 << 12 << DigitList{{10, 2}};
    QTest::newRow("score 0") << 2 << 0 << DigitList{{35, 0}};
    QTest::newRow("score 5") << 2 << 5 << DigitList{{35, 5}};
    QTest::newRow("score 42") << 2 << 42 << DigitList{{27, 4}, {44, 2}};
    QTest::newRow("score 1234") << 2 << 1234 << DigitList{{10, 1}, {27, 2}, {44, 3}, {61, 4}};
    QTest::newRow("score 12345") << 2 << 12345 << DigitList{{10, 2}, {27, 3}, {44, 4}, {61, 5}};
    QTest::newRow("other kind") << 7 << 55 << DigitList{{27, 0}};
}

void ClockTest::Digits() {
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(DigitList, digits);
    auto library = ClockLibrary();
    TLEDClock clock(*library, static_cast<std::uint8_t>(kind), {0, 0});
    Recorder dc;
    clock.SetValue(dc, static_cast<std::uint16_t>(value));
    TRV8ImageData& work = *clock.WorkSurface();
    // Kind 0 uses the "LEDdgts" values from 20; every other kind, including 7, uses "LEDblue" from
    // 40.
    const int base = kind == 0 ? 20 : 40;
    int digitPixels = 0;
    // Row 8 crosses every digit, and each digit is 16 columns wide, so the count must be 16 per
    // expected digit.
    for (int x = 0; x < clock.Width; ++x) {
        const int p = work.GetPixel({x, 8});
        if (p >= base && p < base + 10)
            ++digitPixels;
    }
    QCOMPARE(digitPixels, 16 * int(digits.size()));
    for (const QPoint& d : digits) {
        // Rows 8 and 30 are a digit's top and bottom rows (23 rows, the strip's height), checked
        // at its left and right columns; row 7 above still shows face.
        QCOMPARE(int(work.GetPixel({d.x(), 8})), base + d.y());
        QCOMPARE(int(work.GetPixel({d.x() + 15, 30})), base + d.y());
        QVERIFY(work.GetPixel({d.x(), 7}) >= ClockFace); // face above the digit
    }
    if (kind == 0)
        QCOMPARE(int(work.GetPixel({27, 8})), 30);
    QVERIFY(dc.Transfers > 0); // a visible clock shows the change at once
}

// The 70-column face has a 9-column left edge (0..8), a 52-column middle (9..60) and a 9-column
// right edge (61..69). A wider or narrower face repeats or cuts the middle instead of scaling it.
void ClockTest::FacesStretch_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("sourceColumns"); // the source column of each face column
    QList<int> time;
    for (int x = 0; x < 70; ++x)
        time << x;
    // 35 wide: edges of 9, and the first 17 columns of the 52-column middle.
    QList<int> hints;
    for (int x = 0; x < 26; ++x)
        hints << x;
    // 26 + 9 = 35 columns.
    for (int x = 61; x < 70; ++x)
        hints << x;
    // 86 wide: the middle once (9..60), then its first 16 columns again, then the right edge.
    QList<int> score;
    for (int x = 0; x < 61; ++x)
        score << x;
    for (int x = 9; x < 25; ++x)
        score << x;
    // 61 + 16 + 9 = 86 columns.
    for (int x = 61; x < 70; ++x)
        score << x;
    QTest::newRow("time") << 0 << 70 << time;
    QTest::newRow("hints") << 1 << 35 << hints;
    QTest::newRow("score") << 2 << 86 << score;
}

void ClockTest::FacesStretch() {
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(QList<int>, sourceColumns);
    auto library = ClockLibrary();
    TLEDClock clock(*library, static_cast<std::uint8_t>(kind), {0, 0});
    QCOMPARE(clock.Width, width);
    QCOMPARE(clock.Height, 39);
    QCOMPARE(int(sourceColumns.size()), width);
    for (int x = 0; x < width; ++x)
        QCOMPARE(int(clock.WorkSurface()->GetPixel({x, 0})), ClockFace + sourceColumns[x]);
}

void ClockTest::InvisibleClockDrawsNothing() {
    auto library = ClockLibrary();
    TLEDClock clock(*library, 2, {100, 50});
    clock.Visible = false;
    Recorder dc;
    // While invisible, SetValue, Repaint and Show transfer nothing.
    clock.SetValue(dc, 42);
    clock.Repaint(dc);
    clock.Show(dc);
    QCOMPARE(dc.Transfers, 0);
    // The work surface is still composed: score 42 puts digit 4 at column 27, giving 40 + 4 = 44.
    QCOMPARE(int(clock.WorkSurface()->GetPixel({27, 8})), 44); // the picture is up to date

    clock.Visible = true;
    clock.Repaint(dc);
    // Repaint sends the whole clock, all 39 rows.
    QCOMPARE(dc.Rows, 39);
    dc.Rows = 0;
    clock.Show(dc); // nothing changed since
    QCOMPARE(dc.Rows, 0);
}

// 75 seconds is 1:15. The minute 1 sits at column 9 (21), the colon at 27 (30), the tens digit 1
// at 33 (21) and the 5 at column 50, whose right column is 65 (25). All positions are offset by
// the clock's (5, 6) place.
void ClockTest::DrawnOnTheWindow() {
    auto library = ClockLibrary();
    TLEDClock clock(*library, 0, {5, 6});
    Recorder dc;
    clock.SetValue(dc, 75); // 1:15
    ClockView view(*library, clock);
    const QImage shot = view.grab().toImage();
    QCOMPARE(QColor(shot.pixel(4, 6)), QColor(Qt::gray));
    QCOMPARE(QColor(shot.pixel(5, 6)), fixture::Shown(ClockFace));
    QCOMPARE(QColor(shot.pixel(5 + 9, 6 + 8)), fixture::Shown(21));
    QCOMPARE(QColor(shot.pixel(5 + 27, 6 + 30)), fixture::Shown(30));
    QCOMPARE(QColor(shot.pixel(5 + 33, 6 + 8)), fixture::Shown(21));
    QCOMPARE(QColor(shot.pixel(5 + 50 + 15, 6 + 30)), fixture::Shown(25));
    // (69, 38) is the clock's bottom-right pixel, and one column further right is gray.
    QCOMPARE(QColor(shot.pixel(5 + 69, 6 + 38)), fixture::Shown(ClockFace + 69));
    QCOMPARE(QColor(shot.pixel(5 + 70, 6 + 38)), QColor(Qt::gray));
}

void ClockTest::LargerLibraryComposesAtItsScale_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("value");
    for (const int scale : {2, 3}) {
        // 347 seconds shows 5:47.
        QTest::addRow("time %dx", scale) << 0 << scale << 347;
        QTest::addRow("hints %dx", scale) << 1 << scale << 7;
        QTest::addRow("score 1 digit %dx", scale) << 2 << scale << 5;
        QTest::addRow("score 3 digits %dx", scale) << 2 << scale << 809;
        QTest::addRow("score 4 digits %dx", scale) << 2 << scale << 1234;
    }
}

void ClockTest::LargerLibraryComposesAtItsScale() {
    QFETCH(int, kind);
    QFETCH(int, scale);
    QFETCH(int, value);
    auto oneX = ClockLibrary();
    auto larger = ClockLibrary(scale);
    TLEDClock reference(*oneX, static_cast<std::uint8_t>(kind), {10, 20});
    TLEDClock clock(*larger, static_cast<std::uint8_t>(kind), {10, 20}, scale);
    // A larger library keeps the logical size; only the work surface grows.
    QCOMPARE(clock.Width, reference.Width); // the same logical place
    QCOMPARE(clock.Height, reference.Height);
    Recorder ignored;
    reference.SetValue(ignored, static_cast<std::uint16_t>(value));
    clock.SetValue(ignored, static_cast<std::uint16_t>(value));
    QCOMPARE(clock.ValueText(), reference.ValueText());

    TRV8ImageData& small = *reference.WorkSurface();
    TRV8ImageData& big = *clock.WorkSurface();
    QCOMPARE(int(big.Width), scale * small.Width);
    QCOMPARE(int(big.Height), scale * small.Height);
    // Every big pixel must equal the 1x pixel at (x / scale, y / scale), which holds only when
    // every offset was multiplied by the scale.
    for (int y = 0; y < big.Height; ++y)
        for (int x = 0; x < big.Width; ++x)
            if (big.GetPixel({x, y}) != small.GetPixel({x / scale, y / scale}))
                QFAIL(qPrintable(QStringLiteral("library (%1,%2)").arg(x).arg(y)));

    // Shown in library pixels at the logical place times the scale.
    struct Where : RV8Device {
        QRect Box;
        int StretchDIBits(const RV8Transfer& t) override {
            Box |= QRect(t.DestX, t.DestY, t.DestWidth, t.DestHeight);
            return t.DestHeight;
        }
    } where;
    clock.Repaint(where);
    // The clock lands at its logical place times the scale, in library pixels, sized as the big
    // surface.
    QCOMPARE(where.Box, QRect(10 * scale, 20 * scale, big.Width, big.Height));
}

QTEST_MAIN(ClockTest)
#include "ClockTest.moc"
