/*
 * Checks BoardLayout's arithmetic with exact numbers: each test builds a LayoutInput, runs
 * LayoutWindow, then reads the cell, font, rectangle and position fields it filled and the
 * WindowPlacement it returned. Font measuring goes through FakeW and the window frame is a fixed 8
 * x 31, so every expected value can be worked by hand. The baseline input, 10 columns and 3 rows
 * at font 13 bold, needs an outer window of 580 x 315, which most cases build on. Several tests
 * call LayoutWindow twice on one object to show which fields a second layout leaves as they were.
 */
#include "BoardLayout.h"

#include <QtTest>

namespace {

// A font whose "W" is as wide as its point size (two more when bold) and twice as high.
QSize FakeW(int size, bool bold) {
    // Height is 2 * size - 8: size 13 bold measures 15 x 18, size 6 plain 6 x 4.
    return QSize(size + (bold ? 2 : 0), 2 * size - 8);
}

// The outer bounds are the client size plus these in every input here; NeededClient and
// SetMaximizedWindow convert with the same values.
constexpr int FrameExtraW = 8;
constexpr int FrameExtraH = 31;

// The 300 x 200 client at (100, 100) is smaller than these layouts need, so an unmaximized layout
// from this input asks for new bounds.
LayoutInput MakeInput(int n, int rows, bool limit, bool maximized = false) {
    LayoutInput in;
    in.PhraseLength = n;
    in.RowCount = rows;
    in.TimeLimitSet = limit;
    in.Maximized = maximized;
    in.FontSize = 13;
    in.FontBold = true;
    in.MeasureW = FakeW;
    in.Images.Title = QSize(400, 50);
    in.Images.PlayerPlaque = QSize(150, 40);
    in.Images.Cursor = QSize(11, 12);
    in.Images.Clock = QSize(70, 39);
    in.Images.ScoreClockWidth = 86;
    in.Images.Button = QSize(156, 28);
    in.PrimaryScreenWidth = 1920;
    in.Monitor = QRect(0, 0, 1920, 1080);
    in.WindowBounds = QRect(100, 100, 300 + FrameExtraW, 200 + FrameExtraH);
    in.ClientSize = QSize(300, 200);
    return in;
}

// Client size the layout asks for, from the outer bounds of a window that must be resized.
QSize NeededClient(BoardLayout& layout, const LayoutInput& in) {
    // An empty size means LayoutWindow kept the window as it was.
    const WindowPlacement p = layout.LayoutWindow(in);
    if (!p.SetBounds)
        return QSize();
    return p.Bounds.size() - QSize(FrameExtraW, FrameExtraH);
}

// Only the geometry changes; callers set Maximized themselves where they need it.
void SetMaximizedWindow(LayoutInput& in, QSize outer) {
    in.WindowBounds = QRect(QPoint(0, 0), outer);
    in.ClientSize = outer - QSize(FrameExtraW, FrameExtraH);
}

} // namespace

class BoardLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void Widths_data();
    void Widths();
    void ShortPhraseIsCentredInBand();
    void TimeLimitAddsOneClockRow();
    void ClocksLabelsAndButtons();
    void TimedClocksKeepPlacesWhileHidden();
    void TitleAndPlaques();
    void Frame_data();
    void Frame();
    void WindowPlacementRules_data();
    void WindowPlacementRules();
    void CursorAndCells();
    void VersionLabel();
    void ReadableColumnsKeepCellsReadable_data();
    void ReadableColumnsKeepCellsReadable();
};

// columns is the phrase length; boardWidth is columns times cellWidth, and clientWidth is the
// wider of board and 540, plus 16 on each side.
void BoardLayoutTest::Widths_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("boardWidth");
    QTest::addColumn<int>("clientWidth");

    // "W" of size 13 bold is 15 x 18: cells stay 22 x 25.
    QTest::newRow("short phrase") << 10 << false << 1920 << 22 << 25 << 13 << true << 220 << 572;
    // A single 22-wide column still gets the 540 band, so the client stays 572.
    QTest::newRow("one column") << 1 << false << 1920 << 22 << 25 << 13 << true << 22 << 572;
    // 25 * 22 = 550 exceeds 540, so the client grows to 550 + 32 = 582.
    QTest::newRow("25 columns") << 25 << false << 1920 << 22 << 25 << 13 << true << 550 << 582;
    // 86 * 22 = 1892, plus 32 is 1924: on a 1924-wide screen the board fits with no shrinking.
    QTest::newRow("fits exactly") << 86 << false << 1924 << 22 << 25 << 13 << true << 1892 << 1924;
    // Too wide: cells shrink to (1920 - 32) / 100 = 18; "W" + 2 = 17 still fits, font kept.
    QTest::newRow("too wide, font fits")
        << 100 << false << 1920 << 18 << 25 << 13 << true << 1800 << 1832;
    // (1920 - 40) / 100 = 18 when maximized.
    QTest::newRow("too wide, maximized")
        << 100 << true << 1920 << 18 << 25 << 13 << true << 1800 << 1832;
    // (1920 - 32) / 120 = 15: bold goes (W 13 + 2 = 15, not inside), size 12 gives 14.
    QTest::newRow("bold dropped, one point less")
        << 120 << false << 1920 << 15 << 25 << 12 << false << 1800 << 1832;
    // (1920 - 32) / 400 = 4: the font stops at size 6.
    QTest::newRow("font never below 6")
        << 400 << false << 1920 << 4 << 25 << 6 << false << 1600 << 1632;
}

void BoardLayoutTest::Widths() {
    QFETCH(int, columns);
    QFETCH(bool, maximized);
    QFETCH(int, screenWidth);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(int, fontSize);
    QFETCH(bool, bold);
    QFETCH(int, boardWidth);
    QFETCH(int, clientWidth);

    LayoutInput in = MakeInput(columns, 3, false, maximized);
    in.PrimaryScreenWidth = screenWidth;
    // Maximized rows fill the whole 1920 x 1080 screen, so no resize is asked for.
    if (maximized)
        SetMaximizedWindow(in, QSize(1920, 1080));
    BoardLayout layout;
    const WindowPlacement p = layout.LayoutWindow(in);
    QCOMPARE(layout.CellWidth, cellWidth);
    QCOMPARE(layout.CellHeight, cellHeight);
    QCOMPARE(layout.FontSize, fontSize);
    QCOMPARE(layout.FontBold, bold);
    QCOMPARE(layout.BoardRect.width(), boardWidth);
    // Every row here uses three rows, so the board is three cell heights tall.
    QCOMPARE(layout.BoardRect.height(), 3 * cellHeight);
    if (!maximized) {
        QVERIFY(p.SetBounds);
        QCOMPARE(p.Bounds.width() - FrameExtraW, clientWidth);
        // Unmaximized, the layout band starts 16 in and is at least 540 wide.
        QCOMPARE(layout.LayoutRect.left(), 16);
        QCOMPARE(layout.LayoutRect.width(), std::max(boardWidth, 540));
    } else {
        QVERIFY(!p.SetBounds);
    }
}

// 10 columns make a 220-wide board inside the 540-wide band from 16 to 556; centring leaves 160 on
// each side, so it starts at 16 + 160 = 176.
void BoardLayoutTest::ShortPhraseIsCentredInBand() {
    BoardLayout layout;
    layout.LayoutWindow(MakeInput(10, 3, false));
    QCOMPARE(layout.LayoutRect.left(), 16);
    // RightEdge is left plus width here: 16 + 540 = 556.
    QCOMPARE(RightEdge(layout.LayoutRect), 556);
    QCOMPARE(layout.BoardRect.left() - 16, 556 - RightEdge(layout.BoardRect));
    QCOMPARE(layout.BoardRect.left(), 176);
    QCOMPARE(layout.BoardRect.top(), 66);

    // The cell height stays as measured before any shrinking.
    LayoutInput tall = MakeInput(120, 4, false);
    tall.FontSize = 17; // W 19 x 26: cells 22 x 28 before the board must shrink
    layout.LayoutWindow(tall);
    QCOMPARE(layout.CellHeight, 28);
    QCOMPARE(layout.BoardRect.height(), 4 * 28);
}

// Same phrase and rows with and without a limit: the only difference expected is one clock row of
// 39 plus a 4-pixel gap.
void BoardLayoutTest::TimeLimitAddsOneClockRow() {
    BoardLayout untimed;
    BoardLayout timed;
    const QSize a = NeededClient(untimed, MakeInput(12, 5, false));
    const QSize b = NeededClient(timed, MakeInput(12, 5, true));
    QCOMPARE(a.width(), b.width());
    QCOMPARE(b.height() - a.height(), 39 + 4);
    for (int i = 0; i < LayoutButtonCount; ++i) {
        QCOMPARE(timed.ButtonPos[i].x(), untimed.ButtonPos[i].x());
        QCOMPARE(timed.ButtonPos[i].y() - untimed.ButtonPos[i].y(), 39 + 4);
    }
    // rows 3: board bottom 141, then marker 12, clock 39, two buttons 56, 30 and 6 spare.
    BoardLayout three;
    // 141 is the board top 66 plus 3 rows of 25; the sum 284 plus the 31 frame gives the 315 outer
    // height used elsewhere.
    QCOMPARE(NeededClient(three, MakeInput(12, 3, false)).height(), 141 + 12 + 39 + 56 + 30 + 6);
    QVERIFY(!three.TimedClocksVisible);
    QVERIFY(timed.TimedClocksVisible);
}

// Timed 10-column layout: clocks sit 43 apart vertically (39 + 4), labels 15 below their clock's
// top, and the 86-wide score and best clocks end at 470 + 86 = 556, the band's right edge.
void BoardLayoutTest::ClocksLabelsAndButtons() {
    BoardLayout l;
    l.LayoutWindow(MakeInput(10, 3, true));
    QCOMPARE(l.HintsLabelPos, QPoint(16, 178));
    QCOMPARE(l.HintsClockPos, QPoint(130, 163));
    QCOMPARE(l.TimeLabelPos, QPoint(17, 221));
    QCOMPARE(l.TimeClockPos, QPoint(130, 206));
    QCOMPARE(l.ScoreClockPos, QPoint(470, 163));
    QCOMPARE(l.ScoreLabelPos, QPoint(403, 178));
    QCOMPARE(l.BestClockPos, QPoint(470, 206));
    QCOMPARE(l.BestLabelPos, QPoint(243, 221));

    // Buttons form two rows of three, 163 apart across (156 wide plus 7) and 31 apart down (28
    // high plus 3).
    QCOMPARE(l.ButtonAt(LayoutButton::StartRound), QPoint(45, 262));
    QCOMPARE(l.ButtonAt(LayoutButton::SkipPhrase), QPoint(208, 262));
    QCOMPARE(l.ButtonAt(LayoutButton::Options), QPoint(371, 262));
    QCOMPARE(l.ButtonAt(LayoutButton::ExitRound), QPoint(45, 293));
    QCOMPARE(l.ButtonAt(LayoutButton::UseHint), QPoint(208, 293));
    QCOMPARE(l.ButtonAt(LayoutButton::Help), QPoint(371, 293));
    // The lower row ends exactly at the bottom of the layout.
    QCOMPARE(l.ButtonAt(LayoutButton::Help).y() + 28, BottomEdge(l.LayoutRect));
}

void BoardLayoutTest::TimedClocksKeepPlacesWhileHidden() {
    BoardLayout l;
    l.LayoutWindow(MakeInput(10, 3, true));
    const QPoint score = l.ScoreClockPos;
    const QPoint bestLabel = l.BestLabelPos;
    // A second layout without a limit, of another length and row count, must leave the hidden
    // clocks' positions from the timed layout untouched.
    l.LayoutWindow(MakeInput(30, 6, false));
    QVERIFY(!l.TimedClocksVisible);
    QCOMPARE(l.ScoreClockPos, score);
    QCOMPARE(l.BestLabelPos, bestLabel);
}

void BoardLayoutTest::TitleAndPlaques() {
    BoardLayout normal;
    normal.LayoutWindow(MakeInput(10, 3, false));
    // Centred on the outer width 572 + 8.
    QCOMPARE(normal.TitlePos, QPoint((580 - 400) / 2, (66 - 50) / 2));
    QCOMPARE(normal.PlayerPlaquePos, QPoint(2, 2));
    // The record plaque's right edge lands at 556 + 14 = 570, 150 to the left of which it starts.
    QCOMPARE(normal.RecordPlaquePos, QPoint(556 + 14 - 150, 2));

    LayoutInput in = MakeInput(10, 3, false, true);
    // The needed outer 580 x 315 is centred in 1280 x 800: (1280 - 580) / 2 = 350 and, with
    // integer division, (800 - 315) / 2 = 242.
    SetMaximizedWindow(in, QSize(1280, 800));
    BoardLayout max;
    max.LayoutWindow(in);
    // Needed outer 580 x 315: the layout moves by (350, 242).
    QCOMPARE(max.LayoutOffsetX, 350);
    QCOMPARE(max.LayoutOffsetY, 242);
    QCOMPARE(max.BoardRect.topLeft(), QPoint(176 + 350, 66 + 242));
    // The title rises by a third of the vertical offset: 8 + 242 - 80 = 170.
    QCOMPARE(max.TitlePos, QPoint((1280 - 400) / 2, 8 + 242 - 242 / 3));
    QCOMPARE(max.PlayerPlaquePos, QPoint(max.FrameInner.left() + 3, max.FrameInner.top() + 3));
    QCOMPARE(max.RecordPlaquePos,
             QPoint(RightEdge(max.FrameInner) - 150 - 5, max.FrameInner.top() + 3));
    QCOMPARE(max.VersionLabelPos, QPoint(max.FrameInner.left(), BottomEdge(max.FrameInner) + 2));
    // Buttons sit lower by half the vertical offset, less 6.
    QCOMPARE(max.ButtonAt(LayoutButton::StartRound).y() -
                 normal.ButtonAt(LayoutButton::StartRound).y(),
             242 + 242 / 2 - 6);
}

// Each row adds the spare size to the needed outer 580 x 315 before maximizing.
void BoardLayoutTest::Frame_data() {
    QTest::addColumn<int>("spareW"); // outer window minus needed outer size
    QTest::addColumn<int>("spareH");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QRect>("inner");

    // Needed outer 580 x 315; client is the outer size less 8 x 31.
    QTest::newRow("roomy") << 700 << 285 << true
                           << QRect(183 + 2, 74 + 2, 1272 - 366 - 4, 569 - 148 - 4);
    // Just visible: outer 580 x 327 and client 572 x 296, with margins 8 across and 6 down.
    QTest::newRow("just visible") << 0 << 12 << true << QRect(10, 8, 572 - 16 - 4, 296 - 12 - 4);
    // fx = 5, fy = 5: hidden, and a value of exactly 5 stays.
    QTest::newRow("five stays") << -12 << 8 << false << QRect(7, 7, 560 - 10 - 4, 292 - 10 - 4);
    // fx = 4 and fy = 3 drop to 0; widths keep their values.
    QTest::newRow("below five") << -16 << 0 << false << QRect(2, 2, 556 - 8 - 4, 284 - 6 - 4);
}

void BoardLayoutTest::Frame() {
    QFETCH(int, spareW);
    QFETCH(int, spareH);
    QFETCH(bool, visible);
    QFETCH(QRect, inner);
    LayoutInput in = MakeInput(10, 3, false, true);
    // Maximized at the needed size plus the spare room, so SetBounds stays false.
    SetMaximizedWindow(in, QSize(580 + spareW, 315 + spareH));
    BoardLayout l;
    const WindowPlacement p = l.LayoutWindow(in);
    QVERIFY(!p.SetBounds);
    QCOMPARE(l.FrameVisible, visible);
    QCOMPARE(l.FrameInner, inner);

    // Restoring hides the frame and leaves the inner rectangle as it was.
    l.LayoutWindow(MakeInput(10, 3, false));
    QVERIFY(!l.FrameVisible);
    QCOMPARE(l.FrameInner, inner);
}

void BoardLayoutTest::WindowPlacementRules_data() {
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QPoint>("topLeft");

    // A window moves only when it differs from 580 x 315 by more than a pixel, as the first two
    // rows show.
    const QRect mon(0, 0, 1920, 1080);
    // Needed outer size 580 x 315.
    QTest::newRow("matches") << mon << QRect(100, 100, 580, 315) << false << QPoint();
    QTest::newRow("within one pixel") << mon << QRect(100, 100, 581, 314) << false << QPoint();
    // Moved windows are centred across the monitor, (1920 - 580) / 2 = 670, and keep their top
    // unless it must change.
    QTest::newRow("wider") << mon << QRect(100, 100, 600, 315) << true << QPoint(670, 100);
    QTest::newRow("taller") << mon << QRect(100, 100, 580, 317) << true << QPoint(670, 100);
    // A top above the monitor is replaced by the centred (1080 - 315) / 2 = 382.
    QTest::newRow("above monitor") << mon << QRect(100, -20, 600, 315) << true << QPoint(670, 382);
    // Top 664 is the lowest kept; at 665 the window is centred vertically too.
    QTest::newRow("near bottom") << mon << QRect(100, 665, 600, 315) << true << QPoint(670, 382);
    QTest::newRow("clear of bottom")
        << mon << QRect(100, 664, 600, 315) << true << QPoint(670, 664);
    // On a monitor starting at 1920, x is 1920 + (1280 - 580) / 2 = 2270, and the top 50 is kept.
    QTest::newRow("second monitor")
        << QRect(1920, 0, 1280, 1024) << QRect(2000, 50, 600, 400) << true << QPoint(2270, 50);
}

void BoardLayoutTest::WindowPlacementRules() {
    QFETCH(QRect, monitor);
    QFETCH(QRect, window);
    QFETCH(bool, moves);
    QFETCH(QPoint, topLeft);
    LayoutInput in = MakeInput(10, 3, false);
    in.Monitor = monitor;
    in.WindowBounds = window;
    in.ClientSize = window.size() - QSize(FrameExtraW, FrameExtraH);
    BoardLayout l;
    const WindowPlacement p = l.LayoutWindow(in);
    QCOMPARE(p.SetBounds, moves);
    if (moves)
        QCOMPARE(p.Bounds, QRect(topLeft, QSize(580, 315)));
}

void BoardLayoutTest::CursorAndCells() {
    BoardLayout l;
    l.LayoutWindow(MakeInput(10, 3, false));
    // 3 below the board, centred under its 22-pixel column.
    QCOMPARE(l.CursorPos(1), QPoint(176 + 5, 141 + 3));
    // Column 4 lies 3 columns of 22 to the right, 176 + 66, plus the centring offset (22 - 11) / 2
    // = 5.
    QCOMPARE(l.CursorPos(4), QPoint(176 + 66 + 5, 144));
    // CellRect takes row then column, both from 1; row 3, column 10 lies 9 cells across and 2
    // down.
    QCOMPARE(l.CellRect(1, 1), QRect(176, 66, 22, 25));
    QCOMPARE(l.CellRect(3, 10), QRect(176 + 198, 66 + 50, 22, 25));

    LayoutInput wide = MakeInput(10, 3, false);
    wide.FontSize = 30; // W 32 x 52: cells 34 x 54
    l.LayoutWindow(wide);
    QCOMPARE(l.CellWidth, 34);
    // With 34-wide cells the centring offset is (34 - 11) / 2 = 11 in integer division.
    QCOMPARE(l.CursorPos(2).x(), l.BoardRect.left() + 34 + 11);
}

void BoardLayoutTest::VersionLabel() {
    // True for (true, true) and false when either argument is false; (false, false) is not
    // checked.
    QVERIFY(BoardLayout::VersionLabelVisible(true, true));
    QVERIFY(!BoardLayout::VersionLabelVisible(true, false));
    QVERIFY(!BoardLayout::VersionLabelVisible(false, true));
}

// Screen widths and window states the column bound is checked against.
void BoardLayoutTest::ReadableColumnsKeepCellsReadable_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("small screen") << 640 << false;
    QTest::newRow("common screen") << 1280 << false;
    QTest::newRow("wide screen, maximized") << 1920 << true;
}

// At the bound a phrase still gets cells the smallest font fits in; one more column would not.
void BoardLayoutTest::ReadableColumnsKeepCellsReadable() {
    QFETCH(int, screenWidth);
    QFETCH(bool, maximized);
    LayoutInput in = MakeInput(1, 3, false, maximized);
    in.PrimaryScreenWidth = screenWidth;
    if (maximized)
        SetMaximizedWindow(in, QSize(screenWidth, 1080));
    const int bound = BoardLayout::ReadableColumns(in);
    // The smallest readable cell: size 6 plain measures 6 wide, plus 2, so 8 pixels.
    const int smallest = FakeW(6, false).width() + 2;

    in.PhraseLength = bound;
    BoardLayout layout;
    layout.LayoutWindow(in);
    QVERIFY2(layout.CellWidth >= smallest, qPrintable(QString::number(layout.CellWidth)));
    // The board plus 16 pixels on each side must fit the screen.
    QVERIFY(layout.BoardRect.width() + 32 <= screenWidth);

    // The bound holds in either window state, so the tighter, maximized one decides it.
    in.PhraseLength = bound + 1;
    in.Maximized = true;
    SetMaximizedWindow(in, QSize(screenWidth, 1080));
    BoardLayout wider;
    wider.LayoutWindow(in);
    QVERIFY(wider.CellWidth < smallest);
}

QTEST_GUILESS_MAIN(BoardLayoutTest)
#include "BoardLayoutTest.moc"
