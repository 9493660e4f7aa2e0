/*
 * Passes every prompt to the real dialogs unchanged; only Message does more, echoing Error
 * messages to standard error before the dialog appears.
 */
#include "EchoedPrompts.h"

#include <cstdio>

void EchoedPrompts::Message(QWidget* parent, Kind kind, const QString& text) {
    if (kind == Kind::Error) {
        // The text goes out in the local 8-bit encoding. It is flushed at once, so the line is out
        // even if the dialog never returns.
        std::fprintf(stderr, "vexlet: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    dialogs_.Message(parent, kind, text);
}

Prompts::Answer EchoedPrompts::Question(QWidget* parent, Kind kind, const QString& text) {
    return dialogs_.Question(parent, kind, text);
}

bool EchoedPrompts::Input(QWidget* parent, const QString& caption, const QString& prompt,
                          QString& value) {
    return dialogs_.Input(parent, caption, prompt, value);
}

// The real box stops typing at the limit instead of cutting the answer afterwards.
bool EchoedPrompts::LimitedInput(QWidget* parent, const QString& caption, const QString& prompt,
                                 QString& value, int maxLength) {
    return dialogs_.LimitedInput(parent, caption, prompt, value, maxLength);
}
