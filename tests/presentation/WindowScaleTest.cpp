// The main window on a screen of the scale in QT_SCALE_FACTOR (CTest runs it at each one): its
// buttons draw from the library painted at the scale that fits, in their 1x slots.
#include "BoardPainting.h"
#include "KelButton.h"
#include "RV8Font.h"
#include "RV8Tile.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

using namespace windowfixture;

namespace {

const QByteArray Ini = "[Vexlet]\r\nLevel=0\r\nTime Limit=1\r\n";

// A game whose program folder also holds the library painted at twice and three times the size.
struct DenseGame : Game {
    explicit DenseGame(const QByteArray& ini = Ini) : Game(ini) {
        WriteLibrary(2);
        WriteLibrary(3);
    }
};

// The device pixel a logical coordinate starts at.
int DeviceEdge(qreal ratio, int logical) {
    return static_cast<int>(std::lround(logical * ratio));
}

// The device pixels a logical box fills: from its first edge to the one before its far edge.
QRect DeviceBox(qreal ratio, const QRect& logical) {
    return QRect(QPoint(DeviceEdge(ratio, logical.left()), DeviceEdge(ratio, logical.top())),
                 QPoint(DeviceEdge(ratio, logical.left() + logical.width()) - 1,
                        DeviceEdge(ratio, logical.top() + logical.height()) - 1));
}

// The window as drawn, addressed by device pixel.
QImage DeviceShot(TFormVexlet& window) {
    QImage shot = Shot(window);
    shot.setDevicePixelRatio(1);
    return shot;
}

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT
private slots:
    void ButtonsDrawFromTheLibraryThatFits();
    void TitleAndClocksDrawFromTheLibraryThatFits();
    void TilesAndLabelsMeetWithoutSeams();
    void PlaqueTextAtTheLibraryScale();
    void WithoutLargerLibrariesThe1xOneServes();
    void PlaquesAndClocksFillTheirPlaces();
    void LabelsStandBesideTheirClocks();
    void ClickAreasAreThePictures();
    void ColumnMarkerDrawsFromTheCopyThatFits();
};

void WindowScaleTest::ButtonsDrawFromTheLibraryThatFits() {
    DenseGame game;
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatioF();
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    const int scale = PictureLibraryChoice::ScaleFor(ratio);

    int ink = ButtonInk;
    for (TKelButton* button : {window.cmdStartRound, window.cmdSkipPhrase, window.cmdExitRound,
                               window.cmdUseHint, window.cmdOptions, window.cmdHelp}) {
        const int frame = button->CurrentFrame();
        const int frameInk = ink + frame;
        ink += 3;
        QCOMPARE(button->LibraryScale(), scale);
        QCOMPARE(button->Library(), window.BG->Library());
        QCOMPARE(button->size(), QSize(156, 28)); // its slot and click area

        QImage canvas(qCeil(160 * ratio), qCeil(32 * ratio), QImage::Format_RGB32);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::black);
        button->render(&canvas, QPoint(1, 1), QRegion(), QWidget::RenderFlags());
        canvas.setDevicePixelRatio(1);
        const QRect filled = DeviceBox(ratio, QRect(1, 1, 156, 28));
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const bool inside = filled.contains(x, y);
                if ((canvas.pixelColor(x, y) != QColor(Qt::black)) != inside)
                    QFAIL(qPrintable(QStringLiteral("%1: device (%2,%3)")
                                         .arg(button->objectName())
                                         .arg(x)
                                         .arg(y)));
                // At a whole scale each device pixel is the library pixel it lies on.
                if (!inside || ratio != scale)
                    continue;
                const int lx = x - filled.x();
                const int ly = y - filled.y();
                const int index = scale > 1 && (lx + ly) % 2 ? ButtonFine + frame : frameInk;
                if (canvas.pixelColor(x, y) != Shown(index))
                    QFAIL(qPrintable(QStringLiteral("%1: library (%2,%3)")
                                         .arg(button->objectName())
                                         .arg(lx)
                                         .arg(ly)));
            }
    }
}

void WindowScaleTest::TitleAndClocksDrawFromTheLibraryThatFits() {
    DenseGame game;
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatioF();
    const int scale = PictureLibraryChoice::ScaleFor(ratio);
    QCOMPARE(window.PictureScale(), scale);
    QCOMPARE(window.BG->LibraryScale(), scale);

    QImage shot = window.grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), ratio);
    shot.setDevicePixelRatio(1);
    const QRect filled = DeviceBox(ratio, QRect(window.Layout().TitlePos, QSize(300, 50)));
    // Title pixels and their blends (its neighbours are tiles and the plaque).
    const auto titleColour = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return c.red() >= TitleInk && c.red() <= TitleFine && c.green() >= 255 - TitleFine &&
               c.green() <= 255 - TitleInk;
    };
    // On a small screen the layout lays the plaques over the title's corners: leave them out.
    const auto around = [ratio](const QPoint& at) {
        return DeviceBox(ratio, QRect(at, QSize(150, 30))).adjusted(-1, -1, 1, 1);
    };
    const std::array<QRect, 2> plaques = {around(window.Layout().PlayerPlaquePos),
                                          around(window.Layout().RecordPlaquePos)};
    // The title covers its slot exactly, and nothing beside it.
    for (int y = filled.top() - 1; y <= filled.bottom() + 1; ++y)
        for (int x = filled.left() - 1; x <= filled.right() + 1; ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            const bool inside = filled.contains(x, y);
            if (std::any_of(plaques.begin(), plaques.end(),
                            [&](const QRect& plaque) { return plaque.contains(x, y); }))
                continue;
            if (titleColour(x, y) != inside)
                QFAIL(qPrintable(QStringLiteral("title at device (%1,%2)").arg(x).arg(y)));
            if (!inside || ratio != scale)
                continue;
            const int lx = x - filled.x();
            const int ly = y - filled.y();
            const int index = scale > 1 && (lx + ly) % 2 ? TitleFine : TitleInk;
            if (shot.pixelColor(x, y) != Shown(index))
                QFAIL(qPrintable(QStringLiteral("title at library (%1,%2)").arg(lx).arg(ly)));
        }
}

void WindowScaleTest::TilesAndLabelsMeetWithoutSeams() {
    // At a whole scale the tiles are the larger library's, pixel for pixel, from the window's
    // origin, and so is what shows through the labels' transparent halves.
    DenseGame game;
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatioF();
    const int scale = PictureLibraryChoice::ScaleFor(ratio);
    if (ratio != scale)
        QSKIP("the tiles are smoothed at a fractional scale");
    const QImage shot = DeviceShot(window);
    const BoardLayout& layout = window.Layout();
    const std::array<QPoint, 4> labelPos = {layout.TimeLabelPos, layout.HintsLabelPos,
                                            layout.ScoreLabelPos, layout.BestLabelPos};
    for (std::size_t i = 0; i < labelPos.size(); ++i) {
        const LabelPicture& label = Labels[i];
        // From the middle of the label (its transparent half) to a little past its end.
        const QRect device(labelPos[i].x() * scale + label.Width * scale / 2,
                           labelPos[i].y() * scale, label.Width * scale / 2 + 4, 20 * scale);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x) {
                const int t = TileSize * scale;
                if (shot.pixelColor(x, y) != Shown(TiledAt(x % t, y % t, scale)))
                    QFAIL(qPrintable(
                        QStringLiteral("label %1 at device (%2,%3)").arg(i).arg(x).arg(y)));
            }
    }
}

void WindowScaleTest::PlaqueTextAtTheLibraryScale() {
    // The player's initials are composed on the plaque in the larger library's pixels, at the
    // places the 1x metrics give times the scale: at a whole scale the plaque is exactly its
    // ink and the glyphs' boxes.
    DenseGame game("[Vexlet]\r\nLevel=0\r\nTime Limit=1\r\nCurrentPlayer=AB\r\n");
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatioF();
    const int scale = PictureLibraryChoice::ScaleFor(ratio);
    if (ratio != scale)
        QSKIP("the plaque is smoothed at a fractional scale");
    const TRV8Font measure(nullptr, "07ma16be");
    const TPoint pen = PlaqueTextPos(measure.TextWidth(QStringLiteral("AB")));
    const QRect ink(pen.X * scale, pen.Y * scale, measure.TextWidth(QStringLiteral("AB")) * scale,
                    measure.LineHeight * scale);
    const QImage shot = DeviceShot(window);
    const QPoint at = window.Layout().PlayerPlaquePos * scale;
    for (int y = 0; y < 30 * scale; ++y)
        for (int x = 0; x < 150 * scale; ++x) {
            const int index = ink.contains(x, y) ? GlyphInk : PlayerPlaqueInk;
            if (shot.pixelColor(at.x() + x, at.y() + y) != Shown(index))
                QFAIL(qPrintable(QStringLiteral("plaque at library (%1,%2)").arg(x).arg(y)));
        }
}

void WindowScaleTest::WithoutLargerLibrariesThe1xOneServes() {
    Game game(Ini);
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    for (TKelButton* button : {window.cmdStartRound, window.cmdHelp}) {
        QCOMPARE(button->LibraryScale(), 1);
        QCOMPARE(button->Library(), window.BG->Library());
        QCOMPARE(button->size(), QSize(156, 28));
    }
}

void WindowScaleTest::PlaquesAndClocksFillTheirPlaces() {
    // The plaques and clock faces are solid at their edges: the device pixels just inside each
    // place are the picture's, those just outside are not (but for another picture lying there).
    DenseGame game;
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatioF();
    const QImage shot = DeviceShot(window);
    const BoardLayout& layout = window.Layout();
    struct Place {
        const char* Name;
        QRect Logical;
        int Ink;
    };
    const std::array<Place, 6> places = {{
        {"player plaque", QRect(layout.PlayerPlaquePos, QSize(150, 30)), PlayerPlaqueInk},
        {"record plaque", QRect(layout.RecordPlaquePos, QSize(150, 30)), RecordPlaqueInk},
        // A time clock is as wide as its face, a hints clock 35 and the score clocks 86.
        {"time clock", QRect(layout.TimeClockPos, QSize(75, 39)), ClockFace},
        {"hints clock", QRect(layout.HintsClockPos, QSize(35, 39)), ClockFace},
        {"score clock", QRect(layout.ScoreClockPos, QSize(86, 39)), ClockFace},
        {"best clock", QRect(layout.BestClockPos, QSize(86, 39)), ClockFace},
    }};
    // What else is drawn there: the title (the plaques may lie over its corners) and the other
    // places.
    const QRect title =
        DeviceBox(ratio, QRect(layout.TitlePos, QSize(300, 50))).adjusted(-1, -1, 1, 1);
    for (const Place& place : places) {
        const QRect inside = DeviceBox(ratio, place.Logical);
        const QRect outside = inside.adjusted(-1, -1, 1, 1);
        const auto elsewhere = [&](int x, int y) {
            if (title.contains(x, y))
                return true;
            for (const Place& other : places)
                if (&other != &place &&
                    DeviceBox(ratio, other.Logical).adjusted(-1, -1, 1, 1).contains(x, y))
                    return true;
            return false;
        };
        const auto check = [&](const QRect& ring, bool ink) {
            for (int x = ring.left(); x <= ring.right(); ++x)
                for (int y : {ring.top(), ring.bottom()})
                    if (!elsewhere(x, y) && (shot.pixelColor(x, y) == Shown(place.Ink)) != ink)
                        return QPoint(x, y);
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                for (int x : {ring.left(), ring.right()})
                    if (!elsewhere(x, y) && (shot.pixelColor(x, y) == Shown(place.Ink)) != ink)
                        return QPoint(x, y);
            return QPoint(-1, -1);
        };
        for (const auto& [ring, ink] : {std::pair{inside, true}, std::pair{outside, false}}) {
            const QPoint wrong = check(ring, ink);
            QVERIFY2(wrong == QPoint(-1, -1), qPrintable(QStringLiteral("%1 at device (%2,%3)")
                                                             .arg(QLatin1String(place.Name))
                                                             .arg(wrong.x())
                                                             .arg(wrong.y())));
        }
    }
}

void WindowScaleTest::LabelsStandBesideTheirClocks() {
    // Each label's ink (its left half) covers exactly its logical columns in device pixels, and
    // its clock starts where the layout puts it: the gap between them is the 1x gap, scaled.
    DenseGame game;
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatioF();
    const QImage shot = DeviceShot(window);
    const auto edge = [ratio](int logical) { return DeviceEdge(ratio, logical); };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <=
               6;
    };
    const BoardLayout& layout = window.Layout();
    const std::array<QPoint, 4> labelPos = {layout.TimeLabelPos, layout.HintsLabelPos,
                                            layout.ScoreLabelPos, layout.BestLabelPos};
    const std::array<QPoint, 4> clockPos = {layout.TimeClockPos, layout.HintsClockPos,
                                            layout.ScoreClockPos, layout.BestClockPos};
    for (std::size_t i = 0; i < labelPos.size(); ++i) {
        const int y = edge(labelPos[i].y() + 10);
        int first = -1;
        int last = -1;
        for (int x = 0; x < shot.width(); ++x)
            if (near(shot.pixelColor(x, y), Shown(Labels[i].Ink))) {
                first = first < 0 ? x : first;
                last = x;
            }
        const int left = edge(labelPos[i].x());
        const int right = edge(labelPos[i].x() + Labels[i].Width / 2) - 1;
        QVERIFY2(std::abs(first - left) <= 1 && std::abs(last - right) <= 1,
                 qPrintable(QStringLiteral("label %1 inked from %2 to %3, its place %4 to %5")
                                .arg(i)
                                .arg(first)
                                .arg(last)
                                .arg(left)
                                .arg(right)));
        // The first clock face to the right of the label: its own.
        const int clockY = edge(clockPos[i].y() + 2);
        int face = -1;
        for (int x = last + 1; x < shot.width() && face < 0; ++x)
            if (near(shot.pixelColor(x, clockY), Shown(ClockFace)))
                face = x;
        QVERIFY2(std::abs(face - edge(clockPos[i].x())) <= 1,
                 qPrintable(QStringLiteral("clock %1 starts at %2, its place %3")
                                .arg(i)
                                .arg(face)
                                .arg(edge(clockPos[i].x()))));
    }
}

void WindowScaleTest::ClickAreasAreThePictures() {
    // A click lands on a picture exactly where the picture is drawn (the tests above check the
    // drawing fills the 1x box): not a pixel beyond it.
    DenseGame game;
    int aboutShown = 0;
    GameServices services = game.Services();
    services.ShowAbout = [&aboutShown](QWidget*) { ++aboutShown; };
    TFormVexlet window(services);
    QVERIFY(Show(window));
    for (TKelButton* button : {window.cmdStartRound, window.cmdSkipPhrase, window.cmdExitRound,
                               window.cmdUseHint, window.cmdOptions, window.cmdHelp}) {
        const QRect box = button->geometry();
        QCOMPARE(box.size(), QSize(156, 28));
        const int y = box.center().y();
        QCOMPARE(window.childAt(box.left(), y), button);
        QCOMPARE(window.childAt(box.right(), y), button);
        QVERIFY(window.childAt(box.right() + 1, y) != button);
        QVERIFY(window.childAt(box.left() - 1, y) != button);
    }
    const QPoint title = window.Layout().TitlePos;
    window.FormMouseDown(Qt::LeftButton, {}, title.x() + 300, title.y() + 25);
    window.FormMouseDown(Qt::LeftButton, {}, title.x() + 150, title.y() + 50);
    QCOMPARE(aboutShown, 0);
    window.FormMouseDown(Qt::LeftButton, {}, title.x() + 299, title.y() + 49);
    QCOMPARE(aboutShown, 1);
}

void WindowScaleTest::ColumnMarkerDrawsFromTheCopyThatFits() {
    // Each copy of the marker in its own colour: the one of the scale that fits fills the
    // marker's box, pixel for pixel at a whole scale, smoothed at a fractional one.
    Game game(Ini);
    const std::array<QColor, 4> colours = {QColor(), QColor(200, 0, 0), QColor(0, 200, 0),
                                           QColor(0, 0, 200)};
    for (int scale = 1; scale <= 3; ++scale) {
        QImage copy(11 * scale, 12 * scale, QImage::Format_RGB32);
        copy.fill(colours[static_cast<std::size_t>(scale)]);
        const QString name = PictureLibraryChoice::FileNameFor(
            game.paths.ProgramFolder + QStringLiteral("cursor.png"), scale);
        QVERIFY(copy.save(name, "PNG"));
    }
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    window.StartButtonClick();
    QVERIFY(window.imgCursor->isVisible());
    QCOMPARE(window.imgCursor->size(), QSize(11, 12));
    const qreal ratio = window.devicePixelRatioF();
    const QColor expected =
        colours[static_cast<std::size_t>(PictureLibraryChoice::ScaleFor(ratio))];
    const QImage shot = DeviceShot(window);
    const QRect filled = DeviceBox(ratio, window.imgCursor->geometry());
    for (int y = filled.top() - 1; y <= filled.bottom() + 1; ++y)
        for (int x = filled.left() - 1; x <= filled.right() + 1; ++x) {
            const bool inside = filled.contains(x, y);
            if ((shot.pixelColor(x, y) == expected) != inside)
                QFAIL(qPrintable(QStringLiteral("marker at device (%1,%2)").arg(x).arg(y)));
        }
}

QTEST_MAIN(WindowScaleTest)
#include "WindowScaleTest.moc"
