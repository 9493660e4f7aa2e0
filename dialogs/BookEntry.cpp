#include "BookEntry.h"

#include "platform/CodePage.h"

BookEntry BookEntry::Make(const QString& name, const QString& file) {
    BookEntry entry;
    entry.SetName(name);
    entry.BookFile = ToBookFile(file);
    return entry;
}

QByteArray BookEntry::ToBookName(const QString& name) {
    return CodePage::FromUnicode(name).left(NameCapacity);
}

QString BookEntry::ToShownName(const QString& name) {
    if (CodePage::CanEncode(name))
        return CodePage::ToUnicode(ToBookName(name));
    qsizetype cut = qMin(name.size(), NameCapacity);
    if (cut > 0 && cut < name.size() && name[cut - 1].isHighSurrogate())
        --cut; // never half a character
    return name.left(cut);
}

void BookEntry::SetName(const QString& name) {
    BookName = ToBookName(name);
    ShownName = ToShownName(name);
}

QByteArray BookEntry::ToBookFile(const QString& file) {
    return CodePage::FromUnicode(file).left(FileCapacity);
}

QString BookEntry::Name() const {
    return ShownName;
}

QString BookEntry::File() const {
    return CodePage::ToUnicode(BookFile);
}
