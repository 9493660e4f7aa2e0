#include "BooksManagerLayout.h"

namespace {

// The design: group box 210 wide; Rename and Delete 83 wide with centres at 55 and 156.
constexpr int DesignFrameWidth = 210;
constexpr int ButtonWidth = 83;

// A centre at the same share of the new width, rounded to the nearest pixel.
int ProportionalLeft(int designCentre, int frameWidth) {
    return (designCentre * frameWidth + DesignFrameWidth / 2) / DesignFrameWidth - ButtonWidth / 2;
}

} // namespace

BooksManagerLayout BooksManagerLayout::At(QSize client) {
    const int w = client.width();
    const int h = client.height();
    BooksManagerLayout layout;
    layout.fraName = QRect(11, 11, w - 24, h - 65);
    const int fw = layout.fraName.width();
    const int fh = layout.fraName.height();
    layout.cmdAdd = QRect(14, 14, 79, 23);
    layout.lstBooks = QRect(14, 44, fw - 28, fh - 85);
    layout.cmdRename = QRect(ProportionalLeft(55, fw), fh - 35, ButtonWidth, 23);
    layout.cmdDelete = QRect(ProportionalLeft(156, fw), fh - 35, ButtonWidth, 23);
    layout.cmdClose = QRect(w - 96, h - 40, 83, 27);
    return layout;
}
