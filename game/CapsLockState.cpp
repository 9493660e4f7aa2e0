#include "CapsLockState.h"

#include <QGuiApplication>

#if defined(VEXLET_HAVE_X11) && QT_CONFIG(xcb)
// After Qt: Xlib defines macros (None, Bool, Status) that Qt's headers also use.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

Display* XDisplay() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace
#endif

bool CapsLockToggledOn() {
#if defined(VEXLET_HAVE_X11) && QT_CONFIG(xcb)
    Display* display = XDisplay();
    if (!display)
        return false;
    // The locked modifiers hold the toggle itself, whatever the keyboard's lights are wired to.
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
#else
    return false;
#endif
}

bool CapsLockAskable() {
#if defined(VEXLET_HAVE_X11) && QT_CONFIG(xcb)
    return XDisplay() != nullptr;
#else
    return false;
#endif
}
