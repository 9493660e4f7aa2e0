#include "FixedWindowSize.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

// Window managers refuse to maximize a window whose smallest and largest sizes are equal, so the
// largest is one pixel more: a size the layout accepts as matching anyway.
const QSize FixedSizeSlack(1, 1);

} // namespace

bool FixedWindowSize::OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

FixedWindowSize::FixedWindowSize(QWidget& window, bool wayland)
    : window_(window), wayland_(wayland) {}

void FixedWindowSize::Hold(const QSize& client) {
    held_ = client;
    if (wayland_) {
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window_.setMinimumSize(client);
        window_.setMaximumSize(client + FixedSizeSlack);
    }
    window_.resize(client);
}

void FixedWindowSize::Release() {
    held_ = QSize();
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

bool FixedWindowSize::Holding() const {
    if (wayland_)
        return held_.isValid();
    return window_.maximumSize() == window_.minimumSize() + FixedSizeSlack;
}

void FixedWindowSize::Place(const QPoint& topLeft) {
    if (!wayland_)
        window_.move(topLeft);
}

void FixedWindowSize::KeepHeld() {
    if (!wayland_ || !held_.isValid())
        return;
    const Qt::WindowStates shape = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((window_.windowState() & shape) || window_.size() == held_)
        return;
    window_.resize(held_);
}
