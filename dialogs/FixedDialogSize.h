#pragma once

#include <QSize>

class QWidget;

// A dialog of one size. An X11 window manager is told the size and keeps to it. A Wayland
// compositor may maximize any window (Qt draws the button there whatever the flags say) and
// needs back exactly the size it gives a maximized one, which a fixed size would cut down; so
// there the dialog tells no limits, takes back any other size while normal, and keeps its
// controls centred in a larger one.
namespace FixedDialogSize {

// Holding a dialog again (once it has grown to fit its texts) replaces the size it holds.
void Hold(QWidget* dialog, const QSize& size);
// wayland: the rules for a Wayland compositor, whatever the program runs on.
void Hold(QWidget* dialog, const QSize& size, bool wayland);

} // namespace FixedDialogSize
