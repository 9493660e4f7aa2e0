#include "BooksManagerLayout.h"

namespace {

// The design: group box 210 wide; Rename and Delete 83 wide with centres at 55 and 156.
constexpr int DesignFrameWidth = 210;
// The frame's margins beside the buttons, and the least gap between Rename and Delete.
constexpr int FrameMargin = 12;
constexpr int ButtonGap = 6;

// A centre at the same share of the new width, rounded to the nearest pixel.
int ProportionalLeft(int designCentre, int frameWidth, int buttonWidth) {
    return (designCentre * frameWidth + DesignFrameWidth / 2) / DesignFrameWidth - buttonWidth / 2;
}

bool ButtonsFit(int frameWidth, const BooksManagerLayout::Widths& widths) {
    const int renameLeft = ProportionalLeft(55, frameWidth, widths.cmdRename);
    const int deleteLeft = ProportionalLeft(156, frameWidth, widths.cmdDelete);
    return 14 + widths.cmdAdd <= frameWidth - FrameMargin && renameLeft >= FrameMargin &&
           renameLeft + widths.cmdRename + ButtonGap <= deleteLeft &&
           deleteLeft + widths.cmdDelete <= frameWidth - FrameMargin;
}

} // namespace

BooksManagerLayout BooksManagerLayout::At(QSize client) {
    return At(client, Widths{});
}

BooksManagerLayout BooksManagerLayout::At(QSize client, const Widths& widths) {
    const int w = client.width();
    const int h = client.height();
    BooksManagerLayout layout;
    layout.fraName = QRect(11, 11, w - 24, h - 65);
    const int fw = layout.fraName.width();
    const int fh = layout.fraName.height();
    layout.cmdAdd = QRect(14, 14, widths.cmdAdd, 23);
    layout.lstBooks = QRect(14, 44, fw - 28, fh - 85);
    layout.cmdRename =
        QRect(ProportionalLeft(55, fw, widths.cmdRename), fh - 35, widths.cmdRename, 23);
    layout.cmdDelete =
        QRect(ProportionalLeft(156, fw, widths.cmdDelete), fh - 35, widths.cmdDelete, 23);
    layout.cmdClose = QRect(w - 13 - widths.cmdClose, h - 40, widths.cmdClose, 27);
    return layout;
}

QSize BooksManagerLayout::MinimumClient(const Widths& widths) {
    int frameWidth = DesignFrameWidth;
    // Close, held to the right edge, must not reach past the group box's left edge.
    while (!ButtonsFit(frameWidth, widths) || frameWidth + 24 - 13 - widths.cmdClose < 11)
        ++frameWidth;
    return {frameWidth + 24, DesignClient.height()};
}
