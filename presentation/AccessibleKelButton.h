#pragma once

#include <QAccessibleWidget>

class TKelButton;

// An image button as a screen reader sees it: a push button with the name the window gives it,
// disabled while the button is, pressable like a click.
class AccessibleKelButton : public QAccessibleWidget {
public:
    explicit AccessibleKelButton(TKelButton* button);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TKelButton* Button() const;
};
