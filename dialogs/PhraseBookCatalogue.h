#pragma once

#include "BookEntry.h"
#include "PhraseFileError.h"

#include <QByteArray>
#include <QString>

#include <vector>

class IniFile;

// The phrasebooks: the built-in book (entry 0, "Default" reading "phrases.dat") and the books
// the player made, stored as "Book 1", "Book 2", ... in the section "PhraseBooks" of the
// settings file. Entry i is always stored under "Book i", without gaps.
class PhraseBookCatalogue {
public:
    static const QString Section;     // "PhraseBooks"
    static const QString BuiltInName; // "Default"
    static const QString BuiltInFile; // "phrases"

    // datFolder ends with "/". The catalogue starts with the built-in book alone.
    PhraseBookCatalogue(QString datFolder, IniFile& settingsFile);

    static QString BookKey(int index); // "Book " + index

    // Rebuilds the catalogue from the built-in book and the settings file; CurrentBook is 0.
    void LoadBookCatalogue();

    const std::vector<BookEntry>& BookCatalogue() const { return books_; }
    int BookCount() const { return static_cast<int>(books_.size()); }
    const BookEntry& Entry(int index) const { return books_.at(static_cast<size_t>(index)); }

    int CurrentBook() const { return currentBook_; }
    // An index outside the catalogue selects the built-in book.
    void SetCurrentBook(int index);

    // The built-in book has no key of its own, so it cannot be renamed or deleted.
    bool CanRenameBook(int index) const;
    bool CanDeleteBook(int index) const;

    // DatFolder + BookFile + ".dat" of entry index.
    QString PhraseFilePath(int index) const;

    // Derives an unused base name from bookName (a BookName) and creates its empty phrase file.
    // Throws PhraseFileError when the file cannot be created.
    QByteArray NewBookFileName(const QByteArray& bookName) const;

    // name is trimmed, not empty and not in use. Creates the book's empty file, appends the
    // entry, stores it and returns its index. Throws PhraseFileError, changing nothing, when
    // the file cannot be created or the entry cannot be stored in the settings file.
    int AddBook(const QString& name);
    // name is trimmed and not empty. Returns false, changing nothing, for the built-in book or
    // an index outside the catalogue; throws PhraseFileError, changing nothing, when the new
    // name cannot be stored.
    bool RenameBook(int index, const QString& name);
    // Removes the entry and moves the later keys down by one. Returns false, changing nothing,
    // for the built-in book or an index outside the catalogue; throws PhraseFileError, changing
    // nothing, when the settings file cannot be written. The phrase file is deleted only when
    // asked and when no other book reads the same file; a failure to delete it is ignored.
    bool DeleteBook(int index, bool deleteFile);

private:
    bool IsUserBook(int index) const;
    // The error for a change the settings file would not take, naming the file and the reason.
    PhraseFileError StoreFailed() const;
    QString StoredValue(const QString& name, const QByteArray& bookFile) const;

    QString datFolder_;
    IniFile& settingsFile_;
    std::vector<BookEntry> books_;
    int currentBook_ = 0;
};
