/*
 * Tests the phrasebook manager form, its layout, the name rules in BookNames and the delete
 * confirmation dialog. Each test builds a Books folder, a temporary data folder with a settings
 * file, a catalogue and scripted prompts that answer input boxes in the order they were queued.
 * The form's actions are called directly or reached by keys, with WhenModalShown callbacks driving
 * dialogs that open modally. Results are checked three ways: the list the form shows, the settings
 * section the catalogue wrote, and a second catalogue loaded from the same settings, which is what
 * a next start would see.
 */
#include "BooksManager.h"
#include "BookNames.h"
#include "BooksManagerForm.h"
#include "BooksManagerLayout.h"
#include "DeleteBookDialog.h"
#include "FocusChecks.h"
#include "HelpFixture.h"
#include "ModalDriver.h"
#include "PhraseBookCatalogue.h"
#include "ScriptedPrompts.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "presentation/KelHTMLHelp.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Rects = QList<QRect>;
// Registers QList<QRect> as a metatype so it can serve as a data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Rects)

namespace {

// Answer turns this marker into an empty optional, a cancelled input box; any other string is the
// text typed.
const QString Cancel = QStringLiteral("<cancel>");

// A data folder with books; the manager works on its catalogue.
struct Books {
    // The members are built in this order, each from the ones above it: the folder path from dir,
    // the settings file from the folder, the catalogue from both.
    QTemporaryDir dir;
    QString datFolder = dir.path() + "/";
    IniFile settings{datFolder + "vexlet.ini"};
    PhraseBookCatalogue catalogue{datFolder, settings};
    ScriptedPrompts prompts;
    // No help launcher is given; the help test sets one itself.
    DialogServices services{prompts, nullptr};

    explicit Books(const QStringList& names = {}) {
        // An empty phrases.dat is made in every folder; the row whose name maps onto an existing
        // file relies on it.
        Touch("phrases");
        for (const QString& name : names)
            catalogue.AddBook(name);
    }
    // Creates the file empty, or empties it if present; a failed open fails the test and returns
    // from the helper.
    void Touch(const QString& base) {
        QFile file(datFolder + base + ".dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Each answer is queued for one input box, in turn.
    void Answer(const QStringList& answers) {
        for (const QString& answer : answers)
            prompts.inputAnswers.append(answer == Cancel ? std::nullopt
                                                         : std::optional<QString>(answer));
    }
    // Lists the catalogue's settings section as key=value; the value holds the book's name and,
    // after the last comma, its file's base, so "Book 1=Cats, dogs,catsdogs" names "Cats, dogs".
    QStringList Stored() const {
        QStringList values;
        for (const QString& key : settings.ReadSection(PhraseBookCatalogue::Section))
            values.append(key + "=" + settings.ReadString(PhraseBookCatalogue::Section, key, {}));
        return values;
    }
    // A second catalogue loaded from the same settings lists only what was written, not what the
    // form holds in memory.
    QStringList NextStartNames() {
        PhraseBookCatalogue next(datFolder, settings);
        next.LoadBookCatalogue();
        QStringList names;
        for (const BookEntry& entry : next.BookCatalogue())
            names.append(entry.Name());
        return names;
    }
};

// The names in the order the list shows them.
QStringList Listed(const TFormBooks& form) {
    QStringList names;
    for (int i = 0; i < form.lstBooks->count(); ++i)
        names.append(form.lstBooks->item(i)->text());
    return names;
}

// The six rectangles are in the same order as the Layout_data column, so one expected list serves
// both overloads.
Rects Placed(const TFormBooks& form) {
    return {form.fraName->geometry(),   form.cmdAdd->geometry(),    form.lstBooks->geometry(),
            form.cmdRename->geometry(), form.cmdDelete->geometry(), form.cmdClose->geometry()};
}

Rects Placed(const BooksManagerLayout& layout) {
    return {layout.fraName,   layout.cmdAdd,    layout.lstBooks,
            layout.cmdRename, layout.cmdDelete, layout.cmdClose};
}

// The texts of every box the prompts were asked to show, in order.
QStringList AskedTexts(const ScriptedPrompts& prompts) {
    QStringList texts;
    for (const ScriptedPrompts::Asked& asked : prompts.asked)
        texts.append(asked.text);
    return texts;
}

} // namespace

class BooksManagerTest : public QObject {
    Q_OBJECT

private slots:
    void RenameBoxShowsItsWholeCaption();
    // Runs after each test function and each data row, so a modal driver left unused by a failing
    // test cannot answer the next test's dialog.
    void cleanup() { CancelModalDrivers(); }
    void SameName_data();
    void SameName();
    void Layout_data();
    void Layout();
    void Create_data();
    void Create();
    void CreateThatCannotMakeItsFileChangesNothing();
    void Rename_data();
    void Rename();
    void DeleteIsOfferedOnlyWithASecondBookSelected();
    void RefusedChangeIsToldAndListKept_data();
    void RefusedChangeIsToldAndListKept();
    void Delete_data();
    void Delete();
    void DeleteDialogShowsTheBookAndItsFile();
    void DeleteDialogAnswers_data();
    void DeleteDialogAnswers();
    void EscLeavesTheManagerOpenEnterCloses();
    void HelpKeyOpensTopicFourWhereverTheFocusIs();
    void ControlsAreNamedAndInTabOrder();
    void ShowBooksManagerDeletesThroughTheRealConfirmation();
};

// Only A to Z fold together: accented letters and sharp s compare exactly, a trailing blank makes
// names differ, and digits and signs must match as they stand.
void BooksManagerTest::SameName_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("A to Z fold") << "Animals"
                                 << "aNIMALS" << true;
    QTest::newRow("accented letters do not fold") << "Éclairs"
                                                  << "éclairs" << false;
    QTest::newRow("German sharp s does not fold") << "STRASSE"
                                                  << "straße" << false;
    QTest::newRow("blanks count") << "Birds"
                                  << "Birds " << false;
    QTest::newRow("digits and signs exact") << "Top 10!"
                                            << "top 10!" << true;
}

void BooksManagerTest::SameName() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(BookNames::SameName(a, b), same);
    // FindClash searches {"Default", a} for b and gives the clashing index or -1; a sits at index
    // 1, so a clash gives 1.
    QCOMPARE(BookNames::FindClash({"Default", a}, b), same ? 1 : -1);
}

// From the design size to the larger one the client grows by 210x113: the frame and the list grow
// by the same, Add stays put, Close moves right and down by the same, and Rename and Delete drop
// by 113 and spread apart under the wider list.
void BooksManagerTest::Layout_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Rects>("expected"); // fraName, cmdAdd, lstBooks, cmdRename, cmdDelete, Close
    QTest::newRow("design") << QSize(234, 287)
                            << Rects{{11, 11, 210, 222}, {14, 14, 79, 23},   {14, 44, 182, 137},
                                     {14, 187, 83, 23},  {115, 187, 83, 23}, {138, 247, 83, 27}};
    QTest::newRow("wider and taller")
        << QSize(444, 400) << Rects{{11, 11, 420, 335}, {14, 14, 79, 23},   {14, 44, 392, 250},
                                    {69, 300, 83, 23},  {271, 300, 83, 23}, {348, 360, 83, 27}};
}

void BooksManagerTest::Layout() {
    QFETCH(QSize, client);
    QFETCH(Rects, expected);
    // The layout is computed alone first, then checked on a live form resized to the same client
    // size.
    QCOMPARE(Placed(BooksManagerLayout::At(client)), expected);

    Books books;
    TFormBooks form(books.catalogue, books.services);
    // The design size is also the smallest the form allows.
    QCOMPARE(form.minimumSize(), QSize(234, 287));
    form.show();
    form.resize(client);
    QCOMPARE(Placed(form), expected);
}

void BooksManagerTest::Create_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("stored");

    // Every row's first box is the create prompt.
    const QString create = BookNames::CreatePrompt();
    // Blanks and a tab around the name are trimmed before it is listed and stored.
    QTest::newRow("blanks around the name go")
        << QStringList{} << QStringList{"  Birds\t"} << QStringList{"Default", "Birds"}
        << QStringList{create} << QStringList{"Book 1=Birds,birds"};
    QTest::newRow("cancel changes nothing")
        << QStringList{"Animals"} << QStringList{Cancel} << QStringList{"Default", "Animals"}
        << QStringList{create} << QStringList{"Book 1=Animals,animals"};
    // An all-blank name ends the creation with no further box and nothing stored.
    QTest::newRow("blank name changes nothing")
        << QStringList{} << QStringList{"   "} << QStringList{"Default"} << QStringList{create}
        << QStringList{};
    // A clash asks again with the clash prompt; cancelling that keeps the list as it was.
    QTest::newRow("clash, then cancel") << QStringList{"Animals"} << QStringList{"animals", Cancel}
                                        << QStringList{"Default", "Animals"}
                                        << QStringList{create, BookNames::ClashPrompt("animals")}
                                        << QStringList{"Book 1=Animals,animals"};
    // The name is trimmed before the clash test, so " DEFAULT " clashes with the built-in book;
    // the second answer, a free name, is then taken.
    QTest::newRow("clash with the built-in book, then a free name")
        << QStringList{} << QStringList{" DEFAULT ", "Zoo"} << QStringList{"Default", "Zoo"}
        << QStringList{create, BookNames::ClashPrompt("DEFAULT")} << QStringList{"Book 1=Zoo,zoo"};
    // Going by these rows the file base is lower-cased and drops letters outside A to Z, blanks
    // and commas: "Éclairs" and "éclairs" both reduce to "clairs", so the second gets "_1", and
    // the all-Greek name gets an empty base.
    QTest::newRow("accented capital does not clash")
        << QStringList{"Éclairs"} << QStringList{"éclairs"}
        << QStringList{"Default", "Éclairs", "éclairs"} << QStringList{create}
        << QStringList{"Book 1=Éclairs,clairs", "Book 2=éclairs,clairs_1"};
    QTest::newRow("comma in the name")
        << QStringList{} << QStringList{"Cats, dogs"} << QStringList{"Default", "Cats, dogs"}
        << QStringList{create} << QStringList{"Book 1=Cats, dogs,catsdogs"};
    QTest::newRow("name that maps onto an existing file")
        << QStringList{} << QStringList{"Phrases"} << QStringList{"Default", "Phrases"}
        << QStringList{create} << QStringList{"Book 1=Phrases,phrase_1"};
    QTest::newRow("Greek name") << QStringList{} << QStringList{"Ωμέγα"}
                                << QStringList{"Default", "Ωμέγα"} << QStringList{create}
                                << QStringList{"Book 1=Ωμέγα,"};
}

void BooksManagerTest::Create() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, stored);

    Books books(before);
    TFormBooks form(books.catalogue, books.services);
    books.Answer(answers);
    // The click handler is called directly; the scripted prompts answer its boxes at once, so it
    // returns with the work done.
    form.cmdAddClick();

    QCOMPARE(Listed(form), listed);
    QCOMPARE(AskedTexts(books.prompts), asked);
    // Every box, the clash box included, has the same caption and a 255-character limit.
    for (const ScriptedPrompts::Asked& box : books.prompts.asked) {
        QCOMPARE(box.caption, QStringLiteral("Create Phrasebook"));
        QCOMPARE(box.maxLength, 255);
    }
    // The clash box shows the clashing name again.
    if (asked.size() > 1)
        QCOMPARE(books.prompts.asked[1].value, BookNames::TrimBlanks(answers[0]));
    QCOMPARE(books.Stored(), stored);
    QCOMPARE(books.NextStartNames(), listed);
    // When a book was added the new last row is selected and Delete is enabled; otherwise the
    // built-in row 0 is selected and Delete stays off. With before {"Animals"} and a cancel, 2
    // listed is not more than 1+1, so row 0 is expected.
    QCOMPARE(form.lstBooks->currentRow(),
             listed.size() > before.size() + 1 ? listed.size() - 1 : 0);
    QCOMPARE(form.cmdDelete->isEnabled(), listed.size() > before.size() + 1);
}

void BooksManagerTest::CreateThatCannotMakeItsFileChangesNothing() {
    // The data folder is gone, so the new book's file cannot be made (whoever runs the test).
    Books books;
    const QString missing = books.datFolder + "gone/";
    // The catalogue points at a missing folder while the settings stay in the real one, so only
    // making the book's file can fail.
    PhraseBookCatalogue catalogue(missing, books.settings);
    TFormBooks form(catalogue, books.services);
    books.Answer({"Birds"});
    form.cmdAddClick();

    QCOMPARE(Listed(form), QStringList{"Default"});
    QCOMPARE(catalogue.BookCount(), 1);
    QCOMPARE(books.Stored(), QStringList{});
    // Two boxes: the name prompt, then an error naming the full path of the file it tried to make.
    QCOMPARE(books.prompts.asked.size(), 2);
    QCOMPARE(books.prompts.asked[1].kind, Prompts::Kind::Error);
    QVERIFY2(books.prompts.asked[1].text.contains(missing + "birds.dat"),
             qPrintable(books.prompts.asked[1].text));
}

// Renaming to another book's name is accepted and keeps the renamed book's file base; the built-in
// row is never renamed.
void BooksManagerTest::Rename_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("stored");

    const QStringList unchanged{"Default", "Birds", "Cats"};
    const QStringList kept{"Book 1=Birds,birds", "Book 2=Cats,cats"};
    QTest::newRow("case differs") << 1 << "birds" << QStringList{"Default", "birds", "Cats"}
                                  << QStringList{"Book 1=birds,birds", "Book 2=Cats,cats"};
    // A name equal to the old one once trimmed stores nothing new.
    QTest::newRow("same once trimmed") << 1 << " Birds " << unchanged << kept;
    QTest::newRow("blank") << 1 << "  " << unchanged << kept;
    QTest::newRow("cancelled") << 1 << Cancel << unchanged << kept;
    QTest::newRow("another book's name") << 2 << "Birds" << QStringList{"Default", "Birds", "Birds"}
                                         << QStringList{"Book 1=Birds,birds", "Book 2=Birds,cats"};
    QTest::newRow("built-in book is not renamed") << 0 << "Mine" << unchanged << kept;
}

void BooksManagerTest::Rename() {
    QFETCH(int, row);
    QFETCH(QString, answer);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, stored);

    const QStringList before{"Default", "Birds", "Cats"};
    Books books({"Birds", "Cats"});
    TFormBooks form(books.catalogue, books.services);
    form.lstBooks->setCurrentRow(row);
    // Rename is offered for every row but the built-in one.
    QCOMPARE(form.cmdRename->isEnabled(), row > 0);
    books.Answer({answer});
    form.cmdRenameClick();

    QCOMPARE(Listed(form), listed);
    QCOMPARE(books.Stored(), stored);
    // The renamed row stays selected whatever the answer.
    QCOMPARE(form.lstBooks->currentRow(), row);
    // The built-in row asks nothing; for other rows the box starts with the old name and its
    // prompt names it.
    if (row > 0) {
        QCOMPARE(books.prompts.asked.size(), 1);
        QCOMPARE(books.prompts.asked[0].caption, QStringLiteral("Rename Phrasebook"));
        QCOMPARE(books.prompts.asked[0].text, BookNames::RenamePrompt(before[row]));
        QCOMPARE(books.prompts.asked[0].value, before[row]);
        QCOMPARE(books.prompts.asked[0].maxLength, 255);
    }
}

void BooksManagerTest::DeleteIsOfferedOnlyWithASecondBookSelected() {
    Books books;
    // This confirmation always answers Yes and keeps the file.
    TFormBooks form(books.catalogue, books.services, nullptr,
                    [](QWidget*, const QString&, const QString&) {
                        return DeleteBookAnswer{true, false};
                    });
    // A folder with only the built-in book offers no delete.
    QVERIFY(!form.cmdDelete->isEnabled());
    books.Answer({"Birds"});
    form.cmdAddClick();
    QVERIFY(form.cmdDelete->isEnabled());
    form.lstBooks->setCurrentRow(0);
    QVERIFY(!form.cmdDelete->isEnabled());
    form.cmdDeleteClick(); // the built-in book stays whatever calls it
    QCOMPARE(Listed(form), (QStringList{"Default", "Birds"}));
    form.lstBooks->setCurrentRow(1);
    form.cmdDeleteClick();
    QCOMPARE(Listed(form), QStringList{"Default"});
    QVERIFY(!form.cmdDelete->isEnabled());
}

void BooksManagerTest::RefusedChangeIsToldAndListKept_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("create") << QStringLiteral("create");
    QTest::newRow("rename") << QStringLiteral("rename");
    QTest::newRow("delete") << QStringLiteral("delete");
}

void BooksManagerTest::RefusedChangeIsToldAndListKept() {
    QFETCH(QString, change);
    Books books({"Birds", "Cats"});
    TFormBooks form(books.catalogue, books.services, nullptr,
                    [](QWidget*, const QString&, const QString&) {
                        return DeleteBookAnswer{true, true};
                    });
    // The settings file becomes a folder: nothing more can be stored.
    QVERIFY(QFile::remove(books.settings.FileName()));
    // A folder at the settings path makes every later write of the settings fail.
    QVERIFY(QDir().mkdir(books.settings.FileName()));
    // Row 1, Birds, is the book renamed or deleted.
    form.lstBooks->setCurrentRow(1);

    if (change == QStringLiteral("create")) {
        books.Answer({"Dogs"});
        form.cmdAddClick();
    } else if (change == QStringLiteral("rename")) {
        books.Answer({"Robins"});
        form.cmdRenameClick();
    } else {
        form.cmdDeleteClick();
    }

    // Each refused change keeps the list, ends in an error naming the settings file, and leaves
    // birds.dat, even though the delete answer asked for the file to go.
    QCOMPARE(Listed(form), (QStringList{"Default", "Birds", "Cats"}));
    const ScriptedPrompts::Asked& told = books.prompts.asked.constLast();
    QCOMPARE(told.kind, ScriptedPrompts::Kind::Error);
    QVERIFY2(told.text.contains(books.settings.FileName()), qPrintable(told.text));
    QVERIFY(QFileInfo::exists(books.datFolder + "birds.dat"));
}

// With current 4 and row 1 deleted, Four moves from index 4 to 3, so the current book becomes 3;
// deleting the current book itself falls back to 0, and a refused confirmation changes nothing.
void BooksManagerTest::Delete_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("deleteFile");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("currentAfter");

    const QStringList all{"Default", "One", "Two", "Three", "Four"};
    QTest::newRow("middle, file kept")
        << 0 << 2 << true << false << QStringList{"Default", "One", "Three", "Four"} << 2 << 0;
    QTest::newRow("last selects the new last")
        << 0 << 4 << true << true << QStringList{"Default", "One", "Two", "Three"} << 3 << 0;
    QTest::newRow("current book falls back to the built-in one")
        << 3 << 3 << true << true << QStringList{"Default", "One", "Two", "Four"} << 3 << 0;
    QTest::newRow("book before the current one")
        << 4 << 1 << true << false << QStringList{"Default", "Two", "Three", "Four"} << 1 << 3;
    QTest::newRow("not confirmed") << 2 << 2 << false << true << all << 2 << 2;
}

void BooksManagerTest::Delete() {
    QFETCH(int, current);
    QFETCH(int, row);
    QFETCH(bool, confirmed);
    QFETCH(bool, deleteFile);
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    QFETCH(int, currentAfter);

    Books books({"One", "Two", "Three", "Four"});
    books.catalogue.SetCurrentBook(current);
    // The path is taken before the delete, while the row still names the book.
    const QString file = books.catalogue.PhraseFilePath(row);
    QStringList asked;
    TFormBooks form(books.catalogue, books.services, nullptr,
                    [&](QWidget*, const QString& name, const QString& fileName) {
                        asked << name << fileName;
                        return DeleteBookAnswer{confirmed, deleteFile};
                    });
    QCOMPARE(form.lstBooks->currentRow(), current);
    form.lstBooks->setCurrentRow(row);
    form.cmdDeleteClick();

    const QStringList all{"Default", "One", "Two", "Three", "Four"};
    // The confirmation gets the book's name and only the file's name, not its folder.
    QCOMPARE(asked, (QStringList{all[row], QFileInfo(file).fileName()}));
    QCOMPARE(Listed(form), listed);
    QCOMPARE(form.lstBooks->currentRow(), selected);
    QCOMPARE(books.catalogue.CurrentBook(), currentAfter);
    QCOMPARE(books.NextStartNames(), listed);
    // The file is removed only when the delete is confirmed and its file deletion asked for.
    QCOMPARE(QFileInfo::exists(file), !(confirmed && deleteFile));
}

void BooksManagerTest::DeleteDialogShowsTheBookAndItsFile() {
    TDlgDelBook dialog("Animals", "animals.dat", nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Delete Phrasebook?"));
    QCOMPARE(dialog.size(), QSize(356, 163));
    QCOMPARE(dialog.chkDelFile->text(), QStringLiteral("Also delete phrase file \"animals.dat\""));
    QVERIFY(!dialog.chkDelFile->isChecked());
    QCOMPARE(dialog.lblBook->text(), QStringLiteral("Animals"));
    QVERIFY(dialog.lblBook->font().bold());
    QCOMPARE(dialog.lblBook->y(), 56);
    // The book's name is centred across the dialog to within one pixel.
    QVERIFY(qAbs(dialog.lblBook->geometry().center().x() - dialog.width() / 2) <= 1);
    QCOMPARE(dialog.Label1->pos(), QPoint(32, 28));
    const Rects placed{dialog.Bevel1->geometry(), dialog.chkDelFile->geometry(),
                       dialog.BitBtn1->geometry(), dialog.BitBtn2->geometry()};
    QCOMPARE(placed,
             (Rects{{16, 16, 325, 97}, {32, 84, 297, 17}, {16, 124, 89, 29}, {252, 124, 89, 29}}));
    // Yes is the default button, so Return answers Yes.
    QVERIFY(dialog.BitBtn1->isDefault());
    QCOMPARE(dialog.BitBtn1->text(), QStringLiteral("&Yes"));
    QCOMPARE(dialog.BitBtn2->text(), QStringLiteral("&No"));
}

// check ticks the box with Space before the action; only Yes and Return confirm, and the file is
// deleted only when confirmed with the box ticked.
void BooksManagerTest::DeleteDialogAnswers_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("deleteFile");
    QTest::newRow("Yes with the box") << "yes" << true << true << true;
    QTest::newRow("Enter is Yes") << "enter" << false << true << false;
    QTest::newRow("Alt+N is No") << "alt-n" << true << false << false;
    QTest::newRow("Esc is No") << "esc" << true << false << false;
    QTest::newRow("close box is No") << "close" << true << false << false;
}

void BooksManagerTest::DeleteDialogAnswers() {
    QFETCH(QString, action);
    QFETCH(bool, check);
    QFETCH(bool, confirmed);
    QFETCH(bool, deleteFile);

    // AskDeleteBook blocks while its dialog is shown modally; this callback receives that dialog
    // and answers it.
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<TDlgDelBook*>(modal);
        QVERIFY(dialog);
        // The check box holds the focus as the dialog opens.
        QCOMPARE(dialog->focusWidget(), dialog->chkDelFile); // first in tab order
        if (check)
            QTest::keyClick(dialog->chkDelFile, Qt::Key_Space);
        if (action == "yes")
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        else if (action == "enter")
            QTest::keyClick(dialog->chkDelFile, Qt::Key_Return);
        else if (action == "alt-n")
            QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
        else if (action == "esc")
            QTest::keyClick(dialog->chkDelFile, Qt::Key_Escape);
        else
            dialog->close();
    });
    const DeleteBookAnswer answer = AskDeleteBook(nullptr, "Animals", "animals.dat", nullptr);
    QCOMPARE(answer.Confirmed, confirmed);
    QCOMPARE(answer.DeleteFile, deleteFile);
}

void BooksManagerTest::EscLeavesTheManagerOpenEnterCloses() {
    Books books({"Birds"});
    TFormBooks form(books.catalogue, books.services);
    ShowActive(&form);
    // Esc must leave the manager open; Return closes it as accepted.
    QTest::keyClick(form.lstBooks, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QTest::keyClick(form.lstBooks, Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void BooksManagerTest::HelpKeyOpensTopicFourWhereverTheFocusIs() {
    HelpFixture help;
    Books books({"Birds"});
    books.services.Help = &help.help;
    TFormBooks form(books.catalogue, books.services);
    ShowActive(&form);
    form.cmdRename->setFocus();
    QTest::keyClick(form.cmdRename, Qt::Key_F1);
    QCOMPARE(help.OpenTopic(), QStringLiteral("topic4"));
    // Clearing the help window's source makes the next check see only what the dialog's F1 opened.
    help.help.HelpWindow()->setSource(QUrl());

    TDlgDelBook dialog("Birds", "birds.dat", &help.help);
    ShowActive(&dialog);
    QTest::keyClick(dialog.chkDelFile, Qt::Key_F1);
    QCOMPARE(help.OpenTopic(), QStringLiteral("topic4"));
    // F1 opens help without closing the delete dialog.
    QVERIFY(dialog.isVisible());
}

void BooksManagerTest::ControlsAreNamedAndInTabOrder() {
    Books books;
    TFormBooks form(books.catalogue, books.services);
    TDlgDelBook dialog("Birds", "birds.dat", nullptr);
    // Every focusable control and every group box in both windows needs an accessible name; a
    // failure names the control's class.
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&dialog)})
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus || qobject_cast<QGroupBox*>(child))
                QVERIFY2(!child->accessibleName().isEmpty(), child->metaObject()->className());
    VerifyTabOrder({form.lstBooks, form.cmdRename, form.cmdDelete, form.cmdAdd, form.cmdClose});
    VerifyTabOrder({dialog.chkDelFile, dialog.BitBtn1, dialog.BitBtn2});
}

// From the entry point: the real confirmation answers Yes with the box checked, and the book,
// its key and its file are gone when the manager closes.
void BooksManagerTest::ShowBooksManagerDeletesThroughTheRealConfirmation() {
    Books books({"Birds", "Cats"});
    const QString birdsFile = books.catalogue.PhraseFilePath(1);
    WhenModalShown([&](QWidget* modal) {
        auto* form = qobject_cast<TFormBooks*>(modal);
        QVERIFY(form);
        // Row 1 selects Birds.
        form->lstBooks->setCurrentRow(1);
        // Registered before Alt+D is pressed, so it is waiting when the confirmation opens.
        WhenModalShown(
            [form](QWidget* confirmation) {
                auto* dialog = qobject_cast<TDlgDelBook*>(confirmation);
                QVERIFY(dialog);
                dialog->chkDelFile->setChecked(true);
                QTest::keyClick(dialog->chkDelFile, Qt::Key_Return);
                // Registered before the confirmation closes; when the manager is modal again,
                // Return closes it and ends ShowBooksManager.
                WhenModalShown([](QWidget* back) { QTest::keyClick(back, Qt::Key_Return); },
                               dialog);
                Q_UNUSED(form);
            },
            form);
        // Alt+D asks to delete the selected book, which opens the real confirmation.
        QTest::keyClick(form, Qt::Key_D, Qt::AltModifier);
    });
    // Blocks until the driven manager closes.
    ShowBooksManager(nullptr, books.catalogue, books.services);

    // The next start lists only the built-in book and Cats, the settings keep Cats as Book 1, and
    // Birds' file is gone.
    QCOMPARE(books.NextStartNames(), (QStringList{"Default", "Cats"}));
    QCOMPARE(books.Stored(), QStringList{"Book 1=Cats,cats"});
    QVERIFY(!QFileInfo::exists(birdsFile));
}

void BooksManagerTest::RenameBoxShowsItsWholeCaption() {
    // A short name makes a short prompt; the box must still be wider than its bold caption and
    // the window manager's icon and buttons beside it.
    const QString caption = QStringLiteral("Rename Phrasebook");
    int width = 0;
    int needed = 0;
    WhenModalShown([&](QWidget* modal) {
        QFont bold = modal->font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(caption) + 100;
        width = modal->width();
        // Closed at once, so LimitedInput returns with the width recorded.
        modal->close();
    });
    // Real prompts are used here, not scripted ones, so the box measured is the one a player sees.
    DialogPrompts prompts;
    QString value = QStringLiteral("Ab");
    // The short name "Ab" makes the prompt short, leaving the caption to set the box's width.
    prompts.LimitedInput(nullptr, caption, BookNames::RenamePrompt(value), value,
                         BookNames::MaxTyped);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

QTEST_MAIN(BooksManagerTest)
#include "BooksManagerTest.moc"
