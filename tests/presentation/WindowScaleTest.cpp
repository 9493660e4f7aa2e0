// The main window on a screen of the scale in QT_SCALE_FACTOR (CTest runs it at each one): its
// buttons draw from the library painted at the scale that fits, in their 1x slots.
#include "BoardPainting.h"
#include "KelButton.h"
#include "RV8Font.h"
#include "RV8Tile.h"
#include "WindowFixture.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

using namespace windowfixture;

namespace {

const QByteArray Ini = "[Vexlet]\r\nLevel=0\r\nTime Limit=1\r\n";

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT
private slots:
    void ButtonsDrawFromTheLibraryThatFits();
    void TitleAndClocksDrawFromTheLibraryThatFits();
    void TilesAndLabelsMeetWithoutSeams();
    void PlaqueTextAtTheLibraryScale();
    void WithoutLargerLibrariesThe1xOneServes();
};

void WindowScaleTest::ButtonsDrawFromTheLibraryThatFits() {
    Game game(Ini);
    game.WriteLibrary(2);
    game.WriteLibrary(3);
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
        const auto edge = [ratio](int logical) {
            return static_cast<int>(std::lround(logical * ratio));
        };
        const QRect filled(QPoint(edge(1), edge(1)), QPoint(edge(157) - 1, edge(29) - 1));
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
    Game game(Ini);
    game.WriteLibrary(2);
    game.WriteLibrary(3);
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatioF();
    const int scale = PictureLibraryChoice::ScaleFor(ratio);
    QCOMPARE(window.PictureScale(), scale);
    QCOMPARE(window.BG->LibraryScale(), scale);

    QImage shot = window.grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), ratio);
    shot.setDevicePixelRatio(1);
    const auto edge = [ratio](int logical) {
        return static_cast<int>(std::lround(logical * ratio));
    };
    const QRect title(window.Layout().TitlePos, QSize(300, 50));
    const QRect filled(QPoint(edge(title.left()), edge(title.top())),
                       QPoint(edge(title.left() + 300) - 1, edge(title.top() + 50) - 1));
    // Title pixels and their blends (its neighbours are tiles and the plaque).
    const auto titleColour = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return c.red() >= TitleInk && c.red() <= TitleFine && c.green() >= 255 - TitleFine &&
               c.green() <= 255 - TitleInk;
    };
    // On a small screen the layout lays the plaques over the title's corners: leave them out.
    const auto around = [&](const QPoint& at) {
        return QRect(QPoint(edge(at.x()) - 1, edge(at.y()) - 1),
                     QPoint(edge(at.x() + 150), edge(at.y() + 30)));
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
    Game game(Ini);
    game.WriteLibrary(2);
    game.WriteLibrary(3);
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatioF();
    const int scale = PictureLibraryChoice::ScaleFor(ratio);
    if (ratio != scale)
        QSKIP("the tiles are smoothed at a fractional scale");
    QImage shot = window.grab().toImage();
    shot.setDevicePixelRatio(1);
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
    Game game("[Vexlet]\r\nLevel=0\r\nTime Limit=1\r\nCurrentPlayer=AB\r\n");
    game.WriteLibrary(2);
    game.WriteLibrary(3);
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
    QImage shot = window.grab().toImage();
    shot.setDevicePixelRatio(1);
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

QTEST_MAIN(WindowScaleTest)
#include "WindowScaleTest.moc"
