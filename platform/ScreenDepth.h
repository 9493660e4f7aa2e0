#pragma once

#include <QString>

// Colour depth of the screen the game starts on, injectable so tests can pretend any display.
class ScreenDepth {
public:
    virtual ~ScreenDepth() = default;
    virtual int BitsPerPixel() const = 0;
    virtual int Planes() const = 0;
};

// The primary screen's depth through Qt; one plane. No screen at all reads as 0 bits, which the
// display check lets pass.
class QtScreenDepth final : public ScreenDepth {
public:
    int BitsPerPixel() const override;
    int Planes() const override { return 1; }
};

class FixedScreenDepth final : public ScreenDepth {
public:
    FixedScreenDepth(int bitsPerPixel, int planes) : bits_(bitsPerPixel), planes_(planes) {}
    int BitsPerPixel() const override { return bits_; }
    int Planes() const override { return planes_; }

private:
    int bits_;
    int planes_;
};

// What the game does about the display before it starts: refuse a monochrome one (error with
// OK, then end), ask about a 16-colour one (warning with Yes and No; anything but Yes ends),
// start without a word on anything else.
enum class DisplayVerdict { Refuse, Ask, Ok };
DisplayVerdict CheckDisplay(const ScreenDepth& screen);

// In English; shown through QCoreApplication::translate in the context "ScreenDepth".
inline const QString MonochromeDisplayMessage = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ScreenDepth", "This game cannot be played on a monochrome display."));
inline const QString SixteenColourDisplayMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "ScreenDepth",
    "This program is designed for a minimum 256-color display. You are running a 16-color "
    "display. This will adversely affect the appearance of the graphics used in the game. "
    "Continue anyway?"));
