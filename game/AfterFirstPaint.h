#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an action once, when the event loop is next idle after the first paint of a widget of
// window: the window is on the screen by then, and the action does not hold it up. Destroying
// this object before then drops the action.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> action);
    ~AfterFirstPaint() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> action_;
    bool watching_ = true;
};
