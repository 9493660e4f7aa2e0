// Feeds arbitrary bytes to the settings file and loads the phrasebook catalogue from it, then
// adds, renames and deletes a book as the manager does. Every book must read its phrases from
// the data folder, and the stored catalogue must load back as the one in memory.
#include "FuzzScratch.h"
#include "PhraseBookCatalogue.h"
#include "PhraseFileError.h"
#include "platform/IniFile.h"

#include <QFileInfo>

namespace {

bool SameBooks(const PhraseBookCatalogue& a, const PhraseBookCatalogue& b) {
    return a.BookCatalogue() == b.BookCatalogue();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString dat = FuzzFolder() + QStringLiteral("dat/");
    QDir(dat).removeRecursively();
    QDir().mkpath(dat);
    const QString path = dat + QStringLiteral("vexlet.ini");
    WriteFuzzFile(path, FuzzBytes(data, size));

    IniFile ini(path);
    PhraseBookCatalogue catalogue(dat, ini);
    catalogue.LoadBookCatalogue();
    FuzzCheck(catalogue.BookCount() >= 1 && catalogue.CurrentBook() == 0);
    for (int i = 0; i < catalogue.BookCount(); ++i) {
        const QString file = catalogue.PhraseFilePath(i);
        FuzzCheck(file.startsWith(dat) && !file.mid(dat.size()).contains(QLatin1Char('/')));
    }

    try {
        const int added = catalogue.AddBook(QStringLiteral("Fuzzy, Book ü"));
        FuzzCheck(QFileInfo::exists(catalogue.PhraseFilePath(added)));
        FuzzCheck(catalogue.RenameBook(added, QStringLiteral("Renamed")));
    } catch (const PhraseFileError&) {
        // every candidate name taken: the catalogue is unchanged
    }
    if (catalogue.BookCount() > 1) {
        catalogue.SetCurrentBook(catalogue.BookCount() - 1);
        FuzzCheck(catalogue.DeleteBook(1, true));
    }

    PhraseBookCatalogue reloaded(dat, ini);
    reloaded.LoadBookCatalogue();
    FuzzCheck(SameBooks(catalogue, reloaded));
    return 0;
}
