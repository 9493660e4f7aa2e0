#pragma once

#include <QString>

// What the Options dialog edits: the game's level, time limit and board font.
struct OptionsValues {
    int Level = 0;
    int TimeLimit = 0;
    QString FontName;
    int FontSize = 14;
    bool FontBold = true;
};

// The change flags the Options dialog returns; the main window applies them.
namespace OptionsFlag {
constexpr int TimeLimit = 1;
constexpr int Level = 2;
constexpr int Font = 4;
constexpr int Books = 8;
} // namespace OptionsFlag

// Copies into settings what edited changed and returns the flags for it. The font counts as
// changed when its name differs in any letter (case too), its size or its boldness, and then all
// three are copied.
int ApplyOptionsEdits(OptionsValues& settings, const OptionsValues& edited, bool booksChanged);

// "Current font: Trebuchet MS Bold 14", or without "Bold " for a regular font.
QString CurrentFontText(const QString& name, bool bold, int size);
