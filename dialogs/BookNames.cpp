/*
 * Stateless helpers behind the phrasebook manager's name handling: trimming typed names, comparing
 * them with case folded only for A to Z to find clashes, building the translated prompts, and
 * choosing the row to select after a removal. The window can call them in any order.
 */
#include "BookNames.h"

#include <QCoreApplication>

namespace {

// Only a to z are folded; accented and other letters stay as they are, so SameName treats "é" and
// "É" as different names.
char16_t FoldAToZ(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

} // namespace

namespace BookNames {

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

bool SameName(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (FoldAToZ(a[i].unicode()) != FoldAToZ(b[i].unicode()))
            return false;
    return true;
}

int FindClash(const QStringList& names, const QString& name) {
    for (qsizetype i = 0; i < names.size(); ++i)
        if (SameName(names[i], name))
            return static_cast<int>(i);
    return -1;
}

QString CreatePrompt() {
    return QCoreApplication::translate("TFormBooks", "Enter a name for the new phrasebook:");
}

QString ClashPrompt(const QString& name) {
    return QCoreApplication::translate("TFormBooks",
                                       "The name \"%1\" is already in use. Try a different one.")
        .arg(name);
}

QString RenamePrompt(const QString& oldName) {
    //: %1 is the phrasebook's present name.
    return QCoreApplication::translate("TFormBooks", "Enter a new name for \"%1\":").arg(oldName);
}

// Example: removing row 2 of 3 leaves a count of 2, so row 1 (the new last row) is selected.
// Removing row 0 of 3 keeps row 0, and a count of 0 gives -1.
int SelectionAfterRemoval(int removed, int newCount) {
    return removed < newCount ? removed : newCount - 1;
}

} // namespace BookNames
