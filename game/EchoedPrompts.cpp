#include "EchoedPrompts.h"

#include <cstdio>

void EchoedPrompts::Message(QWidget* parent, Kind kind, const QString& text) {
    if (kind == Kind::Error) {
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
