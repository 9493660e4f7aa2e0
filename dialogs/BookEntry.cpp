#include "BookEntry.h"

#include "platform/CodePage.h"

BookEntry BookEntry::Make(const QString& name, const QString& file) {
    return BookEntry{ToBookName(name), ToBookFile(file)};
}

QByteArray BookEntry::ToBookName(const QString& name) {
    return CodePage::FromUnicode(name).left(NameCapacity);
}

QByteArray BookEntry::ToBookFile(const QString& file) {
    return CodePage::FromUnicode(file).left(FileCapacity);
}

QString BookEntry::Name() const {
    return CodePage::ToUnicode(BookName);
}

QString BookEntry::File() const {
    return CodePage::ToUnicode(BookFile);
}
