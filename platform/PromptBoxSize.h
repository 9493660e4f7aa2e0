#pragma once

#include <QInputDialog>
#include <QMessageBox>

// Qt's message and input boxes fix their size or cap it. A Wayland compositor may maximize any
// window (Qt draws the button there whatever the flags say) and ends the connection of one that
// then keeps a smaller size. There the boxes keep their smallest size and drop every cap, and
// while maximized the message box no longer shrinks itself back to its text.
namespace PromptBoxSize {

bool OnWayland();

} // namespace PromptBoxSize

class PromptMessageBox final : public QMessageBox {
public:
    // wayland: the rules for a Wayland compositor, whatever the program runs on.
    PromptMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                     QWidget* parent, bool wayland = PromptBoxSize::OnWayland());

protected:
    bool event(QEvent* event) override;

private:
    bool wayland_;
};

class PromptInputDialog final : public QInputDialog {
public:
    explicit PromptInputDialog(QWidget* parent, bool wayland = PromptBoxSize::OnWayland());

protected:
    bool event(QEvent* event) override;

private:
    bool wayland_;
};
