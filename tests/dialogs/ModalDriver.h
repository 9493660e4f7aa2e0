#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drivers belong to the test that set them up; a driver left waiting when its test ends must not
// act on the next test's dialog, which is what happens when a slow build lets them overlap.
inline int& ModalDriverGeneration() {
    static int generation = 0;
    return generation;
}

// Call at the end of every test (the cleanup() slot) that uses WhenModalShown.
inline void CancelModalDrivers() {
    ++ModalDriverGeneration();
}

// Runs act on the next modal window that appears, from inside its own event loop, so a test
// can drive a dialog that a function shows with exec(). Gives up after about five seconds, or
// when its test ends.
inline void WhenModalShown(std::function<void(QWidget*)> act, QWidget* notThis = nullptr,
                           int triesLeft = 500, int generation = ModalDriverGeneration()) {
    QTimer::singleShot(10, [act = std::move(act), notThis, triesLeft, generation]() mutable {
        if (generation != ModalDriverGeneration())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        // Keys reach shortcuts and access keys once the dialog is the active window; ask for it,
        // and act anyway after half a second for a platform that does not hand it back.
        if (modal && modal != notThis && modal->isVisible()) {
            if (modal->isActiveWindow() || triesLeft < 450) {
                act(modal);
                return;
            }
            modal->activateWindow();
        }
        if (triesLeft > 0)
            WhenModalShown(std::move(act), notThis, triesLeft - 1, generation);
    });
}
