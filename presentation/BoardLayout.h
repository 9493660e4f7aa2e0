#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>

// Where everything of the main window stands. The window feeds in what it knows (phrase length,
// rows, font, image sizes, screen and monitor, its own frame) and applies the result to its
// widgets; nothing here touches a widget, so every rule can be checked headless.
//
// Rectangles are QRects built from left, top, width and height. Their exclusive right and bottom
// edges are RightEdge()/BottomEdge() below (QRect::right() is inclusive).

inline int RightEdge(const QRect& r) {
    return r.x() + r.width();
}
inline int BottomEdge(const QRect& r) {
    return r.y() + r.height();
}

// The extent of "W" in the board font at the given point size and boldness.
using MeasureLetterW = std::function<QSize(int pointSize, bool bold)>;

// Sizes of the pictures the layout places around the board.
struct LayoutImageSizes {
    QSize Title;              // "title"
    QSize PlayerPlaque;       // "plaque1"; its width serves both plaques
    QSize Cursor{11, 12};     // the column marker
    QSize Clock;              // "clock": every clock's height, and the time clock's width
    int ScoreClockWidth = 86; // kind 2 clocks
    QSize Button{156, 28};    // each of the six buttons (all the same size)
};

struct LayoutInput {
    int PhraseLength = 0;
    int RowCount = 3;
    bool TimeLimitSet = false;
    bool Maximized = false;

    int FontSize = 13;
    bool FontBold = true;
    MeasureLetterW MeasureW;

    LayoutImageSizes Images;

    int PrimaryScreenWidth = 1920;
    QRect Monitor{0, 0, 1920, 1080}; // the monitor nearest to the window's top-left corner
    QRect WindowBounds;              // the window's current outer rectangle
    QSize ClientSize;                // the window's current client size
    // Place the window by the rules even when its size already matches: once the window
    // manager's border is known, the first placement, made without it, is set right.
    bool PlaceAnew = false;
};

// What the window must do with itself at the end of a layout.
struct WindowPlacement {
    bool SetBounds = false; // false: keep the window where it is and repaint it
    QRect Bounds;           // new outer rectangle when SetBounds
};

enum class LayoutButton { StartRound, SkipPhrase, Options, ExitRound, UseHint, Help };
inline constexpr int LayoutButtonCount = 6;

class BoardLayout {
public:
    // The full layout pass. Values that a pass leaves alone (the right-hand clocks while no time
    // limit is set, the frame's inner rectangle and the version label while not maximized) keep
    // what the previous pass gave them.
    WindowPlacement LayoutWindow(const LayoutInput& in);

    // Top-left of the column marker under the given column (counted from 1).
    QPoint CursorPos(int currentColumn) const;

    // Cell of column and row, both counted from 1.
    QRect CellRect(int row, int column) const;

    // The most columns a phrase may have and still be readable on this screen: cells at least
    // as wide as the layout's fit rule wants for a "W" at the smallest font it shrinks to,
    // across the primary screen's width, maximized margins included. Uses PrimaryScreenWidth
    // and MeasureW of in.
    static int ReadableColumns(const LayoutInput& in);

    // Whether the version label should flip its visibility.
    static bool VersionLabelVisible(bool maximized, bool capsLockOn) {
        return maximized && capsLockOn;
    }

    // Window font in effect after the last layout (a very wide phrase can shrink it).
    int FontSize = 13;
    bool FontBold = true;

    int CellWidth = 22;
    int CellHeight = 25;
    QRect BoardRect;
    QRect LayoutRect;
    int LayoutOffsetX = 0;
    int LayoutOffsetY = 0;

    QPoint TitlePos;
    QPoint PlayerPlaquePos;
    QPoint RecordPlaquePos;
    QPoint HintsLabelPos;
    QPoint TimeLabelPos;
    QPoint ScoreLabelPos;
    QPoint BestLabelPos;

    QPoint HintsClockPos;
    QPoint TimeClockPos;
    QPoint ScoreClockPos;
    QPoint BestClockPos;
    bool TimedClocksVisible = false; // time, score and best; the hints clock is always shown

    std::array<QPoint, LayoutButtonCount> ButtonPos{};
    QPoint ButtonAt(LayoutButton b) const { return ButtonPos[static_cast<int>(b)]; }

    QRect FrameBounds;
    bool FrameVisible = false;
    QRect FrameInner;
    QPoint VersionLabelPos;

private:
    void MeasureCells(const LayoutInput& in, int& clientWidth);
    void PlaceClocksAndButtons(const LayoutInput& in);
    void PlaceFrame(const LayoutInput& in);
};
