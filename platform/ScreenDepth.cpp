/*
 * Classifies the screen's colour depth through an injectable ScreenDepth.
 */
#include "platform/ScreenDepth.h"

#include <QGuiApplication>
#include <QScreen>

int QtScreenDepth::BitsPerPixel() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 0 : screen->depth();
}

DisplayVerdict CheckDisplay(const ScreenDepth& screen) {
    // Uses bits times planes: 1 is refused, 4 is asked about, and anything else passes, including
    // 0 when there is no screen.
    switch (screen.BitsPerPixel() * screen.Planes()) {
    case 1:
        return DisplayVerdict::Refuse;
    case 4:
        return DisplayVerdict::Ask;
    default:
        return DisplayVerdict::Ok;
    }
}
