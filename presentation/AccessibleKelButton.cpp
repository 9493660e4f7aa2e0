/*
 * Describes a TKelButton to Qt as a button whose disabled, pressed and checked flags and press
 * action come from the button itself, on top of QAccessibleWidget's defaults.
 */
#include "AccessibleKelButton.h"

#include "KelButton.h"

AccessibleKelButton::AccessibleKelButton(TKelButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

TKelButton* AccessibleKelButton::Button() const {
    return static_cast<TKelButton*>(widget());
}

QAccessible::State AccessibleKelButton::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    const TKelButton* button = Button();
    s.disabled = !button->Enabled();
    // Shown as pressed only while held with the pointer inside.
    s.pressed = button->Pressed() && button->PointerInside();
    if (button->Toggles()) {
        s.checkable = true;
        s.checked = button->Checked();
    }
    return s;
}

QStringList AccessibleKelButton::actionNames() const {
    return {pressAction()};
}

// Any other action name is ignored.
void AccessibleKelButton::doAction(const QString& actionName) {
    if (actionName == pressAction())
        Button()->Click();
}
