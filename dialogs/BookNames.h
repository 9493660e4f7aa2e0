#pragma once

#include <QString>
#include <QStringList>

// The rules the phrasebook manager applies to names, apart from its window.
namespace BookNames {

// The input box takes no more than this many characters.
constexpr int MaxTyped = 255;

// Leading and trailing characters with a code of 32 or less removed.
QString TrimBlanks(const QString& text);

// Equal when they differ at most in the case of the letters A to Z; other letters must match.
bool SameName(const QString& a, const QString& b);

// Position of the first of names that SameName calls equal to name, or -1.
int FindClash(const QStringList& names, const QString& name);

QString CreatePrompt();                       // "Enter a name for the new phrasebook:"
QString ClashPrompt(const QString& name);     // "The name "NAME" is already in use. ..."
QString RenamePrompt(const QString& oldName); // "Enter a new name for "NAME":"

// The list position to select after removing item `removed`; -1 when nothing is left.
int SelectionAfterRemoval(int removed, int newCount);

} // namespace BookNames
