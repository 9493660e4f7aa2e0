#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// How the main window keeps its fixed size and its place, as the desktop lets it.
//
// An X11 window manager is told the size as the smallest and largest one, and lets the window
// place itself. A Wayland compositor needs back exactly the size it gives a maximized window,
// and a largest size would cut that down before the window even learns it is maximized (the
// compositor then ends the connection); nor can a window place itself there. So on Wayland the
// window tells no limits, takes back any other size while normal, and stays where the
// compositor put it: a longer phrase widens it from its left edge.
class FixedWindowSize {
public:
    // Whether the program runs on a Wayland compositor.
    static bool OnWayland();

    explicit FixedWindowSize(QWidget& window, bool wayland = OnWayland());

    // Normal state: the client area is this size and no other.
    void Hold(const QSize& client);
    // Maximized: whatever size the desktop gives.
    void Release();
    bool Holding() const;

    // Moves the window where the desktop lets it place itself.
    void Place(const QPoint& topLeft);

    // After a resize in the normal state: a size other than the held one (a drag on the border
    // where nothing stops it) is taken back.
    void KeepHeld();

private:
    QWidget& window_;
    bool wayland_;
    QSize held_; // invalid while released
};
