#pragma once

#include <QString>

class QWidget;

// Every message box and input box of the game goes through here, so tests can answer them.
class Prompts {
public:
    enum class Kind { Error, Warning, Information, Confirmation };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompts() = default;
    // OK button only.
    virtual void Message(QWidget* parent, Kind kind, const QString& text) = 0;
    // Yes and No buttons.
    virtual Answer Question(QWidget* parent, Kind kind, const QString& text) = 0;
    // One-line input; returns false when cancelled.
    virtual bool Input(QWidget* parent, const QString& caption, const QString& prompt,
                       QString& value) = 0;
    // One-line input that takes at most maxLength characters. Boxes that cannot limit typing
    // cut the answer instead.
    virtual bool LimitedInput(QWidget* parent, const QString& caption, const QString& prompt,
                              QString& value, int maxLength) {
        const bool accepted = Input(parent, caption, prompt, value);
        if (accepted)
            value.truncate(maxLength);
        return accepted;
    }
};

// The real dialogs (QMessageBox, QInputDialog), captioned with the application title.
class DialogPrompts final : public Prompts {
public:
    void Message(QWidget* parent, Kind kind, const QString& text) override;
    Answer Question(QWidget* parent, Kind kind, const QString& text) override;
    bool Input(QWidget* parent, const QString& caption, const QString& prompt,
               QString& value) override;
    bool LimitedInput(QWidget* parent, const QString& caption, const QString& prompt,
                      QString& value, int maxLength) override;
};
