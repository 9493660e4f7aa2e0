// Caps Lock as the key events tell it; kept apart from the X server's reading, whose headers
// define macros that clash with Qt's event names.
#include "CapsLockState.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace {

// The Lock modifier's bit, the same in an X event's state and in xkb's modifier masks.
constexpr quint32 LockBit = 1u << 1;

} // namespace

CapsLockWatch::CapsLockWatch(std::function<bool()> ask, bool askable, QObject* parent)
    : QObject(parent), ask_(std::move(ask)), askable_(askable) {
    if (qApp)
        qApp->installEventFilter(this);
}

bool CapsLockWatch::On() const {
    if (ask_ && ask_())
        return true;
    return !askable_ && seenOn_;
}

void CapsLockWatch::See(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Only a key from the keyboard carries its modifiers; a made-up one tells nothing.
    if (key->nativeScanCode() == 0)
        return;
    // The modifiers are those from before the key: pressing Caps Lock itself turns them over.
    const bool locked = (key->nativeModifiers() & LockBit) != 0;
    const bool turning =
        event->type() == QEvent::KeyPress && key->key() == Qt::Key_CapsLock && !key->isAutoRepeat();
    seenOn_ = turning ? !locked : locked;
}

bool CapsLockWatch::eventFilter(QObject* watched, QEvent* event) {
    // A key passes the filter once for each object it reaches; every pass reads the same state.
    See(event);
    return QObject::eventFilter(watched, event);
}
