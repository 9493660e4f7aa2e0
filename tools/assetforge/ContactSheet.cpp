/*
 * Builds one RGB overview image from the palette-indexed library. Make converts each image to ARGB
 * through the palette, keeps the results by name for MockWindow, flows them row by row at double
 * size onto a dark sheet with a name and size caption under each, and puts the doubled mock window
 * below them. MockWindow looks images up by fixed names with map::at, so it throws
 * std::out_of_range if any of the clock, tile, title, plaques, labels, digit strips, glyph sheet
 * or buttons is absent.
 */
#include "ContactSheet.h"

#include "GlyphTable7.h"

#include <QPainter>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace ContactSheet {
namespace {

// Every picture and the mock are drawn at this many sheet pixels per source pixel.
constexpr int Zoom = 2;
constexpr int Gap = 16;
// Pictures wrap to a new row before crossing this width.
constexpr int SheetWidth = 1400;

// Image points into the vector given to Make, so it is valid only while that vector is.
struct Picture {
    const RV8WriterImage* Image;
    QImage Rgb; // holes transparent
};

// Pixels are stored row by row, Width per row; each index is looked up in the palette, and in a
// transparent image its transparent index becomes alpha 0 so the checkerboard shows through.
QImage ToRgb(const RV8Palette& palette, const RV8WriterImage& image) {
    QImage out(image.Width, image.Height, QImage::Format_ARGB32);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t index = image.Pixels[static_cast<std::size_t>(y) * image.Width + x];
            const RV8PaletteEntry& c = palette[index];
            const bool hole = image.Transparent && index == image.TransparentIndex;
            out.setPixel(x, y, hole ? qRgba(0, 0, 0, 0) : qRgb(c.Red, c.Green, c.Blue));
        }
    return out;
}

// Squares of 8 alternate by column plus row parity counted from the area's corner; the last
// squares are clipped to the area, e.g. a 20-wide area gets squares 8, 8 and 4 wide.
void Checker(QPainter& painter, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); y += 8)
        for (int x = area.left(); x <= area.right(); x += 8) {
            const bool dark = ((x - area.left()) / 8 + (y - area.top()) / 8) % 2;
            painter.fillRect(QRect(x, y, 8, 8).intersected(area),
                             dark ? QColor(150, 150, 150) : QColor(200, 200, 200));
        }
}

// Draws text with the glyph sheet the way the game writes initials on a plaque.
void DrawGlyphText(QPainter& painter, const QImage& sheet, QPoint pen, const QString& text) {
    for (QChar ch : text) {
        int code = ch.unicode();
        // U+0160 and U+0161 are drawn with the sheet's glyphs for codes 127 and 160; a character
        // outside 32..127 and 160..255 draws nothing.
        if (code == 0x160)
            code = 127;
        else if (code == 0x161)
            code = 160;
        if (!((code >= 32 && code <= 127) || (code >= 160 && code <= 255)))
            continue;
        // The sheet holds codes 32..127 and then 160..255 in order, so code 65 is glyph 33 and
        // code 160 is glyph 96.
        const int glyph = code < 128 ? code - 32 : code - 64;
        const QRect box = GlyphTable7::GlyphBox(glyph);
        painter.drawImage(pen, sheet, box);
        pen.rx() += box.width();
    }
}

// Each character counts 2 pixels plus its Widths entry when its code is in 32..127, and only 2
// otherwise.
int GlyphTextWidth(const QString& text) {
    int width = 0;
    for (QChar ch : text) {
        const int code = ch.unicode();
        width += 2 + ((code >= 32 && code < 128) ? GlyphTable7::Widths[code - 32] : 0);
    }
    return width;
}

void DrawDigit(QPainter& painter, const QImage& digits, QPoint at, int d) {
    // The strip holds digits side by side in 16-wide, 23-high cells, so digit d starts at x 16·d.
    painter.drawImage(at, digits, QRect(16 * d, 0, 16, 23));
}

// The clock face as the game builds it for a width: ends kept, middle repeated.
QImage StretchedFace(const QImage& clock, int width) {
    if (width == clock.width())
        return clock;
    QImage face(width, clock.height(), QImage::Format_ARGB32);
    QPainter p(&face);
    const int sw = clock.width(), sh = clock.height();
    // Both 9-pixel ends are copied, then columns from x 9 are tiled until 9 pixels remain: an
    // 86-wide face from a 76-wide image draws pieces of 58 and 10, a 35-wide face one of 17.
    p.drawImage(QPoint(0, 0), clock, QRect(0, 0, 9, sh));
    p.drawImage(QPoint(width - 9, 0), clock, QRect(sw - 9, 0, 9, sh));
    int m = sw - 18, d = 9;
    while (m > 0) {
        if (width - d - 9 < m)
            m = width - d - 9;
        if (m <= 0)
            break; // an empty source rectangle would mean the whole image to QPainter
        p.drawImage(QPoint(d, 0), clock, QRect(9, 0, m, sh));
        d += m;
    }
    return face;
}

void DrawClock(QPainter& painter, const std::map<std::string, QImage>& rgb, QPoint at, int kind,
               int value) {
    const QImage& clock = rgb.at("clock");
    // Kind 0 keeps the image's width and shows minutes and seconds; kinds 1 and 2 are 35 and 86
    // wide and show a plain count.
    const int width = kind == 0 ? clock.width() : kind == 1 ? 35 : 86;
    painter.drawImage(at, StretchedFace(clock, width));
    if (kind == 0) {
        const QImage& digits = rgb.at("LEDdgts");
        // value is in seconds: 245 gives 4, the colon (the strip's 4 columns after the ten digits,
        // at x 160), 0 and 5.
        DrawDigit(painter, digits, at + QPoint(9, 8), value / 60);
        painter.drawImage(at + QPoint(27, 8), digits, QRect(160, 0, 4, 23));
        DrawDigit(painter, digits, at + QPoint(33, 8), value % 60 / 10);
        DrawDigit(painter, digits, at + QPoint(50, 8), value % 10);
        return;
    }
    const QImage& digits = rgb.at("LEDblue");
    // nw is the number's width, 16 for one digit and 17 more for each further one; digits are
    // drawn right to left from the right end of that width centred in the face. For 85 in 86
    // pixels, nw is 33 and x starts at 86 - 26 - 16 = 44, so 5 lands at 44 and 8 at 27; zero still
    // draws one 0.
    const int nw = value < 10 ? 16 : value < 100 ? 33 : value < 1000 ? 50 : 67;
    int x = width - (width - nw) / 2 - 16;
    do {
        DrawDigit(painter, digits, at + QPoint(x, 8), value % 10);
        value /= 10;
        x -= 17;
    } while (value);
}

// A mock of the window with a time limit set, laid out as the game lays it out for a short
// phrase in a 572-pixel client.
QImage MockWindow(const std::map<std::string, QImage>& rgb) {
    // bh is one button frame, since each button image stacks three.
    const QImage& clock = rgb.at("clock");
    const int ch = clock.height(), bh = rgb.at("strt_btn").height() / 3,
              bw = rgb.at("strt_btn").width();
    const QString phrase = QStringLiteral("A STITCH IN TIME");
    const int rows = 4, cw = 22, cellH = 25;
    // The board is 22-pixel cells centred in the 540-wide layout starting at x 16, with 4 rows of
    // 25 from y 66; the 16 characters give a 352-wide board at x 110.
    const QRect board(16 + (540 - phrase.size() * cw) / 2, 66, phrase.size() * cw, rows * cellH);
    const QRect layout(16, 66, 540, 0);
    const int layoutBottom = board.bottom() + 1 + 12 + ch + 2 * bh + 30 + ch + 4;
    QImage window(572, layoutBottom + 6, QImage::Format_ARGB32);
    QPainter p(&window);
    const QImage& tile = rgb.at("tile");
    // Tiles repeat from the top-left corner; the last column and row are clipped by the window's
    // edge.
    for (int y = 0; y < window.height(); y += tile.height())
        for (int x = 0; x < window.width(); x += tile.width())
            p.drawImage(QPoint(x, y), tile);
    const QImage& title = rgb.at("title");
    // The title is centred in the 66-pixel band above the board.
    p.drawImage(QPoint((572 - title.width()) / 2, (66 - title.height()) / 2), title);

    const QImage& plaque1 = rgb.at("plaque1");
    // The plaques are copied so that writing initials leaves the images in rgb untouched; the
    // block closes both painters before the plaques are drawn below.
    QImage player = plaque1.copy(), record = rgb.at("plaque2").copy();
    {
        QPainter q(&player);
        // Initials are centred in the 76-wide field starting at x 68, 3 below the plaque's top.
        DrawGlyphText(q, rgb.at("07ma16be"), QPoint(68 + (76 - GlyphTextWidth("KEL")) / 2, 3),
                      QStringLiteral("KEL"));
        QPainter r(&record);
        DrawGlyphText(r, rgb.at("07ma16be"), QPoint(68 + (76 - GlyphTextWidth("ŠAJ")) / 2, 3),
                      QStringLiteral("ŠAJ"));
    }
    // Each plaque overhangs the layout by 14 pixels on its side.
    p.drawImage(QPoint(layout.left() - 14, 2), player);
    p.drawImage(QPoint(layout.right() + 1 + 14 - plaque1.width(), 2), record);

    // Cells: answer row 3 of 4 is the second row (rows / 2 + 1 = 3 counted from 1).
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold));
    const int answer = rows / 2 + 1;
    for (int c = 0; c < phrase.size(); ++c)
        for (int r = 1; r <= rows; ++r) {
            const QRect cell(board.left() + c * cw, board.top() + (r - 1) * cellH, cw, cellH);
            // Rows other than the answer row are cyan; in the answer row the first six columns are
            // yellow and the rest white.
            const QColor fill = r != answer ? QColor(0, 255, 255)
                                : c < 6     ? QColor(255, 255, 0)
                                            : QColor(255, 255, 255);
            p.setPen(Qt::black);
            p.setBrush(fill);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            // (c·7 + r·3) mod 26 picks a filler letter for the other rows; a space column stays
            // blank in every row.
            const QChar letter = phrase[c] == ' ' ? QChar(' ') : QChar('A' + (c * 7 + r * 3) % 26);
            p.drawText(cell, Qt::AlignCenter, r == answer ? QString(phrase[c]) : QString(letter));
        }
    // The column marker under column 7.
    const int mx = board.left() + 6 * cw + (cw - 11) / 2, my = board.bottom() + 1 + 3;
    // The 11 by 12 marker is centred under the column at index 6, 3 pixels below the board, on the
    // parchment colour.
    p.fillRect(QRect(mx, my, 11, 12), QColor(255, 235, 217));
    p.setPen(QColor(13, 13, 13));
    p.drawLine(mx, my + 11, mx + 10, my + 11);
    p.drawLine(mx + 5, my + 1, mx, my + 10);
    p.drawLine(mx + 5, my + 1, mx + 10, my + 10);

    // Each clock's top stands 15 above its label's top; the score and best clocks, 86 wide, are
    // right-aligned to the layout, and their labels sit 67 and 227 to the left.
    const QPoint hintsLabel(layout.left(), board.bottom() + 1 + 12 + 25);
    const QPoint hintsClock(hintsLabel.x() + 114, hintsLabel.y() - 15);
    const QPoint timeLabel(hintsLabel.x() + 1, hintsLabel.y() + ch + 4);
    const QPoint timeClock(timeLabel.x() + 113, timeLabel.y() - 15);
    const QPoint scoreClock(layout.right() + 1 - 86, hintsClock.y());
    const QPoint scoreLabel(scoreClock.x() - 67, hintsLabel.y());
    const QPoint bestClock(scoreClock.x(), timeClock.y());
    const QPoint bestLabel(bestClock.x() - 227, timeLabel.y());
    p.drawImage(hintsLabel, rgb.at("hints_tx"));
    p.drawImage(timeLabel, rgb.at("time_tx"));
    p.drawImage(scoreLabel, rgb.at("score_tx"));
    p.drawImage(bestLabel, rgb.at("best_tx"));
    // Sample values: 7 hints, 245 seconds shown as 4:05, a score of 85 and a best of 1240.
    DrawClock(p, rgb, hintsClock, 1, 7);
    DrawClock(p, rgb, timeClock, 0, 245);
    DrawClock(p, rgb, scoreClock, 2, 85);
    DrawClock(p, rgb, bestClock, 2, 1240);

    // Three buttons with 7-pixel gaps are centred in the layout; the second row sits 3 below the
    // first.
    const int x0 = layout.left() + (540 - 3 * bw - 14) / 2;
    const int y0 = hintsClock.y() + ch + 17 + ch + 4;
    const char* upper[] = {"strt_btn", "next_btn", "opts_btn"};
    const char* lower[] = {"exit_btn", "hint_btn", "help_btn"};
    // Frame 0 is up, 1 pressed and 2 disabled, so start shows disabled and hint pressed.
    const int upperFrame[] = {2, 0, 0}, lowerFrame[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        const QImage& a = rgb.at(upper[i]);
        p.drawImage(QPoint(x0 + i * (bw + 7), y0), a, QRect(0, upperFrame[i] * bh, bw, bh));
        const QImage& b = rgb.at(lower[i]);
        p.drawImage(QPoint(x0 + i * (bw + 7), y0 + bh + 3), b,
                    QRect(0, lowerFrame[i] * bh, bw, bh));
    }
    return window;
}

} // namespace

QImage Make(const RV8Palette& palette, const std::vector<RV8WriterImage>& images) {
    std::map<std::string, QImage> rgb;
    std::vector<Picture> pictures;
    for (const RV8WriterImage& image : images) {
        pictures.push_back({&image, ToRgb(palette, image)});
        rgb[image.Name] = pictures.back().Rgb;
    }
    const QImage mock = MockWindow(rgb);

    // Flow layout: pictures left to right, wrapping, each with a caption line.
    struct Place {
        QPoint At;
        const Picture* Item;
    };
    std::vector<Place> places;
    int x = Gap, y = Gap, rowHeight = 0;
    for (const Picture& picture : pictures) {
        // Each slot is at least 190 wide so its caption fits, and 18 taller than the doubled
        // picture for the caption line.
        const int w = std::max(picture.Rgb.width() * Zoom, 190),
                  h = picture.Rgb.height() * Zoom + 18;
        // A picture that would cross the right margin starts a new row unless it is first in its
        // row, so one wider than the sheet is still placed.
        if (x + w + Gap > SheetWidth && x > Gap) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        places.push_back({QPoint(x, y), &picture});
        x += w + Gap;
        rowHeight = std::max(rowHeight, h);
    }
    // The mock goes one gap below the tallest picture of the last row.
    y += rowHeight + Gap;
    const QPoint mockAt(Gap, y);
    const int height = y + mock.height() * Zoom + Gap;

    QImage sheet(SheetWidth, height, QImage::Format_ARGB32);
    sheet.fill(QColor(60, 60, 64));
    QPainter p(&sheet);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    for (const Place& place : places) {
        const QImage& picture = place.Item->Rgb;
        const QRect area(place.At, picture.size() * Zoom);
        Checker(p, area);
        p.drawImage(area, picture);
        p.setPen(Qt::white);
        // Each caption gives the name, width and height, and the word transparent when the image
        // has a transparent index.
        p.drawText(
            place.At + QPoint(0, area.height() + 13),
            QStringLiteral("%1  %2 x %3%4")
                .arg(QString::fromStdString(place.Item->Image->Name))
                .arg(picture.width())
                .arg(picture.height())
                .arg(place.Item->Image->Transparent ? QStringLiteral("  transparent") : QString()));
    }
    p.drawImage(QRect(mockAt, mock.size() * Zoom), mock);
    return sheet;
}

} // namespace ContactSheet
