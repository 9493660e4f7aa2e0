#include "PhraseBookCatalogue.h"

#include "BookNames.h"
#include "PhraseFileError.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

const QString PhraseBookCatalogue::Section = QStringLiteral("PhraseBooks");
const QString PhraseBookCatalogue::BuiltInName = QStringLiteral("Default");
const QString PhraseBookCatalogue::BuiltInFile = QStringLiteral("phrases");

namespace {

BookEntry EntryFromValue(const QString& value) {
    // Base names never hold a comma, so the name is everything before the last one: a name
    // with commas reads back whole. A value with no comma names both the book and its file.
    const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
    QString name = comma >= 0 ? value.left(comma) : value;
    QString file = comma >= 0 ? value.mid(comma + 1) : value;
    // A phrase file lives in the data folder; a stored path must not lead out of it.
    file.remove(QLatin1Char('/'));
    return BookEntry::Make(BookNames::TrimBlanks(name), BookNames::TrimBlanks(file));
}

int DecimalDigits(int k) {
    int digits = 1;
    while (k >= 10) {
        k /= 10;
        ++digits;
    }
    return digits;
}

bool IsFileNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

PhraseBookCatalogue::PhraseBookCatalogue(QString datFolder, IniFile& settingsFile)
    : datFolder_(std::move(datFolder)), settingsFile_(settingsFile) {
    books_.push_back(BookEntry::Make(BuiltInName, BuiltInFile));
}

QString PhraseBookCatalogue::BookKey(int index) {
    return QStringLiteral("Book ") + QString::number(index);
}

void PhraseBookCatalogue::LoadBookCatalogue() {
    books_.clear();
    books_.push_back(BookEntry::Make(BuiltInName, BuiltInFile));
    currentBook_ = 0;
    // One read of the file for the whole list: a read per book would make a long catalogue
    // cost the square of its length.
    const IniReadHold hold(settingsFile_);
    for (;;) {
        const QString value = BookNames::TrimBlanks(
            settingsFile_.ReadString(Section, BookKey(BookCount()), QString()));
        if (value.isEmpty())
            break;
        books_.push_back(EntryFromValue(value));
    }
}

void PhraseBookCatalogue::SetCurrentBook(int index) {
    currentBook_ = index >= 0 && index < BookCount() ? index : 0;
}

bool PhraseBookCatalogue::IsUserBook(int index) const {
    return index >= 1 && index < BookCount();
}

bool PhraseBookCatalogue::CanRenameBook(int index) const {
    return IsUserBook(index);
}

bool PhraseBookCatalogue::CanDeleteBook(int index) const {
    return IsUserBook(index);
}

QString PhraseBookCatalogue::PhraseFilePath(int index) const {
    return datFolder_ + Entry(index).File() + QStringLiteral(".dat");
}

QByteArray PhraseBookCatalogue::NewBookFileName(const QByteArray& bookName) const {
    QByteArray candidate;
    for (char c : bookName) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (IsFileNameChar(c))
            candidate.append(c);
    }
    candidate.truncate(BookEntry::FileCapacity);

    for (int k = 1;; ++k) {
        const QString path = datFolder_ + QString::fromLatin1(candidate) + QStringLiteral(".dat");
        if (!QFileInfo::exists(path)) {
            QFile file(path);
            // NewOnly: a file that appeared meanwhile is never emptied; the search goes on.
            // The player's phrases are the player's alone.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFile::ReadOwner | QFile::WriteOwner))
                return candidate;
            if (!QFileInfo::exists(path))
                throw PhraseFileError(PhraseFileError::CreateMessage(path, file.errorString()));
        }
        const int keep = static_cast<int>(BookEntry::FileCapacity) - 1 - DecimalDigits(k);
        if (keep < 0) // the counter no longer fits in a base name
            throw PhraseFileError(PhraseFileError::CreateMessage(path, QString()));
        candidate = candidate.left(keep) + '_' + QByteArray::number(k);
    }
}

PhraseFileError PhraseBookCatalogue::StoreFailed() const {
    return PhraseFileError(
        CannotSaveMessage(settingsFile_.FileName(), settingsFile_.LastWriteError()));
}

QString PhraseBookCatalogue::StoredValue(const QString& name, const QByteArray& bookFile) const {
    const QString value = name + QLatin1Char(',') + CodePage::ToUnicode(bookFile);
    // A value in matching quotes loses them when it is read ("'" as both name and file would
    // come back as a lone comma); one more pair around it keeps it whole.
    const QChar first = value.front();
    if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

int PhraseBookCatalogue::AddBook(const QString& name) {
    BookEntry entry;
    entry.SetName(name);
    entry.BookFile = NewBookFileName(entry.BookName);
    const int index = BookCount();
    books_.push_back(entry);
    if (!settingsFile_.WriteString(Section, BookKey(index), StoredValue(name, entry.BookFile))) {
        // Unlisted, the book would be gone at the next start with all that was put in it.
        books_.pop_back();
        QFile::remove(datFolder_ + entry.File() + QStringLiteral(".dat"));
        throw StoreFailed();
    }
    return index;
}

bool PhraseBookCatalogue::RenameBook(int index, const QString& name) {
    if (!CanRenameBook(index))
        return false;
    BookEntry& entry = books_[static_cast<size_t>(index)];
    if (!settingsFile_.WriteString(Section, BookKey(index), StoredValue(name, entry.BookFile)))
        throw StoreFailed();
    entry.SetName(name);
    return true;
}

bool PhraseBookCatalogue::DeleteBook(int index, bool deleteFile) {
    if (!CanDeleteBook(index))
        return false;

    // One replacement of the settings file: a crash mid-way never leaves a key twice or lost.
    // The later keys move down in one pass over the file, so a long catalogue stays quick.
    QList<std::pair<QString, QString>> moved;
    moved.reserve(BookCount() - index - 1);
    for (int j = index + 1; j < BookCount(); ++j) {
        const BookEntry& later = Entry(j);
        moved.append({BookKey(j - 1), StoredValue(later.Name(), later.BookFile)});
    }
    settingsFile_.BeginUpdate();
    settingsFile_.WriteStrings(Section, moved);
    settingsFile_.DeleteKey(Section, BookKey(BookCount() - 1));
    if (!settingsFile_.EndUpdate())
        throw StoreFailed(); // the book stays listed, and its file stays too

    if (currentBook_ > index)
        --currentBook_;
    else if (currentBook_ == index)
        currentBook_ = 0;

    const QString path = PhraseFilePath(index);
    const BookEntry removed = Entry(index);
    books_.erase(books_.begin() + index);

    if (deleteFile) {
        bool shared = false;
        for (const BookEntry& other : books_)
            shared = shared || other.BookFile == removed.BookFile;
        if (!shared)
            QFile::remove(path);
    }
    return true;
}
