#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs act on the next modal window that appears, from inside its own event loop, so a test
// can drive a dialog that a function shows with exec(). Gives up after about five seconds.
inline void WhenModalShown(std::function<void(QWidget*)> act, QWidget* notThis = nullptr,
                           int triesLeft = 500) {
    QTimer::singleShot(10, [act = std::move(act), notThis, triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != notThis && modal->isVisible()) {
            act(modal);
            return;
        }
        if (triesLeft > 0)
            WhenModalShown(std::move(act), notThis, triesLeft - 1);
    });
}
