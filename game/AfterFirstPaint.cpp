/*
 * Runs the action once, after the first paint of any widget whose top-level window is window_. It
 * watches through an application-wide event filter, drops that filter on the first match, then
 * posts the action on a zero-delay timer.
 */
#include "AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> action)
    : window_(window), action_(std::move(action)) {
    qApp->installEventFilter(this);
}

AfterFirstPaint::~AfterFirstPaint() {
    if (watching_)
        qApp->removeEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watching_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
        watching_ = false;
        qApp->removeEventFilter(this);
        // The timer's context object is this, so destroying this object before the timer fires
        // cancels the action.
        QTimer::singleShot(0, this, [this] { action_(); });
    }
    return false;
}
