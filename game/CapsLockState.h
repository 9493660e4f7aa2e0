#pragma once

#include <QObject>

#include <functional>

// Whether Caps Lock is toggled on. Qt has no portable way to ask; on an X server the keyboard
// extension tells us at any time. Anywhere else the answer is false.
bool CapsLockToggledOn();

// True when an X server answers CapsLockToggledOn.
bool CapsLockAskable();

// Whether Caps Lock is toggled on, for a desktop that cannot be asked (Wayland): the key events
// the game's windows receive carry the keyboard's locked modifiers, so the state is the one the
// last key left. Where the desktop can be asked, its answer holds.
class CapsLockWatch : public QObject {
public:
    // ask: the desktop's answer (CapsLockToggledOn, or a test's); askable: whether it knows.
    CapsLockWatch(std::function<bool()> ask, bool askable, QObject* parent = nullptr);

    bool On() const;

    // Takes the state from a key event (what the event filter does for every window).
    void See(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> ask_;
    bool askable_;
    bool seenOn_ = false;
};
