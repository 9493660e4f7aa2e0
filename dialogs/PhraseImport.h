#pragma once

#include "PhraseCheck.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Which lines of imported files become phrases, and what the player is told about the rest.
namespace PhraseImport {

struct Outcome {
    QStringList added;     // in the files' order
    int alreadyInBook = 0; // in the book, or earlier in the files
    int noLetters = 0;
};

// Takes the lines of one file as Add takes typed text: a line of blanks is no phrase and goes
// unmentioned; a line is kept as it stands otherwise. known holds every phrase of the book and
// grows with each one added; check (when set) tells the lines without letters.
void Take(const QStringList& lines, QSet<QString>& known, const PhraseCheck& check,
          Outcome& outcome);

// "212 phrases added, 3 already in the book, 2 skipped: no letters"; counts of 0 after the first
// are left out.
QString Report(const Outcome& outcome);

} // namespace PhraseImport
