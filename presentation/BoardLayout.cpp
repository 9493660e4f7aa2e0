/*
 * Computes the main window's geometry in one pass run by LayoutWindow. MeasureCells settles the
 * font and cell size, then the board and the band under it are sized. A maximized window centres
 * that band by LayoutOffsetX/Y. Only after that do PlaceClocksAndButtons and PlaceFrame run, since
 * they read the final LayoutRect, BoardRect and offsets. CursorPos and CellRect read what the last
 * pass left.
 */
#include "BoardLayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int DefaultCellWidth = 22;
constexpr int DefaultCellHeight = 25;
constexpr int BoardLeft = 16;
constexpr int BoardTop = 66;
constexpr int BoardMargins = 32;
constexpr int MinimumBandWidth = 540;
constexpr int NarrowClientWidth = 572;
constexpr int SmallestFontSize = 6;

} // namespace

// Cells start at 22 by 25 and grow to the "W" extent plus 2; without MeasureW the extent is 0, so
// the defaults stand. clientWidth receives the board width plus BoardMargins.
void BoardLayout::MeasureCells(const LayoutInput& in, int& clientWidth) {
    FontSize = in.FontSize;
    FontBold = in.FontBold;
    CellWidth = DefaultCellWidth;
    CellHeight = DefaultCellHeight;

    const auto measure = [&in](int pointSize, bool bold) {
        return in.MeasureW ? in.MeasureW(pointSize, bold) : QSize(0, 0);
    };
    QSize w = measure(FontSize, FontBold);
    if (w.width() + 2 > CellWidth)
        CellWidth = w.width() + 2;
    if (w.height() + 2 > CellHeight)
        CellHeight = w.height() + 2;

    const int n = in.PhraseLength;
    const int m = in.Maximized ? 4 : 0;
    clientWidth = n * CellWidth + BoardMargins;

    // A phrase wider than the screen narrows the cells, then the font, but never the rows.
    if (n > 0 && in.PrimaryScreenWidth < clientWidth + 2 * m) {
        // Example: a 1920 screen, not maximized, 100 letters and a 20-wide "W". 22-pixel cells
        // need 2232, so cells become (1920 - 32) / 100 = 18. As 20 + 2 > 18, bold is dropped and
        // the font shrinks until a "W" plus 2 is narrower than 18 or the size reaches 6.
        CellWidth = (in.PrimaryScreenWidth - 2 * m - BoardMargins) / n;
        if (w.width() + 2 > CellWidth) {
            FontBold = false;
            w = measure(FontSize, FontBold);
            while (w.width() + 2 >= CellWidth && FontSize > SmallestFontSize) {
                --FontSize;
                w = measure(FontSize, FontBold);
            }
        }
        clientWidth = n * CellWidth + BoardMargins;
    }
}

// The result is never below 1, even when room is negative. Example: a 1920 screen and a "W" 8 wide
// at size 6 give (1920 - 8 - 32) / 10 = 188 columns.
int BoardLayout::ReadableColumns(const LayoutInput& in) {
    const QSize w = in.MeasureW ? in.MeasureW(SmallestFontSize, false) : QSize(0, 0);
    const int room = in.PrimaryScreenWidth - 2 * 4 - BoardMargins;
    return std::max(1, room / (w.width() + 2));
}

WindowPlacement BoardLayout::LayoutWindow(const LayoutInput& in) {
    int w = 0;
    MeasureCells(in, w);

    const int n = in.PhraseLength;
    BoardRect = QRect(BoardLeft, BoardTop, n * CellWidth, in.RowCount * CellHeight);
    LayoutRect = BoardRect;

    // Example: 10 letters of 22 pixels make a 220-wide board. The band widens to 540, the board
    // moves right by (556 - 236) / 2 = 160, and the client width becomes 572, the band plus
    // BoardMargins.
    if (LayoutRect.width() < MinimumBandWidth) {
        LayoutRect.setWidth(MinimumBandWidth);
        const int d = (RightEdge(LayoutRect) - RightEdge(BoardRect)) / 2;
        BoardRect.translate(d, 0);
        w = NarrowClientWidth;
    }

    const int clockHeight = in.Images.Clock.height();
    // The band holds the board, the column marker, one clock row, two button rows and 30 pixels,
    // plus a second clock row under a time limit. setBottom takes an inclusive edge, hence bottom
    // - 1, so BottomEdge(LayoutRect) equals bottom.
    int bottom = BottomEdge(BoardRect) + in.Images.Cursor.height() + clockHeight +
                 2 * in.Images.Button.height() + 30;
    if (in.TimeLimitSet)
        bottom += clockHeight + 4;
    LayoutRect.setBottom(bottom - 1);

    const int h = BottomEdge(LayoutRect) + 6;
    int outerW = w + (in.WindowBounds.width() - in.ClientSize.width());
    int outerH = h + (in.WindowBounds.height() - in.ClientSize.height());

    if (in.Maximized) {
        LayoutOffsetX = (in.WindowBounds.width() - outerW) / 2;
        LayoutOffsetY = (in.WindowBounds.height() - outerH) / 2;
        LayoutRect.translate(LayoutOffsetX, LayoutOffsetY);
        BoardRect.translate(LayoutOffsetX, LayoutOffsetY);
        outerW = in.WindowBounds.width();
        outerH = in.WindowBounds.height();
    } else {
        LayoutOffsetX = 0;
        LayoutOffsetY = 0;
    }

    TimedClocksVisible = in.TimeLimitSet;
    PlaceClocksAndButtons(in);
    PlaceFrame(in);

    const QSize title = in.Images.Title;
    // Unmaximized, LayoutRect.top() - BoardTop is 0 and the title centres in the 66 pixels above
    // the board. Maximized, it moves down by LayoutOffsetY less a third of it.
    TitlePos =
        QPoint((outerW - title.width()) / 2,
               (BoardTop - title.height()) / 2 + LayoutRect.top() - BoardTop - LayoutOffsetY / 3);

    const int pw = in.Images.PlayerPlaque.width();
    if (in.Maximized) {
        PlayerPlaquePos = QPoint(FrameInner.left() + 3, FrameInner.top() + 3);
        RecordPlaquePos = QPoint(RightEdge(FrameInner) - pw - 5, FrameInner.top() + 3);
        VersionLabelPos = QPoint(FrameInner.left(), BottomEdge(FrameInner) + 2);
    } else {
        PlayerPlaquePos = QPoint(LayoutRect.left() - 14, LayoutRect.top() - 64);
        RecordPlaquePos = QPoint(RightEdge(LayoutRect) + 14 - pw, BoardRect.top() - 64);
    }

    // Keep the window's top unless it is above its monitor or would run within 100 pixels of
    // the monitor's bottom; only a real size change moves the window at all.
    const QRect& mon = in.Monitor;
    int top = in.WindowBounds.top();
    if (top < mon.top() || top + outerH + 100 >= mon.top() + mon.height())
        top = mon.top() + (mon.height() - outerH) / 2;

    WindowPlacement placement;
    // A size off by at most 1 pixel in each dimension counts as unchanged. A window that is moved
    // is centred across the monitor, and a maximized window is never moved.
    if (!in.Maximized && (in.PlaceAnew || std::abs(in.WindowBounds.width() - outerW) > 1 ||
                          std::abs(in.WindowBounds.height() - outerH) > 1)) {
        placement.SetBounds = true;
        placement.Bounds = QRect(mon.left() + (mon.width() - outerW) / 2, top, outerW, outerH);
    }
    return placement;
}

void BoardLayout::PlaceClocksAndButtons(const LayoutInput& in) {
    const int clockHeight = in.Images.Clock.height();
    HintsLabelPos =
        QPoint(LayoutRect.left(), BottomEdge(BoardRect) + in.Images.Cursor.height() + 25);
    HintsClockPos = QPoint(HintsLabelPos.x() + 114, HintsLabelPos.y() - 15);

    if (in.TimeLimitSet) {
        TimeLabelPos = QPoint(HintsLabelPos.x() + 1, HintsLabelPos.y() + clockHeight + 4);
        TimeClockPos = QPoint(TimeLabelPos.x() + 113, TimeLabelPos.y() - 15);
        ScoreClockPos =
            QPoint(RightEdge(LayoutRect) - in.Images.ScoreClockWidth, HintsClockPos.y());
        ScoreLabelPos = QPoint(ScoreClockPos.x() - 67, HintsLabelPos.y());
        BestClockPos = QPoint(ScoreClockPos.x(), TimeClockPos.y());
        BestLabelPos = QPoint(BestClockPos.x() - 227, TimeLabelPos.y());
    }

    const int bw = in.Images.Button.width();
    const int bh = in.Images.Button.height();
    // Three button columns with 7-pixel gaps are centred in the band: a 540 band with 156-wide
    // buttons gives x0 = left + (540 - 482) / 2 = left + 29.
    const int x0 = LayoutRect.left() + (LayoutRect.width() - 3 * bw - 14) / 2;
    int y0 = HintsClockPos.y() + clockHeight + 17;
    if (in.Maximized)
        y0 += LayoutOffsetY / 2 - 6;
    if (in.TimeLimitSet)
        y0 += clockHeight + 4;
    const int x1 = x0 + bw + 7;
    const int x2 = x0 + 2 * bw + 14;
    const int y1 = y0 + bh + 3;
    ButtonPos[static_cast<int>(LayoutButton::StartRound)] = QPoint(x0, y0);
    ButtonPos[static_cast<int>(LayoutButton::SkipPhrase)] = QPoint(x1, y0);
    ButtonPos[static_cast<int>(LayoutButton::Options)] = QPoint(x2, y0);
    ButtonPos[static_cast<int>(LayoutButton::ExitRound)] = QPoint(x0, y1);
    ButtonPos[static_cast<int>(LayoutButton::UseHint)] = QPoint(x1, y1);
    ButtonPos[static_cast<int>(LayoutButton::Help)] = QPoint(x2, y1);
}

// The insets are (offset + 16) / 2 across and (offset + 6) / 2 down, and the frame shows only when
// both exceed 5. Example: offsets of 0 give 8 and 3, so the frame is hidden, the top inset drops
// to 0 and FrameInner starts at (10, 2).
void BoardLayout::PlaceFrame(const LayoutInput& in) {
    if (!in.Maximized) {
        FrameVisible = false;
        return;
    }
    int fx = (LayoutOffsetX + 16) / 2;
    int fy = (LayoutOffsetY + 6) / 2;
    const int fw = in.ClientSize.width() - 2 * fx;
    const int fh = in.ClientSize.height() - 2 * fy;
    FrameBounds = QRect(fx, fy, fw, fh);
    FrameVisible = fx > 5 && fy > 5;
    if (!FrameVisible) {
        if (fx < 5)
            fx = 0;
        if (fy < 5)
            fy = 0;
    }
    FrameInner = QRect(fx + 2, fy + 2, fw - 4, fh - 4);
}

// Centres an 11-wide marker (the default Cursor width) in the column, 3 pixels below the board;
// column 0 would land one cell left of the board.
QPoint BoardLayout::CursorPos(int currentColumn) const {
    return QPoint(BoardRect.left() + (currentColumn - 1) * CellWidth + (CellWidth - 11) / 2,
                  BottomEdge(BoardRect) + 3);
}

QRect BoardLayout::CellRect(int row, int column) const {
    return QRect(BoardRect.left() + (column - 1) * CellWidth,
                 BoardRect.top() + (row - 1) * CellHeight, CellWidth, CellHeight);
}
