#pragma once

#include "platform/Prompts.h"

// Prompts for runs without anyone at the screen: each text goes to standard error on one line,
// questions are answered No and input boxes cancelled, so nothing ever waits.
class ReportPrompts final : public Prompts {
public:
    void Message(QWidget* parent, Kind kind, const QString& text) override;
    Answer Question(QWidget* parent, Kind kind, const QString& text) override;
    bool Input(QWidget* parent, const QString& caption, const QString& prompt,
               QString& value) override;
};

// One line on standard error, flushed at once.
void ReportLine(const QString& line);
