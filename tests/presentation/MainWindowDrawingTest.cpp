// What the main window shows, read back from its pixels: cell colours, clock digits, button
// frames, labels over the tiles, plaque text, the column marker, and where the window's layout
// puts things on a real widget tree.
#include "FormVexlet.h"
#include "KelButton.h"
#include "RV8Tile.h"
#include "WindowFixture.h"
#include "platform/Prompts.h"
#include "platform/RandomSource.h"
#include "platform/ScreenDepth.h"
#include "platform/TickClock.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace windowfixture;

namespace {

// The colour a cell must have, worked out from the puzzle as the player sees it.
QColor ExpectedCellColour(const TFormVexlet& window, int row, int column) {
    // Rows and columns count from 1, while the strings index from 0.
    const Puzzle& game = window.Game();
    const char letter = game.Row(row).at(column - 1);
    const char wanted = game.Phrase().at(column - 1);
    const bool answerRow = row == game.AnswerRow();
    const char answer = game.Row(game.AnswerRow()).at(column - 1);
    // Yellow is shown only when the start button is enabled and the letter is right, and outside
    // the answer row only if the answer row's letter in that column is wrong.
    if (window.cmdStartRound->Enabled() && letter == wanted && (answerRow || answer != wanted))
        return QColor(255, 255, 0);
    // Otherwise rows other than the answer row are aqua.
    if (!answerRow)
        return QColor(0, 255, 255);
    // In the answer row, a column marked '*' is yellow and any other is white.
    if (game.ColumnMarks().at(column - 1) == '*')
        return QColor(255, 255, 0);
    return QColor(255, 255, 255);
}

int LetterKey(char letter) {
    // Upper-cases the letter first, so 'c' gives Qt::Key_A + 2, Qt::Key_C.
    return Qt::Key_A + (QChar::fromLatin1(letter).toUpper().toLatin1() - 'A');
}

// Records the rectangles the background is asked to paint.
class PaintSpy : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Regions add up over every paint event until the test clears them.
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // Returning false lets the background still paint.
        return false;
    }
};

const QByteArray TimedIni = "[Vexlet]\r\nLevel=0\r\nTime Limit=1\r\nScores=1234\r\n"
                            "Champion01=CD\r\nCurrentPlayer=AB\r\n";

} // namespace

class MainWindowDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void PicturesFillTheirSlotsAtScaleFactors_data();
    void PicturesFillTheirSlotsAtScaleFactors();
    void CellColours_data();
    void CellColours();
    void ChangedCellRepaintsOnlyItsRectangle();
    void ClockDigits();
    void ButtonFrames();
    void LabelsBlendWithTiles_data();
    void LabelsBlendWithTiles();
    void PlaqueText();
    void ClientSizes_data();
    void ClientSizes();
    void TimeLimitAddsOneClockRow();
    void MaximizedFrameAndRestore();
    void VersionLabelWithCapsLock();
    void ColumnMarker();
    void GridLinesUnbrokenAtScaleFactors_data();
    void GridLinesUnbrokenAtScaleFactors();
};

void MainWindowDrawingTest::CellColours_data() {
    QTest::addColumn<QString>("stage");
    QTest::newRow("start prompt") << QStringLiteral("prompt");
    QTest::newRow("during a round") << QStringLiteral("round");
    QTest::newRow("after a round") << QStringLiteral("after");
}

void MainWindowDrawingTest::CellColours() {
    QFETCH(QString, stage);
    Game game("[Vexlet]\r\nLevel=3\r\n", "A stitch in time saves nine\r\nLook before you leap\r\n");
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    // The prompt stage is judged straight after showing, with no round started.
    if (stage != u"prompt") {
        window.StartButtonClick();
        // Put the right letter into the answer row of the first column.
        window.FormKeyDown(LetterKey(window.Game().Phrase().at(0)), Qt::NoModifier);
    }
    if (stage == u"after")
        window.FormKeyDown(Qt::Key_Escape, Qt::NoModifier);
    QCOMPARE(window.RoundInProgress(), stage == u"round");

    const QImage shot = Shot(window);
    const BoardLayout& layout = window.Layout();
    const Puzzle& puzzle = window.Game();
    int yellowOutsideAnswerRow = 0;
    for (int c = 1; c <= puzzle.ColumnCount(); ++c)
        for (int r = 1; r <= puzzle.RowCount(); ++r) {
            const QRect cell = layout.CellRect(r, c);
            const QColor expected = ExpectedCellColour(window, r, c);
            const QString where = QStringLiteral("row %1 column %2").arg(r).arg(c);
            // The point 2 pixels in lies clear of the black outline, whose corners are checked
            // next.
            QVERIFY2(shot.pixelColor(cell.topLeft() + QPoint(2, 2)) == expected, qPrintable(where));
            QVERIFY2(shot.pixelColor(cell.topLeft()) == QColor(0, 0, 0), qPrintable(where));
            QVERIFY2(shot.pixelColor(cell.bottomRight()) == QColor(0, 0, 0), qPrintable(where));
            if (r != puzzle.AnswerRow() && expected == QColor(255, 255, 0))
                ++yellowOutsideAnswerRow;
        }
    const int answer = puzzle.AnswerRow();
    if (stage == u"round") {
        // The placed letter is not settled yet: plain white; the other rows stay aqua.
        QCOMPARE(shot.pixelColor(layout.CellRect(answer, 1).topLeft() + QPoint(2, 2)),
                 QColor(255, 255, 255));
        QCOMPARE(yellowOutsideAnswerRow, 0);
    }
    if (stage == u"after") {
        // The right letter in the answer row lights there alone; wrong columns show where the
        // right letter was.
        QCOMPARE(shot.pixelColor(layout.CellRect(answer, 1).topLeft() + QPoint(2, 2)),
                 QColor(255, 255, 0));
        for (int r = 1; r <= puzzle.RowCount(); ++r)
            if (r != answer)
                QCOMPARE(shot.pixelColor(layout.CellRect(r, 1).topLeft() + QPoint(2, 2)),
                         QColor(0, 255, 255));
        QVERIFY(yellowOutsideAnswerRow > 0);
    }
}

void MainWindowDrawingTest::ChangedCellRepaintsOnlyItsRectangle() {
    Game game("[Vexlet]\r\n");
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    // Lets the paints from showing finish before the spy counts anything.
    QTest::qWait(20);
    PaintSpy spy;
    window.BG->installEventFilter(&spy);
    const QRect board = window.Layout().BoardRect;

    // The repaint arrives later, so QTRY waits for the event, and the region must be just the
    // cell's rectangle.
    window.PaintCell(board, 2, 3);
    QTRY_VERIFY(spy.paints > 0);
    QCOMPARE(spy.painted, QRegion(window.Layout().CellRect(2, 3)));

    // A rectangle that misses the cell asks for nothing.
    spy.painted = QRegion();
    spy.paints = 0;
    // The rectangle of cell (1, 1) does not meet cell (2, 3), so no paint is asked for.
    window.PaintCell(window.Layout().CellRect(1, 1), 2, 3);
    QTest::qWait(20);
    QCOMPARE(spy.paints, 0);
    window.BG->removeEventFilter(&spy);
}

void MainWindowDrawingTest::ClockDigits() {
    Game game(TimedIni);
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const QImage shot = Shot(window);
    const BoardLayout& layout = window.Layout();

    // A clock's position, the x offset of one digit inside it, and the palette index of that
    // digit's picture.
    struct Digit {
        QPoint Clock;
        int X;
        int Index;
    };
    const QList<Digit> digits = {
        // 120 seconds: 2:00
        {layout.TimeClockPos, 9, TimeDigits + 2},
        {layout.TimeClockPos, 27, TimeDigits + 10},
        {layout.TimeClockPos, 33, TimeDigits + 0},
        {layout.TimeClockPos, 50, TimeDigits + 0},
        // nine hints on the easy level
        {layout.HintsClockPos, 10, BlueDigits + 9},
        // score 0, centred
        {layout.ScoreClockPos, 35, BlueDigits + 0},
        // record 1234
        {layout.BestClockPos, 10, BlueDigits + 1},
        {layout.BestClockPos, 27, BlueDigits + 2},
        {layout.BestClockPos, 44, BlueDigits + 3},
        {layout.BestClockPos, 61, BlueDigits + 4},
    };
    for (const Digit& d : digits) {
        // Row 8 and the row 22 below lie inside the digit.
        const QPoint at = d.Clock + QPoint(d.X, 8);
        const QString where =
            QStringLiteral("clock at (%1,%2), x %3").arg(d.Clock.x()).arg(d.Clock.y()).arg(d.X);
        QVERIFY2(shot.pixelColor(at) == Shown(d.Index), qPrintable(where));
        QVERIFY2(shot.pixelColor(at + QPoint(0, 22)) == Shown(d.Index), qPrintable(where));
        // The pixels just left of and just above the digit show the clock face, so the digit
        // starts at exactly X and row 8.
        QVERIFY2(shot.pixelColor(at - QPoint(1, 0)) == Shown(ClockFace), qPrintable(where));
        QVERIFY2(shot.pixelColor(at - QPoint(0, 1)) == Shown(ClockFace), qPrintable(where));
    }
}

void MainWindowDrawingTest::ButtonFrames() {
    Game game("[Vexlet]\r\n");
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    // A fresh shot on every call, so the colour follows the button's current state.
    auto colourOf = [&](TKelButton* button) {
        return Shot(window).pixelColor(button->geometry().center());
    };
    QCOMPARE(colourOf(window.cmdStartRound), Shown(ButtonInk));         // up
    QCOMPARE(colourOf(window.cmdSkipPhrase), Shown(ButtonInk + 3 + 2)); // disabled
    QCOMPARE(colourOf(window.cmdHelp), Shown(ButtonInk + 15));

    QTest::mousePress(window.cmdStartRound, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(colourOf(window.cmdStartRound), Shown(ButtonInk + 1)); // pressed
    // Let go outside: back up, and no round starts.
    QTest::mouseRelease(window.cmdStartRound, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 10));
    QCOMPARE(colourOf(window.cmdStartRound), Shown(ButtonInk));
    QVERIFY(!window.RoundInProgress());
}

void MainWindowDrawingTest::LabelsBlendWithTiles_data() {
    QTest::addColumn<bool>("maximized");
    QTest::newRow("normal") << false;
    QTest::newRow("maximized") << true;
}

void MainWindowDrawingTest::LabelsBlendWithTiles() {
    QFETCH(bool, maximized);
    Game game(TimedIni);
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    // The first shot composes the labels for the normal layout, so the maximized row checks that
    // they are composed again for the new layout.
    Shot(window); // labels composed for the normal layout
    if (maximized) {
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        // Maximizing is asynchronous, so the test waits until the layout has moved down.
        QTRY_VERIFY(window.Layout().LayoutOffsetY > 0);
    }
    const QImage shot = Shot(window);
    const BoardLayout& layout = window.Layout();
    const QPoint positions[] = {layout.TimeLabelPos, layout.HintsLabelPos, layout.ScoreLabelPos,
                                layout.BestLabelPos};
    for (int i = 0; i < 4; ++i) {
        const LabelPicture& label = Labels[i];
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < label.Width; ++x) {
                const QPoint at = positions[i] + QPoint(x, y);
                // The left half of each label is its ink and the right half is the tile under that
                // window position, so a label must follow the tiles wherever it lands.
                const int index = x < label.Width / 2 ? label.Ink : TileIndexAt(at.x(), at.y());
                if (shot.pixelColor(at) != Shown(index))
                    QFAIL(qPrintable(QStringLiteral("%1 at (%2,%3)")
                                         .arg(QLatin1String(label.Name))
                                         .arg(x)
                                         .arg(y)));
            }
    }
}

void MainWindowDrawingTest::PlaqueText() {
    for (const bool timed : {true, false}) {
        Game game(timed ? TimedIni : QByteArray("[Vexlet]\r\nCurrentPlayer=AB\r\n"));
        TFormVexlet window(game.Services());
        QVERIFY(Show(window));
        const QImage shot = Shot(window);
        const BoardLayout& layout = window.Layout();
        // The text's glyph boxes fill a run of the row 10 pixels below the plaque's top.
        auto run = [&](QPoint plaque) {
            QList<int> xs;
            for (int x = 0; x < 150; ++x)
                if (shot.pixelColor(plaque + QPoint(x, 13)) == Shown(GlyphInk))
                    xs.append(x);
            // Gives the first x and one past the last x, or (-1, -1) when no glyph pixel is found.
            return xs.isEmpty() ? QPoint(-1, -1) : QPoint(xs.first(), xs.last() + 1);
        };
        // "AB": 15 + 11 = 26 pixels, centred in the 76-pixel field from 68.
        QCOMPARE(run(layout.PlayerPlaquePos), QPoint(93, 119));
        QCOMPARE(shot.pixelColor(layout.PlayerPlaquePos + QPoint(2, 2)), Shown(PlayerPlaqueInk));
        if (timed) {
            // "CD?": 14 + 16 + 9 = 39 pixels, measured with the other sheet, drawn with this one.
            QCOMPARE(run(layout.RecordPlaquePos), QPoint(86, 125));
            QCOMPARE(shot.pixelColor(layout.RecordPlaquePos + QPoint(2, 2)),
                     Shown(RecordPlaqueInk));
        } else {
            // No time limit, no record plaque.
            const QPoint corner = layout.RecordPlaquePos + QPoint(2, 2);
            // The record plaque's place shows the tile behind it.
            QCOMPARE(shot.pixelColor(corner), Shown(TileIndexAt(corner.x(), corner.y())));
        }
    }
}

void MainWindowDrawingTest::ClientSizes_data() {
    QTest::addColumn<QByteArray>("phrase");
    // A width of 0 is worked out in the test from the screen's width.
    QTest::addColumn<int>("cellWidth"); // 0: as wide as the screen allows
    QTest::addColumn<int>("clientWidth");
    QTest::newRow("short phrase") << QByteArray("Look before you leap") << 22 << 572;
    // 25 × 22 + 32 = 582.
    QTest::newRow("25 columns") << QByteArray("abcdefghijklmnopqrstuvwxy") << 22 << 582;
    // Wider than the 800-pixel offscreen screen, still readable (longer phrases are passed over).
    QTest::newRow("wider than the screen") << QByteArray(40, 'w') << 0 << 0;
}

void MainWindowDrawingTest::ClientSizes() {
    QFETCH(QByteArray, phrase);
    QFETCH(int, cellWidth);
    QFETCH(int, clientWidth);
    // A small font keeps the cells at their smallest size.
    Game game("[Vexlet]\r\nFont Name=DejaVu Sans\r\nFont Size=8\r\nFont Bold=False\r\n",
              phrase + "\r\n");
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    window.StartButtonClick();
    QCOMPARE(window.Game().Phrase(), phrase);
    const int n = int(phrase.size());
    if (cellWidth == 0) {
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        // 22-pixel cells must not fit, or the row tests nothing. On an 800-pixel screen, 40
        // columns give (800 - 32) / 40 = 19 per cell and a client 40 × 19 + 32 = 792 wide.
        QVERIFY(n * 22 + 32 > screenWidth);
        cellWidth = (screenWidth - 32) / n;
        clientWidth = n * cellWidth + 32;
    }
    const BoardLayout& layout = window.Layout();
    QCOMPARE(layout.CellWidth, cellWidth);
    QCOMPARE(window.width(), clientWidth);
    QCOMPARE(window.height(), BottomEdge(layout.LayoutRect) + 6);
    // The board sits in the middle of the band it needs, the first column 16 pixels in at least.
    QCOMPARE(layout.BoardRect.width(), n * cellWidth);
    // The board's left edge plus its right edge equals the client width, so the space is the same
    // on both sides.
    QCOMPARE(layout.BoardRect.left() + RightEdge(layout.BoardRect), clientWidth);
    QVERIFY(QRect(QPoint(0, 0), window.size()).contains(window.cmdHelp->geometry()));
}

void MainWindowDrawingTest::TimeLimitAddsOneClockRow() {
    QSize sizes[2];
    QPoint starts[2];
    QPoint helps[2];
    for (int limit = 0; limit < 2; ++limit) {
        Game game("[Vexlet]\r\nTime Limit=" + QByteArray::number(limit) + "\r\n");
        TFormVexlet window(game.Services());
        QVERIFY(Show(window));
        sizes[limit] = window.size();
        starts[limit] = window.cmdStartRound->pos();
        helps[limit] = window.cmdHelp->pos();
    }
    const int clockRow = 39 + 4;
    // The window grows by exactly one clock row, and the buttons below move down by the same
    // amount.
    QCOMPARE(sizes[1], sizes[0] + QSize(0, clockRow));
    QCOMPARE(starts[1], starts[0] + QPoint(0, clockRow));
    QCOMPARE(helps[1], helps[0] + QPoint(0, clockRow));
}

void MainWindowDrawingTest::MaximizedFrameAndRestore() {
    Game game(TimedIni);
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    const QSize normal = window.size();
    QVERIFY(window.Frame->isHidden());

    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QTRY_VERIFY(window.size() != normal);
    const BoardLayout& layout = window.Layout();
    // The frame is inset by half of each layout offset plus its margin, and must stay more than 5
    // pixels from the window's edges.
    const int fx = (layout.LayoutOffsetX + 16) / 2;
    const int fy = (layout.LayoutOffsetY + 6) / 2;
    QVERIFY(fx > 5 && fy > 5);
    QVERIFY(window.Frame->isVisible());
    QCOMPARE(window.Frame->geometry(),
             QRect(fx, fy, window.width() - 2 * fx, window.height() - 2 * fy));
    QVERIFY(!window.Frame->isEnabled());
    QCOMPARE(window.lblVersion->pos(), QPoint(fx + 2, window.height() - fy));
    // The plaques sit in the frame's top corners.
    const QImage shot = Shot(window);
    QCOMPARE(layout.PlayerPlaquePos, QPoint(fx + 5, fy + 5));
    QCOMPARE(shot.pixelColor(layout.PlayerPlaquePos), Shown(PlayerPlaqueInk));
    // The record plaque is 150 wide and ends 5 pixels inside the frame's right side.
    QCOMPARE(layout.RecordPlaquePos, QPoint(window.width() - fx - 2 - 150 - 5, fy + 5));
    QCOMPARE(shot.pixelColor(layout.RecordPlaquePos), Shown(RecordPlaqueInk));
    // No Caps Lock: the version label stays hidden even when maximized.
    QVERIFY(window.lblVersion->isHidden());

    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), normal);
    QVERIFY(window.Frame->isHidden());
    QCOMPARE(window.Layout().LayoutOffsetX, 0);
    // Back in the normal layout, the player plaque sits 14 left of and 64 above the layout
    // rectangle.
    QCOMPARE(window.Layout().PlayerPlaquePos,
             QPoint(window.Layout().LayoutRect.left() - 14, window.Layout().LayoutRect.top() - 64));
}

void MainWindowDrawingTest::VersionLabelWithCapsLock() {
    // The label is measured only when it first shows: it must then hold its whole text.
    Game game(TimedIni);
    GameServices services = game.Services();
    bool capsLock = true;
    // The lambda captures capsLock by reference, so the test can turn the key off later.
    services.CapsLockOn = [&capsLock] { return capsLock; };
    TFormVexlet window(services);
    QVERIFY(Show(window));
    QVERIFY(window.lblVersion->isHidden());

    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QTRY_VERIFY(window.lblVersion->isVisible());
    // The label's size is set when it first appears and must equal its size hint then.
    QCOMPARE(window.lblVersion->size(), window.lblVersion->sizeHint());
    QVERIFY(window.lblVersion->width() >=
            window.lblVersion->fontMetrics().horizontalAdvance(TFormVexlet::VersionText));

    capsLock = false;
    // A key event makes the window read the Caps Lock state again.
    QTest::keyClick(&window, Qt::Key_Shift);
    QTRY_VERIFY(window.lblVersion->isHidden());
}

void MainWindowDrawingTest::ColumnMarker() {
    Game game("[Vexlet]\r\n", "Look before you leap\r\n");
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    window.StartButtonClick();
    const BoardLayout& layout = window.Layout();
    for (int step = 0; step < 2; ++step) {
        const int column = window.Game().CurrentColumn();
        // The 11-pixel marker is centred under the current column, 3 pixels below the board;
        // 22-pixel cells put it (22 - 11) / 2 = 5 in.
        const QPoint expected(layout.BoardRect.left() + (column - 1) * layout.CellWidth +
                                  (layout.CellWidth - 11) / 2,
                              BottomEdge(layout.BoardRect) + 3);
        QCOMPARE(window.imgCursor->pos(), expected);
        const QImage shot = Shot(window);
        // x 5 is the middle of the 11 columns.
        QCOMPARE(shot.pixelColor(expected + QPoint(5, 0)), QColor(255, 255, 255)); // apex
        QCOMPARE(shot.pixelColor(expected), QColor(255, 235, 217));
        QCOMPARE(shot.pixelColor(expected + QPoint(10, 11)), QColor(13, 13, 13));
        window.FormKeyDown(Qt::Key_Right, Qt::NoModifier);
        QVERIFY(window.Game().CurrentColumn() != column);
    }
}

void MainWindowDrawingTest::GridLinesUnbrokenAtScaleFactors_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

void MainWindowDrawingTest::GridLinesUnbrokenAtScaleFactors() {
    // The window's own paint at a scale factor: every device pixel that lies within a cell's
    // edge pixels is outline black, so the grid has no gap anywhere, joints included.
    QFETCH(qreal, ratio);
    Game game(TimedIni);
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    window.StartButtonClick();
    QImage shot(qCeil(window.width() * ratio), qCeil(window.height() * ratio),
                QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    // Only the background widget is rendered, the grid being its own paint.
    window.BG->render(&shot);

    const BoardLayout& layout = window.Layout();
    const Puzzle& puzzle = window.Game();
    // True when the device pixel's centre lies strictly inside the logical pixel. At 1.5, logical
    // 2 takes device 3, whose centre 3.5 / 1.5 = 2.33 lies inside, but not device 4, whose centre
    // 4.5 / 1.5 = 3 sits on the boundary.
    auto inside = [ratio](int device, int logical) {
        const qreal centre = (device + 0.5) / ratio;
        return centre > logical && centre < logical + 1;
    };
    for (int r = 1; r <= puzzle.RowCount(); ++r)
        for (int c = 1; c <= puzzle.ColumnCount(); ++c) {
            const QRect cell = layout.CellRect(r, c);
            // Covers every device pixel that touches the cell, even partly.
            const QRect device(
                QPoint(qFloor(cell.left() * ratio), qFloor(cell.top() * ratio)),
                QPoint(qCeil((cell.right() + 1) * ratio), qCeil((cell.bottom() + 1) * ratio)));
            for (int y = device.top(); y <= device.bottom(); ++y)
                for (int x = device.left(); x <= device.right(); ++x) {
                    const bool edge = inside(x, cell.left()) || inside(x, cell.right()) ||
                                      inside(y, cell.top()) || inside(y, cell.bottom());
                    // Only pixels whose centres lie inside the cell count, so a neighbour's paint
                    // at a shared boundary does not fail this cell.
                    const bool inCell =
                        (x + 0.5) / ratio > cell.left() && (x + 0.5) / ratio < cell.right() + 1 &&
                        (y + 0.5) / ratio > cell.top() && (y + 0.5) / ratio < cell.bottom() + 1;
                    if (inCell && edge && shot.pixelColor(x, y) != QColor(Qt::black))
                        QFAIL(qPrintable(QStringLiteral("row %1 column %2, device (%3,%4)")
                                             .arg(r)
                                             .arg(c)
                                             .arg(x)
                                             .arg(y)));
                }
        }
}

void MainWindowDrawingTest::PicturesFillTheirSlotsAtScaleFactors_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

void MainWindowDrawingTest::PicturesFillTheirSlotsAtScaleFactors() {
    // Every picture covers exactly the device pixels its logical place rounds to: no gap round
    // it, nothing spilled, and a button's picture is its click area (the widget's rectangle).
    QFETCH(qreal, ratio);
    Game game(TimedIni);
    TFormVexlet window(game.Services());
    QVERIFY(Show(window));
    QImage shot(qCeil(window.width() * ratio), qCeil(window.height() * ratio),
                QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::black);
    window.render(&shot);
    // From here on the shot is read in device pixels.
    shot.setDevicePixelRatio(1);

    // At 1.25, logical 3 gives 3.75, which rounds to device 4.
    auto edge = [ratio](int logical) { return int(std::lround(logical * ratio)); };
    auto filled = [&](const QRect& logical) {
        return QRect(QPoint(edge(logical.left()), edge(logical.top())),
                     QPoint(edge(logical.left() + logical.width()) - 1,
                            edge(logical.top() + logical.height()) - 1));
    };
    auto check = [&](const QString& what, const QRect& logical, const QColor& ink) {
        const QRect box = filled(logical);
        // A one-pixel ring round the box is checked too, to catch gaps and spills, skipping pixels
        // outside the image.
        for (int y = box.top() - 1; y <= box.bottom() + 1; ++y)
            for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                if ((shot.pixelColor(x, y) == ink) != box.contains(x, y))
                    QFAIL(
                        qPrintable(QStringLiteral("%1 at device (%2,%3)").arg(what).arg(x).arg(y)));
            }
    };
    const BoardLayout& layout = window.Layout();
    check(QStringLiteral("title"), QRect(layout.TitlePos, QSize(300, 50)), Shown(TitleInk));
    for (TKelButton* button : {window.cmdStartRound, window.cmdSkipPhrase, window.cmdOptions,
                               window.cmdExitRound, window.cmdUseHint, window.cmdHelp}) {
        QCOMPARE(button->size(), QSize(156, 28));
        // A button's ink is taken from the centre of its own device box, since each button's
        // colour depends on its state.
        const QPoint centre = filled(button->geometry()).center();
        check(button->objectName(), button->geometry(), shot.pixelColor(centre));
    }
}

QTEST_MAIN(MainWindowDrawingTest)
#include "MainWindowDrawingTest.moc"
