// Import and export of plain text phrase lists in the phrase editor, and the marks on phrases
// the game passes over.
#include "PhraseImport.h"
#include "PhraseEditorForm.h"
#include "PhraseFile.h"
#include "PhraseFileDialogs.h"
#include "PhraseListModel.h"
#include "PhraseTextFile.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

namespace {

// The game's rule as far as these tests need it: ASCII letters, and at most 20 characters.
PassedOver TestCheck(const QString& phrase) {
    // Sets letters once any character is an ASCII letter, then reports two separate marks, for
    // example "12 + 3 = 15" has no letters, "A stitch in time saves nine" has 27 characters so is
    // too long, and "1234567890 1234567890" has 21 characters so is both.
    bool letters = false;
    for (const QChar c : phrase)
        letters = letters || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    return {!letters, phrase.size() > 20};
}

// Answers the file dialogs from a script and counts how often each was shown.
class ScriptedFiles final : public PhraseFileDialogs {
public:
    // The scripted paths that OpenFiles hands back; left empty it plays a cancelled dialog, as the
    // last part of ExportThenImportGivesTheSameBook relies on.
    QStringList open;
    QString save;
    // Records the name the form proposed for saving, so a test can check that "book.dat" is
    // offered as "book.txt".
    QString suggested;
    QStringList OpenFiles(QWidget*) override { return open; }
    QString SaveFile(QWidget*, const QString& suggestedName) override {
        suggested = suggestedName;
        return save;
    }
};

// A data folder with one book file, "book.dat", and room for the files to import.
struct Editor {
    // Members are initialised in declaration order, so dir must come before the paths built from
    // dir.path(), and prompts, files and services must come before form, which is handed services.
    QTemporaryDir dir;
    QString datFolder = dir.path() + "/";
    QString bookPath = datFolder + "book.dat";
    ScriptedPrompts prompts;
    ScriptedFiles files;
    // Routes every message box and file dialog of the form to the scripted objects above, and
    // gives the form TestCheck as the game's rule.
    DialogServices services{prompts, nullptr, &files, &TestCheck};
    // Declared last, so it is destroyed first, before the services it was built with.
    std::unique_ptr<TFormPhrases> form;

    // The book file is written before the form is built and shown, so the form starts with these
    // bytes.
    explicit Editor(const QByteArray& book) {
        Write("book.dat", book);
        form = std::make_unique<TFormPhrases>(datFolder, "book.dat", services);
        form->FormShow();
    }
    // Returns the full path even if the file could not be opened, so a failed write shows up later
    // as a wrong import result.
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(datFolder + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return datFolder + name;
    }
    // An unreadable file gives a marker rather than empty bytes, so it never matches a book that
    // really is empty.
    QByteArray Read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // Message texts in the order the form asked them, one entry per prompt.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& asked : prompts.asked)
            texts.append(asked.text);
        return texts;
    }
};

} // namespace

class PhraseImportTest : public QObject {
    Q_OBJECT

private slots:
    void DecodesEveryEncodingAndLineEnd_data();
    void DecodesEveryEncodingAndLineEnd();
    void RefusesWhatIsNoText_data();
    void RefusesWhatIsNoText();
    void Report_data();
    void Report();
    void ImportSkipsRepeatsAndLinesWithoutLetters();
    void FaultyFilesChangeNothing_data();
    void FaultyFilesChangeNothing();
    void DroppedFilesAreImported();
    void ExportThenImportGivesTheSameBook();
    void NothingReachesTheBookBeforeSave();
    void AddManyPlacesAsAddDoes();
    void ContextMenuOffersImportAndExport();
    void PhrasesTheGamePassesOverAreMarked_data();
    void PhrasesTheGamePassesOverAreMarked();
};

void PhraseImportTest::DecodesEveryEncodingAndLineEnd_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList cafe{u"Caf\u00e9 au lait"_qs, "Tea"};
    QTest::newRow("utf-8, LF") << QByteArray("Caf\xC3\xA9 au lait\nTea\n") << cafe;
    QTest::newRow("utf-8 with mark, CR LF") << QByteArray("\xEF\xBB\xBF"
                                                          "Caf\xC3\xA9 au lait\r\nTea\r\n")
                                            << cafe;
    // Lengths are passed explicitly because the embedded NULs would end a C string: 2 mark bytes
    // plus 16 units, "Café au lait" (12), CR (1) and "Tea" (3).
    QTest::newRow("utf-16 LE, CR") << QByteArray("\xFF\xFE"
                                                 "C\0a\0f\0\xE9\0 \0a\0u\0 \0l\0a\0i\0t\0"
                                                 "\r\0T\0e\0a\0",
                                                 2 + 2 * 16)
                                   << cafe;
    // 17 units here because the line end is CR LF, and there is no end after "Tea".
    QTest::newRow("utf-16 BE, CR LF")
        << QByteArray("\xFE\xFF\0C\0a\0f\0\xE9\0 \0a\0u\0 \0l\0a\0i\0t\0\r\0\n\0T\0e\0a",
                      2 + 2 * 17)
        << cafe;
    // Bytes that are not valid UTF-8 must read as Windows-1252, where 0x93 and 0x94 are curly
    // quotes; a lone CR, CR LF and LF all end lines, and a last line without an end is kept.
    QTest::newRow("windows-1252, mixed ends, no end at the last")
        << QByteArray("Caf\xE9 au lait\r\n\x93Hi\x94\rTea\nlast")
        << QStringList{u"Caf\u00e9 au lait"_qs, u"\u201cHi\u201d"_qs, "Tea", "last"};
    // The decoder keeps empty lines; dropping them is left to the import, as
    // ImportSkipsRepeatsAndLinesWithoutLetters shows.
    QTest::newRow("empty lines kept here")
        << QByteArray("a\n\n\r\nb") << QStringList{"a", "", "", "b"};
    // No bytes give no lines and no problem, not a single empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("tab is text") << QByteArray("a\tb\n") << QStringList{"a\tb"};
}

void PhraseImportTest::DecodesEveryEncodingAndLineEnd() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const PhraseTextFile::Decoded decoded = PhraseTextFile::Decode(bytes);
    QCOMPARE(decoded.problem, PhraseTextFile::Problem::None);
    QCOMPARE(decoded.lines, lines);
}

void PhraseImportTest::RefusesWhatIsNoText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PhraseTextFile::Problem>("problem");
    using P = PhraseTextFile::Problem;
    // A PNG header, whose NULs and control bytes must mark the whole file as no text.
    QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                             << P::ControlCharacters;
    // The NUL comes after a good first line, yet the expected result still has no lines at all,
    // not the part before it.
    QTest::newRow("NUL late") << QByteArray("phrase\nmore\0junk", 16) << P::ControlCharacters;
    // Without a mark the bytes are not taken as UTF-16, so the NULs count as control characters.
    QTest::newRow("utf-16 without mark") << QByteArray("a\0b\0", 4) << P::ControlCharacters;
    // Decodes cleanly as UTF-16 but holds U+0001, so control characters are checked after decoding
    // too.
    QTest::newRow("control in utf-16") << QByteArray("\xFF\xFE"
                                                     "a\0\x01\0",
                                                     6)
                                       << P::ControlCharacters;
    // Five bytes: the mark, one whole unit and one stray byte.
    QTest::newRow("utf-16 odd byte") << QByteArray("\xFF\xFE"
                                                   "a\0b",
                                                   5)
                                     << P::BadUtf16;
    // Little-endian 0xD800 is a high surrogate, followed by 'a' instead of a low one.
    QTest::newRow("utf-16 lone surrogate") << QByteArray("\xFF\xFE"
                                                         "\x00\xD8"
                                                         "a\0",
                                                         6)
                                           << P::BadUtf16;
    // With the UTF-8 mark present, bad bytes must give BadUtf8 instead of a Windows-1252 reading
    // as in the row without a mark.
    QTest::newRow("utf-8 mark, bad bytes") << QByteArray("\xEF\xBB\xBF"
                                                         "a\xFF\xFE")
                                           << P::BadUtf8;
}

void PhraseImportTest::RefusesWhatIsNoText() {
    QFETCH(QByteArray, bytes);
    QFETCH(PhraseTextFile::Problem, problem);
    const PhraseTextFile::Decoded decoded = PhraseTextFile::Decode(bytes);
    QCOMPARE(decoded.problem, problem);
    QVERIFY(decoded.lines.isEmpty());
}

// Zero counts drop their part of the report except "added", and a count of one takes the singular
// "phrase".
void PhraseImportTest::Report_data() {
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("repeated");
    QTest::addColumn<int>("noLetters");
    QTest::addColumn<QString>("report");
    QTest::newRow("many") << 212 << 3 << 2
                          << "212 phrases added, 3 already in the book, 2 skipped: no letters";
    QTest::newRow("ones") << 1 << 1 << 1
                          << "1 phrase added, 1 already in the book, 1 skipped: no letters";
    QTest::newRow("nothing") << 0 << 0 << 0 << "0 phrases added";
    QTest::newRow("only repeats") << 0 << 4 << 0 << "0 phrases added, 4 already in the book";
}

void PhraseImportTest::Report() {
    QFETCH(int, added);
    QFETCH(int, repeated);
    QFETCH(int, noLetters);
    QFETCH(QString, report);
    PhraseImport::Outcome outcome;
    // Only the number of added phrases matters to Report, so distinct dummy strings fill the list.
    for (int i = 0; i < added; ++i)
        outcome.added.append(QString::number(i));
    outcome.alreadyInBook = repeated;
    outcome.noLetters = noLetters;
    QCOMPARE(PhraseImport::Report(outcome), report);
}

// Trace: cherry, " Date " and Banana are new (3); apple and the second cherry count as already
// there (2); "123" and "!!" have no letters (2); "" and "   " are skipped without being counted.
// Case matters, so Banana sits beside banana.
void PhraseImportTest::ImportSkipsRepeatsAndLinesWithoutLetters() {
    Editor editor("banana\r\napple\r\n");
    const QString path =
        editor.Write("list.txt", "cherry\napple\n123\n\n   \ncherry\n Date \n!!\nBanana\n");
    editor.form->ImportFiles({path});
    // As typed, blanks and case included; sorted without regard to case.
    QCOMPARE(editor.form->Phrases(),
             (QStringList{" Date ", "apple", "banana", "Banana", "cherry"}));
    QCOMPARE(editor.Messages(),
             QStringList{"3 phrases added, 2 already in the book, 2 skipped: no letters"});
    // A successful import reports as information, not as an error.
    QCOMPARE(editor.prompts.asked.first().kind, Prompts::Kind::Information);
    // The new phrases are selected.
    QCOMPARE(editor.form->lbxPhrases->selectionModel()->selectedRows().size(), 3);
    QVERIFY(editor.form->cmdDelete->isEnabled());
}

// Each row names how the path is made faulty and a piece of text the error message must contain.
void PhraseImportTest::FaultyFilesChangeNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("binary") << "binary"
                            << "it is not a text file";
    QTest::newRow("oversized") << "oversized"
                               << "it is larger than 16 MB";
    QTest::newRow("missing") << "missing"
                             << "no such file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("fifo") << "fifo"
                          << "it is not a regular file";
}

void PhraseImportTest::FaultyFilesChangeNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Editor editor("apple\r\n");
    const QByteArray bookBefore = editor.Read(editor.bookPath);
    const QString path = editor.datFolder + kind;
    // A good first line followed by executable bytes: even "pear" must not be imported.
    if (kind == "binary")
        editor.Write(kind, QByteArray("pear\n\x7F"
                                      "ELF\x02\x01\x01\0\0\0",
                                      14));
    else if (kind == "oversized")
        editor.Write(kind, QByteArray(PhraseFile::LargestFile + 1, 'a'));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // "missing" creates nothing at the path.
    editor.form->ImportFiles({path});
    QCOMPARE(editor.form->Phrases(), QStringList{"apple"});
    // One prompt only, an error, with no "added" report after it.
    QCOMPARE(editor.prompts.asked.size(), 1);
    QCOMPARE(editor.prompts.asked.first().kind, Prompts::Kind::Error);
    const QString message = editor.prompts.asked.first().text;
    // The message must quote the path in double quotes and contain the reason, ignoring case.
    QVERIFY2(message.contains("\"" + path + "\"") && message.contains(reason, Qt::CaseInsensitive),
             qPrintable(message));
    // The book file keeps its exact bytes.
    QCOMPARE(editor.Read(editor.bookPath), bookBefore);
}

// Trace: one.txt adds pear, two.txt adds plum and repeats pear, giving 2 added and 1 already
// there; the remote URL yields no phrase and no message.
void PhraseImportTest::DroppedFilesAreImported() {
    Editor editor("apple\r\n");
    const QString one = editor.Write("one.txt", "pear\n");
    const QString two = editor.Write("two.txt", "\xEF\xBB\xBFplum\r\npear\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(one), QUrl::fromLocalFile(two),
                  QUrl(QStringLiteral("https://example.org/remote.txt"))});
    QWidget* viewport = editor.form->lbxPhrases->viewport();
    const QPointF at(10, 10);
    // The viewport must accept a drag that carries file URLs before the drop is sent.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    // Polls while letting events run, so the import may finish after the drop has returned.
    QTRY_COMPARE(editor.form->Phrases(), (QStringList{"apple", "pear", "plum"}));
    QCOMPARE(editor.Messages(), QStringList{"2 phrases added, 1 already in the book"});

    // Plain text with no URLs must be refused at drag enter.
    QMimeData text;
    text.setText("not a file");
    QDragEnterEvent refused(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &refused);
    QVERIFY(!refused.isAccepted());
}

// The export must sort, drop the empty line and the repeat, and write UTF-8 with LF and no mark,
// as the next checks expect.
void PhraseImportTest::ExportThenImportGivesTheSameBook() {
    // Windows-1252 book with a character outside ASCII, an empty line and a repeat.
    Editor editor("zebra\r\nCaf\xE9\r\n\r\napple\r\nzebra\r\n");
    editor.files.save = editor.datFolder + "out.txt";
    editor.form->actExport->trigger();
    QCOMPARE(editor.files.suggested, QStringLiteral("book.txt"));
    QCOMPARE(editor.Read(editor.files.save), QByteArray("apple\nCaf\xC3\xA9\nzebra\n"));
    // A successful export shows no message.
    QVERIFY(editor.prompts.asked.isEmpty());

    Editor other("");
    other.files.open = {editor.files.save};
    other.form->actImport->trigger();
    QCOMPARE(other.form->Phrases(), PhraseFile::PhrasesFromLines(editor.form->Phrases()));
    // Saving writes the imported phrases into the other book, read back as decoded text.
    other.form->cmdOkayClick();
    QCOMPARE(PhraseFile::ReadLines(other.bookPath),
             (QStringList{"apple", u"Caf\u00e9"_qs, "zebra"}));

    // Cancelled dialogs do nothing.
    Editor cancelled("apple\r\n");
    cancelled.form->actImport->trigger();
    cancelled.form->actExport->trigger();
    QCOMPARE(cancelled.form->Phrases(), QStringList{"apple"});
    QVERIFY(cancelled.prompts.asked.isEmpty());
}

void PhraseImportTest::NothingReachesTheBookBeforeSave() {
    Editor editor("apple\r\n");
    const QString path = editor.Write("list.txt", "pear\n");
    editor.form->ImportFiles({path});
    // After import the phrase lives only in the form; the book bytes are unchanged until saved.
    QCOMPARE(editor.Read(editor.bookPath), QByteArray("apple\r\n"));
    editor.form->reject();
    QCOMPARE(editor.Read(editor.bookPath), QByteArray("apple\r\n"));

    Editor saved("apple\r\n");
    saved.form->ImportFiles({saved.Write("list.txt", "pear\n")});
    saved.form->cmdOkayClick();
    // Saving writes each line with CR LF, the same ending as the original book.
    QCOMPARE(saved.Read(saved.bookPath), QByteArray("apple\r\npear\r\n"));
}

// Adding one by one and adding all at once must give the same list, including "b", "a" and "B"
// already in the book and case variants such as "A".
void PhraseImportTest::AddManyPlacesAsAddDoes() {
    const QStringList book{"b", "B", "d", "a"};
    const QStringList added{"c", "A", "b", "e", "0", "a", "B"};
    PhraseListModel one;
    one.SetPhrases(book);
    for (const QString& phrase : added)
        one.Add(phrase);
    PhraseListModel many;
    many.SetPhrases(book);
    // One row per added phrase, all 7, so the model itself keeps repeats.
    const QList<int> rows = many.AddMany(added);
    QCOMPARE(many.Phrases(), one.Phrases());
    QStringList atRows;
    for (int row : rows)
        atRows.append(many.Phrases().at(row));
    QStringList sortedAdded = added;
    // Stable, so phrases Before treats as equal keep their order from added, matching the rows
    // AddMany returns in ascending order.
    std::stable_sort(sortedAdded.begin(), sortedAdded.end(), &PhraseListModel::Before);
    QCOMPARE(atRows, sortedAdded);
    QVERIFY(std::is_sorted(rows.begin(), rows.end()));
}

void PhraseImportTest::ContextMenuOffersImportAndExport() {
    Editor editor("apple\r\n");
    const QListView* list = editor.form->lbxPhrases;
    // With this policy the view's own actions make up its context menu, so the list below is the
    // whole menu, in order.
    QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (const QAction* action : list->actions())
        texts.append(action->text());
    QCOMPARE(texts, (QStringList{u"Import phrases from file\u2026"_qs,
                                 u"Export phrases to file\u2026"_qs}));
}

void PhraseImportTest::PhrasesTheGamePassesOverAreMarked_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("reason");
    // Exactly 20 characters, the limit, so it is not too long.
    QTest::newRow("playable") << "Look before you leap" << QString();
    QTest::newRow("no letters") << "12 + 3 = 15"
                                << "The game passes over this phrase: it has no letters.";
    QTest::newRow("too long") << "A stitch in time saves nine"
                              << "The game passes over this phrase: it is too long to read on "
                                 "this screen.";
    QTest::newRow("both") << "1234567890 1234567890"
                          << "The game passes over this phrase: it has no letters, and it is too "
                             "long to read on this screen.";
}

void PhraseImportTest::PhrasesTheGamePassesOverAreMarked() {
    QFETCH(QString, phrase);
    QFETCH(QString, reason);
    PhraseListModel model;
    model.SetCheck(&TestCheck);
    model.SetPhrases({phrase});
    const QModelIndex index = model.index(0, 0);
    // The accessible text stays the plain phrase while the display may carry the mark.
    QCOMPARE(model.data(index, Qt::AccessibleTextRole).toString(), phrase);
    QCOMPARE(model.data(index, Qt::ToolTipRole).toString(), reason);
    QCOMPARE(model.data(index, Qt::AccessibleDescriptionRole).toString(), reason);
    QCOMPARE(model.data(index, Qt::DisplayRole).toString(),
             reason.isEmpty() ? phrase : PhraseListModel::PassedOverMark + phrase);
    // A foreground colour is set only for marked phrases.
    QCOMPARE(model.data(index, Qt::ForegroundRole).isValid(), !reason.isEmpty());

    // Without the game's answer nothing is marked.
    PhraseListModel unchecked;
    unchecked.SetPhrases({phrase});
    QCOMPARE(unchecked.data(unchecked.index(0, 0), Qt::DisplayRole).toString(), phrase);
    QVERIFY(!unchecked.data(unchecked.index(0, 0), Qt::ToolTipRole).isValid());
}

// QTEST_MAIN creates the application and runs each slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PhraseImportTest)
#include "PhraseImportTest.moc"
