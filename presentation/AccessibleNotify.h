#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QWidget;

// The accessible side of the game window: the interfaces that describe its controls and what
// it paints, and the events that tell a screen reader what changed. Every notice does nothing
// while no assistive technology listens.
namespace AccessibleNotify {

// Makes Qt describe image buttons and scene-painting windows with the game's own interfaces.
// Safe to call more than once.
void InstallInterfaces();

// The name of painted item index changed (a clock's value, a plaque's text).
void SceneItemChanged(QWidget* window, int index);
// Painted item index appeared or vanished (the timed clocks and the record plaque).
void SceneItemShown(QWidget* window, int index, bool shown);
// The board has new letters or a new shape.
void BoardReset(QWidget* window);
// One cell shows another letter.
void CellChanged(QWidget* window, int row, int column);
// The window took the keyboard focus: its cursor takes it, and is read.
void Focused(QWidget* window);
// Something the player must hear now, one sentence per action; the window's news line and its
// cursor's description already read text.
void News(QWidget* window, const QString& text);

// While one exists, the notices above go to it instead of to Qt. Qt drops every event while no
// screen reader is active, which is always so where tests run.
using Listener = std::function<void(QAccessibleEvent& event)>;
class ScopedListener {
public:
    explicit ScopedListener(Listener listen);
    ~ScopedListener();
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

private:
    Listener listen_;
    const Listener* previous_;
};

} // namespace AccessibleNotify
