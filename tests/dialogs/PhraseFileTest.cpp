/*
 * Checks the phrase book format on its own. PhraseFile turns bytes into lines and back, reads and
 * writes whole files under a size bound, and PhraseLoader builds a phrase list from a named book.
 * Decoding picks the encoding from a leading mark and reads unmarked text as Windows-1252.
 * Encoding prefers Windows-1252 and otherwise writes UTF-8 with a mark, or UTF-16 when only that
 * fits the bound. File cases run in temporary folders and check the exact PhraseFileError texts,
 * and that a failed write leaves the old file and no other file behind.
 */
#include "PhraseFile.h"
#include "FakePrompts.h"
#include "PhraseFileError.h"
#include "PhraseLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// An explicit size keeps embedded NULs, which a QByteArray built from a bare literal would stop
// at.
QByteArray Bytes(const char* text, qsizetype size) {
    return QByteArray(text, size);
}

// A failed check here is recorded but returns only from this helper, so the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class PhraseFileTest : public QObject {
    Q_OBJECT

private slots:
    void DecodeLines_data();
    void DecodeLines();
    void PhrasesFromLines_data();
    void PhrasesFromLines();
    void EncodeLines_data();
    void EncodeLines();
    void WriteLinesReplacesTheFileAndReadsBack();
    void WriteLinesIntoMissingFolderThrowsAndNamesTheFile();
    void WriteLinesNeverWritesAFileTheReaderRefuses_data();
    void WriteLinesNeverWritesAFileTheReaderRefuses();
    void ReadLinesOfMissingFileThrowsAndNamesTheFile();
    void ReadLinesRefusesWhatIsNotASmallRegularFile_data();
    void ReadLinesRefusesWhatIsNotASmallRegularFile();
    void ReadLinesTakesAFileAtTheBound();
    void LoadPhrasesWarnsForAnUnreadableFile_data();
    void LoadPhrasesWarnsForAnUnreadableFile();
    void LoadPhrasesKeepsEachDistinctLineOnce();
    void LoadPhrasesOfOnlyEmptyLinesIsFalseWithoutWarning();
};

void PhraseFileTest::DecodeLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // CR, LF and CR LF each end one line, and a line end after the last line adds no empty line.
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed line ends and empty lines")
        << QByteArray("a\r\n\rb\n\nc\r\r\nd") << QStringList{"a", "", "b", "", "c", "", "d"};
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("one CR LF is one empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("blanks kept") << QByteArray("  a \r\n  \r\n") << QStringList{"  a ", "  "};
    // Decoding stops at the first NUL, so c and d are dropped.
    QTest::newRow("NUL ends the text") << Bytes("a\r\nb\0c\r\nd", 9) << QStringList{"a", "b"};
    QTest::newRow("NUL first") << Bytes("\0a\r\n", 4) << QStringList();
    QTest::newRow("Windows-1252 bytes")
        << QByteArray("\x80 5\r\ncaf\xE9\r\n\x93quoted\x94")
        << QStringList{QStringLiteral("€ 5"), QStringLiteral("café"), QStringLiteral("“quoted”")};
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "caf\xC3\xA9\r\n\xE2\x82\xAC")
                                     << QStringList{QStringLiteral("café"), QStringLiteral("€")};
    // Without the mark, UTF-8 bytes are read one byte per character as Windows-1252.
    QTest::newRow("UTF-8 bytes without mark are Windows-1252")
        << QByteArray("caf\xC3\xA9") << QStringList{QStringLiteral("cafÃ©")};
    // The mark alone decodes as an empty file.
    QTest::newRow("UTF-8 mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList();
    // Only one mark is taken off; a second one stays as a character.
    QTest::newRow("UTF-8 second mark is a character")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringList{QStringLiteral("\uFEFFx")};
    QTest::newRow("UTF-16 LE with mark") << Bytes("\xFF\xFE"
                                                  "a\0\r\0\n\0\xAC\x20",
                                                  10)
                                         << QStringList{QStringLiteral("a"), QStringLiteral("€")};
    QTest::newRow("UTF-16 BE with mark") << Bytes("\xFE\xFF\0a\0\n\x20\xAC", 8)
                                         << QStringList{QStringLiteral("a"), QStringLiteral("€")};
    // In UTF-16 a zero byte inside a code unit does not end the text; only a whole zero unit does,
    // so c is dropped.
    QTest::newRow("UTF-16 NUL is a whole code unit") << Bytes("\xFF\xFE\0\x01"
                                                              "b\0\0\0c\0",
                                                              10)
                                                     << QStringList{QStringLiteral("Āb")};
    // A trailing half code unit is dropped.
    QTest::newRow("UTF-16 odd last byte dropped") << Bytes("\xFF\xFE"
                                                           "a\0b",
                                                           5)
                                                  << QStringList{QStringLiteral("a")};
    // Mark bytes after the start are read as ordinary Windows-1252 text.
    QTest::newRow("marks only count at the start")
        << QByteArray("a\r\n\xEF\xBB\xBF") << QStringList{"a", QStringLiteral("ï»¿")};
}

void PhraseFileTest::DecodeLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(PhraseFile::DecodeLines(bytes), lines);
}

void PhraseFileTest::PhrasesFromLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("phrases");

    // Empty lines and later repeats go, while a line of blanks is a phrase.
    QTest::newRow("empty and repeated lines go, blanks stay")
        << QStringList{"a", "", "  ", "b", "a"} << QStringList{"a", "  ", "b"};
    QTest::newRow("first occurrence keeps its place")
        << QStringList{"b", "a", "b", "c", "a"} << QStringList{"b", "a", "c"};
    // Comparison is exact, so letter case and a trailing blank make three distinct phrases.
    QTest::newRow("letter case and blanks make lines distinct")
        << QStringList{"Sun", "sun", "sun ", "Sun"} << QStringList{"Sun", "sun", "sun "};
    QTest::newRow("only empty lines") << QStringList{"", "", ""} << QStringList();
}

void PhraseFileTest::PhrasesFromLines() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, phrases);
    QCOMPARE(PhraseFile::PhrasesFromLines(lines), phrases);
}

void PhraseFileTest::EncodeLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty list is 0 bytes") << QStringList() << QByteArray();
    QTest::newRow("every line ends with CR LF")
        << QStringList{"b", "", "a"} << QByteArray("b\r\n\r\na\r\n");
    // Windows-1252 is chosen when every line can be written in it.
    QTest::newRow("Windows-1252 when every line fits")
        << QStringList{QStringLiteral("€ 5"), QStringLiteral("café")}
        << QByteArray("\x80 5\r\ncaf\xE9\r\n");
    QTest::newRow("UTF-8 with mark when a line does not fit")
        << QStringList{QStringLiteral("café"), QStringLiteral("Ωmega")}
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xC3\xA9\r\n\xCE\xA9mega\r\n");
    // Text whose Windows-1252 bytes would begin like a mark is written as UTF-8 with a mark, so
    // reading it back gives the same text.
    QTest::newRow("UTF-8 when the text would read as marked")
        << QStringList{QStringLiteral("ÿþx")} << QByteArray("\xEF\xBB\xBF\xC3\xBF\xC3\xBEx\r\n");
}

void PhraseFileTest::EncodeLines() {
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(PhraseFile::EncodeLines(lines), bytes);
    // Each case is also decoded again, so the bytes chosen here read back as the same lines.
    QCOMPARE(PhraseFile::DecodeLines(bytes), lines);
}

void PhraseFileTest::WriteLinesReplacesTheFileAndReadsBack() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("book.dat");
    WriteBytes(path, "old line\r\nanother\r\n");

    const QStringList lines{QStringLiteral("Ωmega"), QStringLiteral("naïve"), QString(), "z"};
    // Writing over an existing book replaces it, and the empty line in the middle survives the
    // round trip.
    PhraseFile::WriteLines(path, lines);
    QCOMPARE(PhraseFile::ReadLines(path), lines);

    // An empty list gives a 0-byte file, and after both writes no other file remains in the
    // folder.
    PhraseFile::WriteLines(path, {});
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"book.dat"});
}

void PhraseFileTest::WriteLinesIntoMissingFolderThrowsAndNamesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/book.dat");
    const QString readOnly = dir.filePath("ro.dat");
    QFile file(readOnly);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Owner-read permission alone makes the write refuse this file.
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner));
    const std::pair<QString, QString> cases[] = {
        {path, QStringLiteral("Cannot save file \"%1\": the folder \"%2\" does not exist.")
                   .arg(path, dir.filePath("missing"))},
        {readOnly, QStringLiteral("Cannot save file \"%1\": the file is read-only.").arg(readOnly)},
    };
    // Each target must throw PhraseFileError with exactly this text; returning normally fails the
    // test.
    for (const auto& [target, message] : cases) {
        try {
            PhraseFile::WriteLines(target, {"a"});
            QFAIL("no error");
        } catch (const PhraseFileError& error) {
            QCOMPARE(QString::fromStdString(error.what()), message);
        }
    }
}

void PhraseFileTest::ReadLinesOfMissingFileThrowsAndNamesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("none.dat");
    try {
        PhraseFile::ReadLines(path);
        QFAIL("no error");
    } catch (const PhraseFileError& error) {
        // Only the start of the message is checked.
        QVERIFY2(QString::fromStdString(error.what())
                     .startsWith(QStringLiteral("Cannot open file \"%1\".").arg(path)),
                 error.what());
    }
}

void PhraseFileTest::ReadLinesRefusesWhatIsNotASmallRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO without a writer") << "fifo";
    QTest::newRow("endless device") << "device";
    QTest::newRow("larger than the bound") << "large";
    QTest::newRow("folder") << "folder";
}

void PhraseFileTest::ReadLinesRefusesWhatIsNotASmallRegularFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.dat");
    // A FIFO with no writer, a link to an endless device, a sparse file one byte over LargestFile
    // and a folder must each be refused, with a message that goes on with "It is".
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "large") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(PhraseFile::LargestFile + 1)); // sparse: no time, no space
    } else {
        QVERIFY(QDir(dir.path()).mkdir("book.dat"));
    }
    try {
        PhraseFile::ReadLines(path);
        QFAIL("no error");
    } catch (const PhraseFileError& error) {
        QVERIFY2(QString::fromStdString(error.what())
                     .startsWith(QStringLiteral("Cannot open file \"%1\". It is").arg(path)),
                 error.what());
    }
}

void PhraseFileTest::ReadLinesTakesAFileAtTheBound() {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.dat");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("a\r\n") == 3);
    QVERIFY(file.resize(PhraseFile::LargestFile)); // the rest is NUL, which ends the text
    file.close();
    // A file of exactly LargestFile bytes is accepted.
    QCOMPARE(PhraseFile::ReadLines(path), QStringList{"a"});
}

void PhraseFileTest::LoadPhrasesWarnsForAnUnreadableFile_data() {
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("missing file") << false;
    QTest::newRow("a folder in its place") << true;
}

void PhraseFileTest::LoadPhrasesWarnsForAnUnreadableFile() {
    QFETCH(bool, folderInItsPlace);
    QTemporaryDir dir;
    const QString datFolder = dir.path() + "/";
    if (folderInItsPlace)
        QVERIFY(QDir(dir.path()).mkdir("animals.dat"));
    FakePrompts prompts;
    PhraseLoader loader(datFolder, prompts);
    QStringList phraseList{"left over"};

    // The name has no extension; as the message shows, the loader joins datFolder, the name and
    // .dat.
    QVERIFY(!loader.LoadPhrases("animals", phraseList));

    // The list is emptied even when loading fails.
    QVERIFY(phraseList.isEmpty());
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown[0].kind, Prompts::Kind::Warning);
    QCOMPARE(prompts.shown[0].text, QStringLiteral("Unable to open file \"%1animals.dat\": no "
                                                   "phrases loaded")
                                        .arg(datFolder));
}

void PhraseFileTest::LoadPhrasesKeepsEachDistinctLineOnce() {
    QTemporaryDir dir;
    // The lines are a, empty, two blanks, b, a. The empty line and the repeated a go, and the
    // blank line stays.
    WriteBytes(dir.filePath("book.dat"), "a\r\n\r\n  \r\nb\r\na");
    FakePrompts prompts;
    PhraseLoader loader(dir.path() + "/", prompts);
    QStringList phraseList{"left over"};

    // Returns true because phrases were loaded, and nothing is reported.
    QVERIFY(loader.LoadPhrases("book", phraseList));
    QCOMPARE(phraseList, (QStringList{"a", "  ", "b"}));
    QVERIFY(prompts.shown.isEmpty());
}

void PhraseFileTest::LoadPhrasesOfOnlyEmptyLinesIsFalseWithoutWarning() {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("blank.dat"), "\r\n\n\r");
    WriteBytes(dir.filePath("empty.dat"), "");
    FakePrompts prompts;
    PhraseLoader loader(dir.path() + "/", prompts);
    QStringList phraseList;

    // A book of only empty lines and an empty book both return false, with no message, unlike a
    // missing book.
    QVERIFY(!loader.LoadPhrases("blank", phraseList));
    QVERIFY(!loader.LoadPhrases("empty", phraseList));
    QVERIFY(phraseList.isEmpty());
    QVERIFY(prompts.shown.isEmpty());
}

// Phrases of `unit` repeated, each line `perLine` units long, coming to about `megabytes` MB in
// UTF-16.
QStringList BigBook(QChar unit, int perLine, int megabytes) {
    const QString line(perLine, unit);
    // Each line costs 2 * perLine bytes plus 4 for CR LF in UTF-16, and the one extra line puts
    // the total just past the size asked for. For 20 units and 12 MB that is 12582912 / 44 + 1 =
    // 285976 lines.
    return QStringList(megabytes * 1024 * 1024 / (2 * perLine + 4) + 1, line);
}

void PhraseFileTest::WriteLinesNeverWritesAFileTheReaderRefuses_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("written");
    // 12 MB of CJK text in UTF-16 would take 18 MB in UTF-8.
    QTest::newRow("CJK: UTF-16 fits") << BigBook(QChar(0x4E2D), 20, 12) << true;
    // At 17 MB, even UTF-16 goes past the bound.
    QTest::newRow("CJK: nothing fits") << BigBook(QChar(0x4E2D), 20, 17) << false;
    // 16.5 MB in Windows-1252, twice that in UTF-16.
    QTest::newRow("Latin: nothing fits") << BigBook(QLatin1Char('a'), 60, 33) << false;
}

void PhraseFileTest::WriteLinesNeverWritesAFileTheReaderRefuses() {
    QFETCH(QStringList, lines);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.dat");
    WriteBytes(path, "old\r\n");
    // Success must mean the reader takes the lines back unchanged. Failure must name the book and
    // the 16 MB bound, keep the old content and leave no other file.
    try {
        PhraseFile::WriteLines(path, lines);
        QVERIFY(written);
        QCOMPARE(PhraseFile::ReadLines(path), lines);
    } catch (const PhraseFileError& error) {
        QVERIFY2(!written, error.what());
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.contains(path) && message.contains("16 MB"), error.what());
        QCOMPARE(PhraseFile::ReadLines(path), QStringList{"old"});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"book.dat"});
    }
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(PhraseFileTest)
#include "PhraseFileTest.moc"
