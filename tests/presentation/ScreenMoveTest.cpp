// The main window moved between two screens of different scale (the offscreen platform with two
// screens, the second of scale 2): it is repainted from the library and the marker copy of the
// new scale, and back.
#include "KelButton.h"
#include "RV8Tile.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <algorithm>

using namespace windowfixture;

namespace {

const QByteArray Ini = "[Vexlet]\r\nLevel=0\r\nTime Limit=1\r\n";

// Moves window onto screen, as a player drags it there.
void MoveTo(TFormVexlet& window, QScreen* screen) {
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(window.screen(), screen);
}

// The window drawn as it is now, in device pixels. (The offscreen screens keep no device pixels
// of their own to read back.)
QImage Drawn(TFormVexlet& window) {
    QImage shown = window.grab().toImage();
    shown.setDevicePixelRatio(1);
    return shown;
}

// Notes the library scale and device pixel ratio of each paint of the window's background.
class PaintLog final : public QObject {
public:
    explicit PaintLog(TFormVexlet& window) : window_(window) {
        window.BG->installEventFilter(this);
    }
    bool PaintedAt(int scale) const {
        return std::any_of(paints_.begin(), paints_.end(), [scale](const QPair<int, qreal>& p) {
            return p.first == scale && p.second == scale;
        });
    }
    // A paint from a library of another scale than the screen's: a frame of blurred or blocky
    // pictures before the right ones.
    bool PaintedFromAnotherScale() const {
        return std::any_of(paints_.begin(), paints_.end(), [](const QPair<int, qreal>& p) {
            return p.first != PictureLibraryChoice::ScaleFor(p.second);
        });
    }
    void Clear() { paints_.clear(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paints_.append({window_.PictureScale(), window_.devicePixelRatioF()});
        return false;
    }

private:
    TFormVexlet& window_;
    QList<QPair<int, qreal>> paints_;
};

} // namespace

class ScreenMoveTest : public QObject {
    Q_OBJECT
private slots:
    void movedWindowIsRedrawnAtTheNewScale();
};

void ScreenMoveTest::movedWindowIsRedrawnAtTheNewScale() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2)
        QSKIP("needs the offscreen platform with two screens (two-screens.json)");
    QScreen* plain = screens[0]->name() == QStringLiteral("plain") ? screens[0] : screens[1];
    QScreen* dense = plain == screens[0] ? screens[1] : screens[0];
    QCOMPARE(dense->devicePixelRatio(), 2.0);

    Game game(Ini);
    game.WriteLibrary(2);
    for (int scale = 1; scale <= 2; ++scale) {
        QImage marker(11 * scale, 12 * scale, QImage::Format_RGB32);
        marker.fill(scale == 1 ? QColor(200, 0, 0) : QColor(0, 200, 0));
        QVERIFY(marker.save(PictureLibraryChoice::FileNameFor(
                                game.paths.ProgramFolder + QStringLiteral("cursor.png"), scale),
                            "PNG"));
    }
    TFormVexlet window(game.Services());
    window.move(plain->geometry().topLeft() + QPoint(40, 40));
    QVERIFY(Show(window));
    window.StartButtonClick();
    QCOMPARE(window.screen(), plain);
    QCOMPARE(window.PictureScale(), 1);

    // Library pixels of the title as the screen shows them: at 2x the larger library's
    // repaint alternates its ink with a finer one pixel by pixel, which no enlargement does.
    const auto titleShows = [&](int scale) {
        const QImage shown = Drawn(window);
        // The middle of the title: the plaques may lie over its corners.
        const QPoint at = (window.Layout().TitlePos + QPoint(150, 25)) * scale;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const int index = scale > 1 && (x + y) % 2 ? TitleFine : TitleInk;
                if (shown.pixelColor(at + QPoint(x, y)) != Shown(index))
                    return false;
            }
        return true;
    };
    const auto markerShows = [&](const QColor& colour, int scale) {
        const QImage shown = Drawn(window);
        const QRect box = window.imgCursor->geometry();
        return shown.pixelColor(box.topLeft() * scale) == colour &&
               shown.pixelColor((box.bottomRight() + QPoint(1, 1)) * scale - QPoint(1, 1)) ==
                   colour;
    };
    QTRY_VERIFY(titleShows(1));
    QTRY_VERIFY(markerShows(QColor(200, 0, 0), 1));

    PaintLog paints(window);
    MoveTo(window, dense);
    QCOMPARE(window.devicePixelRatioF(), 2.0);
    QTRY_COMPARE(window.PictureScale(), 2);
    // Repainted on the screen with the new library, not only when next asked.
    QTRY_VERIFY(paints.PaintedAt(2));
    QVERIFY(!paints.PaintedFromAnotherScale());
    QCOMPARE(window.cmdStartRound->LibraryScale(), 2);
    QCOMPARE(window.BG->LibraryScale(), 2);
    QTRY_VERIFY(titleShows(2));
    QTRY_VERIFY(markerShows(QColor(0, 200, 0), 2));

    paints.Clear();
    MoveTo(window, plain);
    QTRY_COMPARE(window.PictureScale(), 1);
    QTRY_VERIFY(paints.PaintedAt(1));
    QVERIFY(!paints.PaintedFromAnotherScale());
    QTRY_VERIFY(titleShows(1));
    QTRY_VERIFY(markerShows(QColor(200, 0, 0), 1));
}

QTEST_MAIN(ScreenMoveTest)
#include "ScreenMoveTest.moc"
