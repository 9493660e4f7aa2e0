#pragma once

#include <QString>

#include <functional>

// Why the game passes over a phrase when it deals puzzles; nothing set: the phrase is played.
struct PassedOver {
    bool NoLetters = false; // nothing to scramble
    bool TooLong = false;   // its cells would be too narrow to read on this screen

    bool Any() const { return NoLetters || TooLong; }
};

// Asks the game about one phrase. The game answers with its own rules (what a letter is, how
// many characters this screen can show), so the editor never keeps a copy of them.
using PhraseCheck = std::function<PassedOver(const QString& phrase)>;
