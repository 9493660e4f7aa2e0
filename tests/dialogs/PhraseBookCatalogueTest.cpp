/*
 * These tests cover a phrase book catalogue. It keeps a built-in book at index 0 and lists the
 * player's books as numbered keys in a PhraseBooks settings section, each value holding a display
 * name and a data file base name. Each test builds a throwaway data folder through DataFolder and
 * loads a catalogue from it. It then adds, renames or deletes a book and checks both the entries
 * held in memory and what reached the disk. VerifyStoredAsHeld ends most tests by loading a second
 * catalogue from the same folder, so every change must survive a restart. Failing writes are
 * provoked by a missing data folder or a folder sitting where the settings file goes.
 */
#include "PhraseBookCatalogue.h"
#include "PhraseFileError.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Entries = QList<QPair<QString, QString>>; // name, file

// Flattens the catalogue into (name, file) pairs, built-in entry included, so whole catalogues
// compare with one QCOMPARE and print readably on failure.
Entries EntriesOf(const PhraseBookCatalogue& catalogue) {
    Entries entries;
    for (const BookEntry& entry : catalogue.BookCatalogue())
        entries.append({entry.Name(), entry.File()});
    return entries;
}

// A data folder with its settings file; the catalogue reads and writes through it.
struct DataFolder {
    // The folder and all it holds are removed when the DataFolder goes away, so each test starts
    // empty; dir must stay declared first because the next two fields are initialised from its
    // path.
    QTemporaryDir dir;
    // Ends in a slash because base names and ".dat" are appended to it directly.
    QString datFolder = dir.path() + "/";
    // The settings file is not created here; the no-file and failing-write tests rely on it being
    // absent until something writes it.
    IniFile settings{datFolder + "vexlet.ini"};

    // Raw bytes give the tests exact control over line ends, byte order mark, letter case and
    // encoding; a failed open marks the test failed but only returns from this helper.
    void WriteSettings(const QByteArray& bytes) {
        QFile file(settings.FileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Opening for writing creates an empty file, or truncates an existing one.
    void Touch(const QString& base) {
        QFile file(datFolder + base + ".dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    bool Exists(const QString& base) const { return QFileInfo::exists(datFolder + base + ".dat"); }
    QString Stored(int index) const {
        return settings.ReadString("PhraseBooks", PhraseBookCatalogue::BookKey(index), "<none>");
    }
    QStringList Keys() const { return settings.ReadSection("PhraseBooks"); }
    // Reads everything back from disk as the next start would, independent of any catalogue
    // already in use.
    std::unique_ptr<PhraseBookCatalogue> Loaded() {
        auto catalogue = std::make_unique<PhraseBookCatalogue>(datFolder, settings);
        catalogue->LoadBookCatalogue();
        return catalogue;
    }
};

// What the next start would read must be what the catalogue holds now.
void VerifyStoredAsHeld(DataFolder& data, const PhraseBookCatalogue& catalogue) {
    QCOMPARE(EntriesOf(*data.Loaded()), EntriesOf(catalogue));
    // The built-in book is never stored, so one key per player's book is expected; a stale key
    // left after a delete makes this count too high.
    QCOMPARE(data.Keys().size(), catalogue.BookCount() - 1);
}

// Five books: entries 0 (built in) to 4, each with its file.
void MakeFiveBooks(DataFolder& data) {
    // The unrelated Vexlet section lets later tests check that rewriting PhraseBooks leaves other
    // sections alone.
    data.WriteSettings("[Vexlet]\r\nLevel=2\r\n[PhraseBooks]\r\nBook 1=One,one\r\n"
                       "Book 2=Two,two\r\nBook 3=Three,three\r\nBook 4=Four,four\r\n");
    for (const char* base : {"phrases", "one", "two", "three", "four"})
        data.Touch(base);
}

} // namespace

// QtTest runs each private slot as one test, and a slot with a matching _data slot once per data
// row.
class PhraseBookCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void StartsWithTheBuiltInBookAlone();
    void LoadBookCatalogue_data();
    void LoadBookCatalogue();
    void NewBookFileName_data();
    void NewBookFileName();
    void NewBookFileNameNeverEmptiesAnExistingFile();
    void AddBookStoresTheWholeNameAndMakesAnEmptyFile();
    void AddBookThatCannotCreateItsFileChangesNothing();
    void AddBookThatCannotBeListedChangesNothing();
    void ChangeThatCannotBeStoredChangesNothing_data();
    void ChangeThatCannotBeStoredChangesNothing();
    void NamesWithCommasSurviveTheNextStart();
    void RenameBookRewritesItsKeyOnly();
    void BuiltInBookCannotBeRenamedOrDeleted();
    void DeleteBook_data();
    void DeleteBook();
    void DeleteBookRemovesTheFileOnlyWhenAskedAndUnshared();
    void DeleteBookRewritesAValueWithoutComma_data();
    void DeleteBookRewritesAValueWithoutComma();
    void DeleteBookKeepsTheFileOfABookCutAtABlank();
    void NameCutAtABlankReadsBackTheSame_data();
    void NameCutAtABlankReadsBackTheSame();
    void DeleteBookRewritesOnlyTheMovedKeys_data();
    void DeleteBookRewritesOnlyTheMovedKeys();
};

// Without LoadBookCatalogue the catalogue still holds the built-in book, reading phrases.dat, and
// makes it current.
void PhraseBookCatalogueTest::StartsWithTheBuiltInBookAlone() {
    DataFolder data;
    PhraseBookCatalogue catalogue(data.datFolder, data.settings);
    QCOMPARE(catalogue.BookCount(), 1);
    QCOMPARE(EntriesOf(catalogue), (Entries{{"Default", "phrases"}}));
    QCOMPARE(catalogue.PhraseFilePath(0), data.datFolder + "phrases.dat");
    QCOMPARE(catalogue.CurrentBook(), 0);
}

void PhraseBookCatalogueTest::LoadBookCatalogue_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<Entries>("books"); // after the built-in book

    QTest::newRow("no file") << QByteArray() << Entries{};
    QTest::newRow("no section") << QByteArray("[Vexlet]\r\nLevel=1\r\n") << Entries{};
    // Reading stops at the first missing number, so Book 3 is never reached without Book 2.
    QTest::newRow("gap ends the catalogue")
        << QByteArray("[PhraseBooks]\r\nBook 1=Animals,animals\r\nBook 3=Birds,birds\r\n")
        << Entries{{"Animals", "animals"}};
    // An empty value also stops reading, even with later keys present.
    QTest::newRow("empty value ends the catalogue")
        << QByteArray("[PhraseBooks]\r\nBook 1=\r\nBook 2=Birds,birds\r\n") << Entries{};
    QTest::newRow("blanks around both parts")
        << QByteArray("[PhraseBooks]\r\nBook 1= Animals , animals \r\n")
        << Entries{{"Animals", "animals"}};
    // The value is split at its last comma, so the name keeps its inner comma; the name is then
    // cut to 32 characters and the file to 8.
    QTest::newRow("names and files cut to 32 and 8")
        << QByteArray("[PhraseBooks]\r\nBook 1=A name of forty characters, exactly!!,"
                      "verylongfile\r\n")
        << Entries{{"A name of forty characters, exac", "verylong"}};
    QTest::newRow("comma first gives an empty name")
        << QByteArray("[PhraseBooks]\r\nBook 1=,nameless\r\n") << Entries{{"", "nameless"}};
    QTest::newRow("name with commas kept whole")
        << QByteArray("[PhraseBooks]\r\nBook 1=Salt, Pepper, Oil,saltpepp\r\n")
        << Entries{{"Salt, Pepper, Oil", "saltpepp"}};
    // Without a comma the whole value serves as both name and file, and the books after it still
    // load.
    QTest::newRow("value without comma keeps its place")
        << QByteArray("[PhraseBooks]\r\nBook 1=A,a\r\nBook 2=Birds\r\nBook 3=C,c\r\n")
        << Entries{{"A", "a"}, {"Birds", "Birds"}, {"C", "c"}};
    // Slashes are dropped from the file part while dots stay, so "../x/y" becomes "..xy" and
    // cannot name a path outside the folder.
    QTest::newRow("file part cannot leave the data folder")
        << QByteArray("[PhraseBooks]\r\nBook 1=Odd,../x/y\r\n") << Entries{{"Odd", "..xy"}};
    // Bytes are read as Windows-1252 when no byte order mark is present, and section and key names
    // match in any letter case.
    QTest::newRow("Windows-1252 name, any letter case of section and key")
        << QByteArray("[phrasebooks]\r\nbook 1=Caf\xE9 \x80,cafe\r\n")
        << Entries{{QStringLiteral("Café €"), "cafe"}};
}

void PhraseBookCatalogueTest::LoadBookCatalogue() {
    QFETCH(QByteArray, settings);
    QFETCH(Entries, books);
    DataFolder data;
    if (!settings.isEmpty())
        data.WriteSettings(settings);
    PhraseBookCatalogue catalogue(data.datFolder, data.settings);
    // Set before loading to show that loading keeps the current book.
    catalogue.SetCurrentBook(0);

    catalogue.LoadBookCatalogue();

    QCOMPARE(EntriesOf(catalogue), (Entries{{"Default", "phrases"}} + books));
    QCOMPARE(catalogue.CurrentBook(), 0);
    // Loading must never create the settings file when there was none.
    QCOMPARE(QFileInfo::exists(data.settings.FileName()), !settings.isEmpty());
}

void PhraseBookCatalogueTest::NewBookFileName_data() {
    QTest::addColumn<QString>("name");
    // Each expected base builds on the previous one: it is cut so that "_n" still fits in 8
    // characters, then given the next number, e.g. "cat_1_2" plus "_3" would be 9 long, so it
    // becomes "cat_1_" + "_3" = "cat_1__3".
    QTest::addColumn<QStringList>("candidates"); // each one made while the ones before exist

    QTest::newRow("Capital Cities")
        << "Capital Cities"
        << QStringList{"capitalc", "capita_1", "capita_2", "capita_3", "capita_4", "capita_5",
                       "capita_6", "capita_7", "capita_8", "capita_9", "capit_10", "capit_11"};
    QTest::newRow("Cat") << "Cat" << QStringList{"cat", "cat_1", "cat_1_2", "cat_1__3", "cat_1__4"};
    // With no usable character the first base is empty, and numbering starts from there.
    QTest::newRow("no usable character")
        << "???" << QStringList{"", "_1", "_1_2", "_1_2_3", "_1_2_3_4", "_1_2_3_5"};
    // Only A to Z fold to lower case; accented letters, the hyphen and blanks are dropped, leaving
    // "clairb".
    QTest::newRow("only A to Z fold, other letters go")
        << QStringLiteral("Éclair Ä-b") << QStringList{"clairb"};
    // Digits and underscores stay, and the result is cut to 8: "top_10li".
    QTest::newRow("digits and underscore stay") << "Top_10 Lists" << QStringList{"top_10li"};
}

void PhraseBookCatalogueTest::NewBookFileName() {
    QFETCH(QString, name);
    QFETCH(QStringList, candidates);
    DataFolder data;
    PhraseBookCatalogue catalogue(data.datFolder, data.settings);

    for (const QString& expected : candidates) {
        // The name is first limited as a stored name would be, matching what AddBook passes.
        const QByteArray base = catalogue.NewBookFileName(BookEntry::ToBookName(name));
        QCOMPARE(QString::fromLatin1(base), expected);
        // Each call must leave its chosen file created and empty, which is what makes the next
        // call pick another base.
        QCOMPARE(QFileInfo(data.datFolder + expected + ".dat").size(), 0);
    }
    // Choosing file names must not touch the settings file.
    QVERIFY(!QFileInfo::exists(data.settings.FileName()));
}

void PhraseBookCatalogueTest::NewBookFileNameNeverEmptiesAnExistingFile() {
    DataFolder data;
    QFile file(data.datFolder + "cat.dat");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Kept\r\n");
    file.close();
    PhraseBookCatalogue catalogue(data.datFolder, data.settings);

    // cat.dat already exists with content, so it counts as taken; its 6 bytes must stay untouched.
    QCOMPARE(catalogue.NewBookFileName("Cat"), QByteArray("cat_1"));
    QCOMPARE(QFileInfo(file.fileName()).size(), 6);
}

void PhraseBookCatalogueTest::AddBookStoresTheWholeNameAndMakesAnEmptyFile() {
    DataFolder data;
    auto catalogue = data.Loaded();
    const QString longName = "Animals of the world, big and small ones"; // 40 characters

    // AddBook returns the index of the new book.
    QCOMPARE(catalogue->AddBook(longName), 1);
    QCOMPARE(catalogue->AddBook("Birds"), 2);

    QCOMPARE(catalogue->BookCount(), 3);
    QCOMPARE(EntriesOf(*catalogue), (Entries{{"Default", "phrases"},
                                             {"Animals of the world, big and sm", "animalso"},
                                             {"Birds", "birds"}}));
    // The settings keep the whole 40-character name, while the entry holds only its first 32
    // characters.
    QCOMPARE(data.Stored(1), longName + ",animalso");
    QCOMPARE(data.Stored(2), QString("Birds,birds"));
    QCOMPARE(QFileInfo(data.datFolder + "animalso.dat").size(), 0);
    QCOMPARE(QFileInfo(data.datFolder + "birds.dat").size(), 0);
    // The player's books are the player's alone.
    QCOMPARE(QFile::permissions(data.datFolder + "birds.dat"),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::AddBookThatCannotCreateItsFileChangesNothing() {
    DataFolder data;
    // This folder does not exist, so creating birds.dat fails and AddBook must throw before
    // anything reaches the settings.
    const QString missingFolder = data.datFolder + "missing/";
    PhraseBookCatalogue catalogue(missingFolder, data.settings);

    try {
        catalogue.AddBook("Birds");
        QFAIL("no error");
    } catch (const PhraseFileError& error) {
        QVERIFY2(QString::fromStdString(error.what())
                     .startsWith(
                         QStringLiteral("Cannot create file \"%1birds.dat\".").arg(missingFolder)),
                 error.what());
    }
    QCOMPARE(catalogue.BookCount(), 1);
    QVERIFY(!QFileInfo::exists(data.settings.FileName()));
}

void PhraseBookCatalogueTest::AddBookThatCannotBeListedChangesNothing() {
    DataFolder data;
    // Writing the settings then fails, and AddBook must leave no birds.dat behind.
    QVERIFY(QDir().mkdir(data.settings.FileName())); // a folder where the settings file goes
    PhraseBookCatalogue catalogue(data.datFolder, data.settings);

    try {
        catalogue.AddBook("Birds");
        QFAIL("no error");
    } catch (const PhraseFileError& error) {
        QVERIFY2(QString::fromStdString(error.what()).contains(data.settings.FileName()),
                 error.what());
    }
    QCOMPARE(catalogue.BookCount(), 1);
    QVERIFY(!data.Exists("birds"));
}

void PhraseBookCatalogueTest::ChangeThatCannotBeStoredChangesNothing_data() {
    QTest::addColumn<bool>("deleting");
    QTest::newRow("rename") << false;
    QTest::newRow("delete with its file") << true;
}

void PhraseBookCatalogueTest::ChangeThatCannotBeStoredChangesNothing() {
    QFETCH(bool, deleting);
    DataFolder data;
    MakeFiveBooks(data);
    auto catalogue = data.Loaded();
    // The book under change is the current one, so a failed delete must not move the current book
    // either.
    catalogue->SetCurrentBook(2);
    const Entries before = EntriesOf(*catalogue);
    // The settings file becomes a folder: every write fails from here on.
    QVERIFY(QFile::remove(data.settings.FileName()));
    QVERIFY(QDir().mkdir(data.settings.FileName()));

    try {
        if (deleting)
            catalogue->DeleteBook(2, true);
        else
            catalogue->RenameBook(2, "Deux");
        QFAIL("no error");
    } catch (const PhraseFileError& error) {
        QVERIFY2(QString::fromStdString(error.what()).contains(data.settings.FileName()),
                 error.what());
    }
    QCOMPARE(EntriesOf(*catalogue), before);
    QCOMPARE(catalogue->CurrentBook(), 2);
    // The delete asked for its file to go, yet after the failed write two.dat must still be there.
    QVERIFY(data.Exists("two"));
}

void PhraseBookCatalogueTest::NamesWithCommasSurviveTheNextStart() {
    DataFolder data;
    auto catalogue = data.Loaded();
    catalogue->AddBook("Salt, Pepper");
    // A lone comma has no usable character, so its file base is empty.
    catalogue->AddBook(",");
    // Renaming keeps the file chosen when the book was added.
    catalogue->RenameBook(1, "Salt, Pepper, Oil");

    QCOMPARE(EntriesOf(*catalogue),
             (Entries{{"Default", "phrases"}, {"Salt, Pepper, Oil", "saltpepp"}, {",", ""}}));
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::RenameBookRewritesItsKeyOnly() {
    DataFolder data;
    MakeFiveBooks(data);
    auto catalogue = data.Loaded();
    catalogue->SetCurrentBook(3);
    const QString longName = "A new name that is longer than thirty-two";

    // Renaming a player's book returns true.
    QVERIFY(catalogue->RenameBook(2, longName));

    QCOMPARE(catalogue->Entry(2).Name(), longName.left(32));
    QCOMPARE(catalogue->Entry(2).File(), QString("two"));
    // As with AddBook, the whole new name is stored and the held name is its first 32 characters.
    QCOMPARE(data.Stored(2), longName + ",two");
    // The neighbouring keys, the current book and the other section must be untouched by a rename.
    QCOMPARE(data.Stored(1), QString("One,one"));
    QCOMPARE(data.Stored(3), QString("Three,three"));
    QCOMPARE(catalogue->CurrentBook(), 3);
    QVERIFY(data.Exists("two"));
    QCOMPARE(data.settings.ReadString("Vexlet", "Level", ""), QString("2"));
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::BuiltInBookCannotBeRenamedOrDeleted() {
    DataFolder data;
    MakeFiveBooks(data);
    auto catalogue = data.Loaded();
    catalogue->SetCurrentBook(2);
    const Entries before = EntriesOf(*catalogue);

    // Index 0 and indexes outside 1 to 4 are refused with false rather than an exception, and
    // nothing changes on disk.
    QVERIFY(!catalogue->CanRenameBook(0));
    QVERIFY(!catalogue->CanDeleteBook(0));
    QVERIFY(catalogue->CanRenameBook(4) && catalogue->CanDeleteBook(4));
    QVERIFY(!catalogue->CanDeleteBook(5));
    QVERIFY(!catalogue->RenameBook(0, "Mine"));
    QVERIFY(!catalogue->DeleteBook(0, true));
    QVERIFY(!catalogue->DeleteBook(5, true));
    QVERIFY(!catalogue->RenameBook(-1, "Mine"));

    QCOMPARE(EntriesOf(*catalogue), before);
    QCOMPARE(catalogue->CurrentBook(), 2);
    QCOMPARE(data.Keys().size(), 4);
    QVERIFY(data.Exists("phrases"));
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::DeleteBook_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QStringList>("stored"); // Book 1, Book 2, ... afterwards

    // The current book after the deleted one moves down by one; deleting the current book makes
    // the built-in book current; one before it stays.
    QTest::newRow("middle; current after it moves down")
        << 2 << 3 << 2 << QStringList{"One,one", "Three,three", "Four,four"};
    QTest::newRow("current one; built-in book becomes current")
        << 2 << 2 << 0 << QStringList{"One,one", "Three,three", "Four,four"};
    QTest::newRow("current before it stays")
        << 2 << 1 << 1 << QStringList{"One,one", "Three,three", "Four,four"};
    QTest::newRow("first book") << 1 << 4 << 3
                                << QStringList{"Two,two", "Three,three", "Four,four"};
    QTest::newRow("last book") << 4 << 0 << 0 << QStringList{"One,one", "Two,two", "Three,three"};
}

void PhraseBookCatalogueTest::DeleteBook() {
    QFETCH(int, index);
    QFETCH(int, current);
    QFETCH(int, currentAfter);
    QFETCH(QStringList, stored);
    DataFolder data;
    MakeFiveBooks(data);
    auto catalogue = data.Loaded();
    catalogue->SetCurrentBook(current);

    // Passing false keeps the book's data file.
    QVERIFY(catalogue->DeleteBook(index, false));

    QCOMPARE(catalogue->BookCount(), 4);
    QCOMPARE(catalogue->CurrentBook(), currentAfter);
    QStringList keys;
    // The remaining books must be stored as Book 1 to Book 3 with no gap, or the next load would
    // stop early.
    for (int i = 1; i <= stored.size(); ++i) {
        QCOMPARE(data.Stored(i), stored[i - 1]);
        keys.append(PhraseBookCatalogue::BookKey(i));
    }
    QCOMPARE(data.Keys(), keys);
    QCOMPARE(data.settings.ReadString("Vexlet", "Level", ""), QString("2"));
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::DeleteBookRemovesTheFileOnlyWhenAskedAndUnshared() {
    DataFolder data;
    // Book 3 shares one.dat with Book 1, and Book 4 shares phrases.dat with the built-in book.
    data.WriteSettings("[PhraseBooks]\r\nBook 1=One,one\r\nBook 2=Two,two\r\n"
                       "Book 3=Copy of one,one\r\nBook 4=Mine,phrases\r\n");
    for (const char* base : {"phrases", "one", "two"})
        data.Touch(base);
    auto catalogue = data.Loaded();

    QVERIFY(catalogue->DeleteBook(2, false));
    QVERIFY(data.Exists("two"));
    // After Two is gone, index 1 is One, and Copy of one still reads one.dat.
    QVERIFY(catalogue->DeleteBook(1, true)); // "Copy of one" still reads one.dat
    QVERIFY(data.Exists("one"));
    // Index 2 is now Mine.
    QVERIFY(catalogue->DeleteBook(2, true)); // the built-in book reads phrases.dat
    QVERIFY(data.Exists("phrases"));
    // Copy of one is now the only book reading one.dat, so its file goes with it.
    QVERIFY(catalogue->DeleteBook(1, true));
    QVERIFY(!data.Exists("one"));

    QCOMPARE(EntriesOf(*catalogue), (Entries{{"Default", "phrases"}}));
    QVERIFY(data.Keys().isEmpty());
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::DeleteBookKeepsTheFileOfABookCutAtABlank() {
    // Cut to 8, "Spaced  xx" would end in blanks that the next read trims away.
    DataFolder data;
    // Deleting Book 1 moves this book into Book 1, so its value is rewritten; the file it reads
    // must stay the same both now and after a reload.
    data.WriteSettings("[PhraseBooks]\r\nBook 1=A,a\r\nBook 2=Long name ending at a blank x,"
                       "Spaced  xx\r\n");
    auto catalogue = data.Loaded();
    const QString fileBefore = catalogue->PhraseFilePath(2);

    QVERIFY(catalogue->DeleteBook(1, true));

    QCOMPARE(catalogue->PhraseFilePath(1), fileBefore);
    QCOMPARE(data.Loaded()->PhraseFilePath(1), fileBefore);
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::NameCutAtABlankReadsBackTheSame_data() {
    // In each row the 32nd character is a blank, so a 32-character cut would end in blanks.
    QTest::addColumn<QString>("name"); // its 32nd character is a blank
    const QString tail = " and more";
    QTest::newRow("Windows-1252") << QString(31, u'x') + tail;
    QTest::newRow("outside Windows-1252") << QString(31, QChar(0x0416)) + tail;
    QTest::newRow("blanks before the cut") << QString(29, QChar(0x0416)) + "   " + tail;
}

void PhraseBookCatalogueTest::NameCutAtABlankReadsBackTheSame() {
    // Stored whole, the name is cut when it is read; once a deletion rewrites it cut, the next
    // start must still read the same name.
    QFETCH(QString, name);
    DataFolder data;
    // The leading UTF-8 byte order mark makes the name read as UTF-8, so characters outside
    // Windows-1252 survive.
    data.WriteSettings("\xEF\xBB\xBF[PhraseBooks]\r\nBook 1=First,first\r\nBook 2=" +
                       name.toUtf8() + ",second\r\n");
    auto catalogue = data.Loaded();
    // A name added now and the same name loaded from the file must show identically, with no
    // trailing blank.
    const QString added = catalogue->Entry(catalogue->AddBook(name)).Name();
    const QString shown = catalogue->Entry(2).Name();
    QCOMPARE(added, shown);
    QVERIFY(!shown.endsWith(' '));

    // Deleting Book 1 moves the long name into Book 1, written as the catalogue now holds it.
    QVERIFY(catalogue->DeleteBook(1, false));

    QCOMPARE(catalogue->Entry(1).Name(), shown);
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::DeleteBookRewritesOnlyTheMovedKeys_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("after");

    // Only the lines whose values change are rewritten: each keeps its key's spelling, loses its
    // spacing and ends in CRLF; the old last key goes, and comments, other sections and a final
    // line without a line end stay byte for byte.
    QTest::newRow("comments, spellings and line ends")
        << QByteArray("; mine\n[Vexlet]\r\nLevel=2\r\n\r\n[PhraseBooks]\r\nBook 1=One,one\r\n"
                      "; a note\n  Book 2 = Two , two\r\nbook 3=Three,three\nBook 4=Four,four\r\n"
                      "\r\n[Records]\r\nName=x")
        << 2
        << QByteArray("; mine\n[Vexlet]\r\nLevel=2\r\n\r\n[PhraseBooks]\r\nBook 1=One,one\r\n"
                      "; a note\nBook 2=Three,three\r\nbook 3=Four,four\r\n"
                      "\r\n[Records]\r\nName=x");
    // The section appears twice in different letter case, and its keys are rewritten in whichever
    // copy holds them.
    QTest::newRow("section twice")
        << QByteArray("[PhraseBooks]\r\nBook 1=One,one\r\n[Other]\r\nx=1\r\n[phrasebooks]\r\n"
                      "Book 2=Two,two\r\nBook 3=Three,three\r\n")
        << 1
        << QByteArray("[PhraseBooks]\r\nBook 1=Two,two\r\n[Other]\r\nx=1\r\n[phrasebooks]\r\n"
                      "Book 2=Three,three\r\n");
}

void PhraseBookCatalogueTest::DeleteBookRewritesOnlyTheMovedKeys() {
    QFETCH(QByteArray, before);
    QFETCH(int, index);
    QFETCH(QByteArray, after);
    DataFolder data;
    data.WriteSettings(before);
    auto catalogue = data.Loaded();

    QVERIFY(catalogue->DeleteBook(index, false));

    QFile file(data.settings.FileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A byte-exact comparison, so any rewriting of untouched lines shows up.
    QCOMPARE(file.readAll(), after);
    VerifyStoredAsHeld(data, *catalogue);
}

void PhraseBookCatalogueTest::DeleteBookRewritesAValueWithoutComma_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("stored"); // as read back
    // A value without a comma is rewritten with its file part stated, so it still reads back as
    // name and file.
    QTest::newRow("a name") << QByteArray("Birds") << "Birds,Birds";
    // Written as ',' it would read back as a lone comma: the quotes are the reader's.
    QTest::newRow("a quote") << QByteArray("'") << "','";
    QTest::newRow("a double quote") << QByteArray("\"") << "\",\"";
}

void PhraseBookCatalogueTest::DeleteBookRewritesAValueWithoutComma() {
    QFETCH(QByteArray, value);
    QFETCH(QString, stored);
    DataFolder data;
    data.WriteSettings("[PhraseBooks]\r\nBook 1=A,a\r\nBook 2=" + value + "\r\nBook 3=C,c\r\n");
    auto catalogue = data.Loaded();

    // Deleting Book 1 moves the comma-less value into Book 1.
    QVERIFY(catalogue->DeleteBook(1, true));

    QCOMPARE(data.Stored(1), stored);
    QCOMPARE(data.Stored(2), QString("C,c"));
    VerifyStoredAsHeld(data, *catalogue);
}

// Runs the tests under a core application without a GUI; the moc include supplies the meta-object
// code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(PhraseBookCatalogueTest)
#include "PhraseBookCatalogueTest.moc"
