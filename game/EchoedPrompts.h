#pragma once

#include "platform/Prompts.h"

// The real dialogs, with every error message also written to standard error, so that a failure
// at start-up reaches a terminal, a log or a launcher that shows no windows.
class EchoedPrompts final : public Prompts {
public:
    void Message(QWidget* parent, Kind kind, const QString& text) override;
    Answer Question(QWidget* parent, Kind kind, const QString& text) override;
    bool Input(QWidget* parent, const QString& caption, const QString& prompt,
               QString& value) override;
    bool LimitedInput(QWidget* parent, const QString& caption, const QString& prompt,
                      QString& value, int maxLength) override;

private:
    DialogPrompts dialogs_;
};
