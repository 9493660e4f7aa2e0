#include "BookEntry.h"

#include "platform/CodePage.h"

namespace {

// A cut can leave blanks at the end; they would be trimmed away when the value is read back,
// so a book would change its name or, worse, its file after the catalogue is rewritten.
QByteArray CutTo(const QByteArray& text, qsizetype capacity) {
    QByteArray cut = text.left(capacity);
    while (!cut.isEmpty() && static_cast<unsigned char>(cut.back()) <= 32)
        cut.chop(1);
    return cut;
}

} // namespace

BookEntry BookEntry::Make(const QString& name, const QString& file) {
    BookEntry entry;
    entry.SetName(name);
    entry.BookFile = ToBookFile(file);
    return entry;
}

QByteArray BookEntry::ToBookName(const QString& name) {
    return CutTo(CodePage::FromUnicode(name), NameCapacity);
}

QString BookEntry::ToShownName(const QString& name) {
    if (CodePage::CanEncode(name))
        return CodePage::ToUnicode(ToBookName(name));
    qsizetype cut = qMin(name.size(), NameCapacity);
    if (cut > 0 && cut < name.size() && name[cut - 1].isHighSurrogate())
        --cut; // never half a character
    // Blanks left at the cut would be trimmed away when the value is read back (see CutTo).
    while (cut > 0 && name[cut - 1].unicode() <= 32)
        --cut;
    return name.left(cut);
}

void BookEntry::SetName(const QString& name) {
    BookName = ToBookName(name);
    ShownName = ToShownName(name);
}

QByteArray BookEntry::ToBookFile(const QString& file) {
    return CutTo(CodePage::FromUnicode(file), FileCapacity);
}

QString BookEntry::Name() const {
    return ShownName;
}

QString BookEntry::File() const {
    return CodePage::ToUnicode(BookFile);
}
