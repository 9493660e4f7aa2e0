#pragma once

#include <QList>
#include <QTest>
#include <QWidget>

// Tab from each control reaches the next one listed, the last one the first again; controls that
// take no focus (labels, disabled ones) are skipped as Tab skips them.
inline void VerifyTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 0; i < order.size(); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, order[(i + 1) % order.size()]);
    }
}

// Shows the window and waits until it has the focus, so keys sent next reach it.
inline void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}
