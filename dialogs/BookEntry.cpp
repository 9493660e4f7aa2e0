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
    return BookEntry{ToBookName(name), ToBookFile(file)};
}

QByteArray BookEntry::ToBookName(const QString& name) {
    return CutTo(CodePage::FromUnicode(name), NameCapacity);
}

QByteArray BookEntry::ToBookFile(const QString& file) {
    return CutTo(CodePage::FromUnicode(file), FileCapacity);
}

QString BookEntry::Name() const {
    return CodePage::ToUnicode(BookName);
}

QString BookEntry::File() const {
    return CodePage::ToUnicode(BookFile);
}
