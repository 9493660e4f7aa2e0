#pragma once

#include "KelGeometry.h"
#include "RV8Device.h"
#include "RV8LibraryReference.h"

#include <QString>

#include <cstdint>

class TImageNode;
class TRV8ImageData;
class TRV8Library;

// An LED number display drawn from library images. It keeps its picture in its own work image
// and shows it on whatever device its owner hands it, at (X, Y). The caller selects the library
// palette into the device first.
//   Kind 0: seconds as m:ss (at most 9:59), as wide as "clock", digits "LEDdgts".
//   Kind 1: one digit (value mod 10), 35 wide, digits "LEDblue".
//   Kind 2: up to four digits (value mod 10000), 86 wide, digits "LEDblue".
// Other kinds are as wide as "clock" and always show 0.
// From a library painted at scale times the size, the clock composes its picture in that
// library's pixels (every offset times scale) and keeps its logical place and size: X, Y, Width
// and Height are logical, and the devices it shows on take library pixels.
class TLEDClock {
public:
    TLEDClock(TRV8Library& library, std::uint8_t kind, TPoint position, int scale = 1);
    ~TLEDClock();
    TLEDClock(const TLEDClock&) = delete;
    TLEDClock& operator=(const TLEDClock&) = delete;

    // Redraws the work image with value and, if visible, shows what changed.
    void SetValue(RV8Device& dc, std::uint16_t value);
    // If visible: shows the changed parts of the work image at (X, Y).
    void Show(RV8Device& dc);
    // If visible: shows the whole work image at (X, Y).
    void Repaint(RV8Device& dc);

    TRV8ImageData* WorkSurface() const { return workSurface_; }

    // The number as the display shows it: "1:50" for kind 0, the digits otherwise.
    QString ValueText() const;
    // The number shown, after the kind's limits.
    unsigned Value() const { return shown_; }
    int Scale() const { return scale_; }

    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::uint8_t Kind = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Visible = true;

private:
    void BuildFace(TRV8ImageData& source);
    // x is in 1x pixels.
    void DrawDigit(int digit, std::int32_t x);
    void ReleaseAll();

    RV8LibraryReference library_;
    int scale_ = 1;
    std::int32_t pictureWidth_ = 0; // in library pixels
    std::int32_t pictureHeight_ = 0;
    TImageNode* workImage_ = nullptr;
    TImageNode* faceImage_ = nullptr;
    TImageNode* digitsImage_ = nullptr;
    TRV8ImageData* workSurface_ = nullptr;
    TRV8ImageData* faceSurface_ = nullptr;
    TRV8ImageData* digitsSurface_ = nullptr;
    unsigned shown_ = 0; // the value the digits show, after the kind's limits
};
