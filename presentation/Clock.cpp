/*
 * Builds and updates an LED number display from library images. The constructor composes a face
 * from "clock" into "_clock", takes a digit strip and starts the work image as a copy of the face.
 * Each SetValue restores the face and draws digits over it, and Show or Repaint copy the work
 * image to a device. Offsets are written in 1x pixels and multiplied by scale_.
 */
#include "Clock.h"

#include "KelException.h"
#include "RV8ImageData.h"
#include "RV8Lib.h"

#include <algorithm>

namespace {

// Each digit glyph in the strip is 16 by 23, with digit d starting at x = 16 d. Digits are drawn 8
// pixels below the face's top.
constexpr std::int32_t DigitWidth = 16;
constexpr std::int32_t DigitHeight = 23;
constexpr std::int32_t DigitTop = 8;
constexpr std::int32_t FaceEdge = 9;

// Turns a missing surface into a KelException instead of a null dereference.
TRV8ImageData& Surface(TRV8ImageData* surface) {
    if (!surface)
        throw KelException("TLEDClock: image surface unavailable");
    return *surface;
}

} // namespace

TLEDClock::TLEDClock(TRV8Library& library, std::uint8_t kind, TPoint position, int scale)
    : X(position.X), Y(position.Y), Kind(kind), library_(&library), scale_(std::max(1, scale)) {
    TImageNode* source = nullptr;
    try {
        source = library.AcquireImage("clock");
        TRV8ImageData& src = Surface(library.AcquireImageData(source));
        pictureHeight_ = src.Height;
        // Picture sizes are in library pixels, and the logical sizes are these divided by the
        // scale: kind 2 at scale 2 is 172 pixels wide with Width 86.
        pictureWidth_ = kind == 1 ? 35 * scale_ : kind == 2 ? 86 * scale_ : src.Width;
        Width = pictureWidth_ / scale_;
        Height = pictureHeight_ / scale_;

        faceImage_ = library.CreateImage("_clock", static_cast<std::uint16_t>(pictureWidth_),
                                         static_cast<std::uint16_t>(pictureHeight_));
        faceSurface_ = library.AcquireImageData(faceImage_);
        BuildFace(src);
        library.ReleaseImage(source);
        // Nulled so that the catch does not release the source a second time.
        source = nullptr;

        digitsImage_ = library.AcquireImage(kind == 0 ? "LEDdgts" : "LEDblue");
        digitsSurface_ = library.AcquireImageData(digitsImage_);

        workImage_ = library.CreateImage("clockwor", static_cast<std::uint16_t>(pictureWidth_),
                                         static_cast<std::uint16_t>(pictureHeight_));
        workSurface_ = &Surface(library.AcquireImageData(workImage_));
        // The work image starts as the bare face, so showing it before any SetValue shows no
        // digits.
        workSurface_->DrawImage({0, 0}, Surface(faceSurface_),
                                {0, 0, pictureWidth_, pictureHeight_});
    } catch (...) {
        library.ReleaseImage(source);
        ReleaseAll();
        throw;
    }
}

TLEDClock::~TLEDClock() {
    ReleaseAll();
}

void TLEDClock::ReleaseAll() {
    if (library_) {
        library_->ReleaseImage(faceImage_);
        library_->ReleaseImage(digitsImage_);
        library_->ReleaseImage(workImage_);
    }
    faceImage_ = digitsImage_ = workImage_ = nullptr;
    faceSurface_ = digitsSurface_ = workSurface_ = nullptr;
}

void TLEDClock::BuildFace(TRV8ImageData& source) {
    TRV8ImageData& face = Surface(faceSurface_);
    const std::int32_t sw = source.Width;
    const std::int32_t sh = source.Height;
    if (Kind == 0) {
        face.DrawImage({0, 0}, source, {0, 0, sw, sh});
        return;
    }
    // Keep the 9-pixel edges and repeat the middle of the source until the face is filled.
    const std::int32_t edge = FaceEdge * scale_;
    const std::int32_t w = pictureWidth_;
    face.DrawImage({0, 0}, source, {0, 0, edge, sh});
    face.DrawImage({w - edge, 0}, source, {sw - edge, 0, sw, sh});
    std::int32_t m = sw - 2 * edge;
    std::int32_t d = edge;
    while (m > 0) {
        if (w - d - edge < m)
            m = w - d - edge;
        face.DrawImage({d, 0}, source, {edge, 0, edge + m, sh});
        d += m;
    }
}

void TLEDClock::DrawDigit(int digit, std::int32_t x) {
    const std::int32_t k = scale_;
    const TRect glyph{k * DigitWidth * digit, 0, k * (DigitWidth * digit + DigitWidth),
                      k * DigitHeight};
    workSurface_->DrawImage({k * x, k * DigitTop}, Surface(digitsSurface_), glyph);
}

void TLEDClock::SetValue(RV8Device& dc, std::uint16_t value) {
    if (!workSurface_ || !faceSurface_ || !digitsSurface_)
        return;
    // Restoring the face first erases the previous digits.
    workSurface_->DrawImage({0, 0}, *faceSurface_, {0, 0, pictureWidth_, pictureHeight_});
    const std::int32_t k = scale_;

    unsigned v = value;
    switch (Kind) {
    case 0:
        v = v >= 600 ? 599 : v;
        break;
    case 1:
        v %= 10;
        break;
    case 2:
        v %= 10000;
        break;
    default:
        v = 0;
        break;
    }

    shown_ = v;
    if (Kind == 0) {
        // Example for kind 0: 110 puts the minute 1 at x 9 and the colon piece (4 pixels from x
        // 160 of the strip) at x 27. It then puts 5 at 33 and 0 at 50.
        DrawDigit(static_cast<int>(v / 60), 9);
        workSurface_->DrawImage({k * 27, k * DigitTop}, *digitsSurface_,
                                {k * 160, 0, k * 164, k * DigitHeight});
        DrawDigit(static_cast<int>((v % 60) / 10), 33);
        DrawDigit(static_cast<int>(v % 10), 50);
    } else {
        // nw is the width of v's digits, 16 each with 1-pixel gaps, and the rightmost digit is
        // placed so that this width is centred. Example: Width 86 and v = 42 give x = 86 - 26 - 16
        // = 44, then 4 at 27. The do-while draws a single 0 for v = 0.
        const std::int32_t nw = v < 10 ? 16 : v < 100 ? 33 : v < 1000 ? 50 : v < 10000 ? 67 : 84;
        std::int32_t x = Width - (Width - nw) / 2 - DigitWidth;
        do {
            DrawDigit(static_cast<int>(v % 10), x);
            v /= 10;
            x -= DigitWidth + 1;
        } while (v != 0);
    }
    if (Visible)
        Show(dc);
}

void TLEDClock::Show(RV8Device& dc) {
    // Copies only the damaged parts, at the position scaled to library pixels.
    if (Visible && workSurface_)
        workSurface_->DisplayDamage(dc, {X * scale_, Y * scale_});
}

void TLEDClock::Repaint(RV8Device& dc) {
    if (!Visible || !workSurface_)
        return;
    // Marks the whole image as damaged so that DisplayDamage copies all of it.
    workSurface_->DamageAll();
    workSurface_->DisplayDamage(dc, {X * scale_, Y * scale_});
}

QString TLEDClock::ValueText() const {
    if (Kind == 0)
        return QStringLiteral("%1:%2").arg(shown_ / 60).arg(shown_ % 60, 2, 10, QLatin1Char('0'));
    return QString::number(shown_);
}
