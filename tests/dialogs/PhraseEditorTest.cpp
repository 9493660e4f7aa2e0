/*
 * Drives the phrase editor from its pure rules up to whole modal runs: PhraseEditorRules, the
 * sorted PhraseListModel, the PhraseEditorLayout geometry, the TFormPhrases window and its Modify
 * box TDlgEdPhrase. Most window tests build a Book, which is a temporary folder holding one
 * book.dat, plus a ScriptedPrompts that answers questions and records every message. They then
 * construct the form on it, call FormShow, and click through the button handlers or send keys.
 * Results are read back from the form's Phrases list, the selection model and the bytes left in
 * the file. Modal runs through EditPhrases and EditPhrase are steered by callbacks given to
 * WhenModalShown, which act inside the dialog while it is open.
 */
#include "PhraseEditor.h"
#include "FocusChecks.h"
#include "ModalDriver.h"
#include "ModifyPhrase.h"
#include "PhraseEditorForm.h"
#include "PhraseEditorRules.h"
#include "PhraseFile.h"
#include "PhraseListModel.h"
#include "ScriptedPrompts.h"
#include "presentation/KelHTMLHelp.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using Rects = QList<QRect>;
// Registers the list of rectangles as a meta-type so FormResize_data can hold it in a column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(Rects)

namespace {

// A data folder holding one book file, "book.dat".
struct Book {
    QTemporaryDir dir;
    // The folder keeps a trailing slash because the form and EditPhrases take folder and file name
    // separately, and the error texts checked below expect them joined, as in datFolder +
    // "folder.dat".
    QString datFolder = dir.path() + "/";
    QString path = datFolder + "book.dat";
    ScriptedPrompts prompts;
    // Tests set questionAnswer and read asked on book.prompts itself, after services has been
    // built from it.
    DialogServices services{prompts, nullptr};

    // Writes the bytes verbatim, so an empty array leaves a 0-byte book. If the file cannot be
    // created, the constructor stays silent.
    explicit Book(const QByteArray& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    // On a read failure this returns a marker that no expected content equals, so a missing file
    // fails the comparisons instead of passing as empty.
    QByteArray Bytes() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
};

// Eight phrases "p0" to "p7", one a line.
QByteArray EightPhrases() {
    QByteArray bytes;
    // The phrases are already in sorted order, so row i of the editor holds "pi".
    for (int i = 0; i < 8; ++i)
        bytes += "p" + QByteArray::number(i) + "\r\n";
    return bytes;
}

// Collects the eight controls in one fixed order; the layout overload and ExpectedAt use the same
// order, so the lists compare entry by entry.
Rects Placed(const TFormPhrases& form) {
    return {form.Frame->geometry(),      form.cmdAdd->geometry(),    form.txtPhrase->geometry(),
            form.lbxPhrases->geometry(), form.cmdModify->geometry(), form.cmdDelete->geometry(),
            form.cmdOkay->geometry(),    form.cmdCancel->geometry()};
}

Rects Placed(const PhraseEditorLayout& layout) {
    return {layout.Frame,     layout.cmdAdd,    layout.txtPhrase, layout.lbxPhrases,
            layout.cmdModify, layout.cmdDelete, layout.cmdOkay,   layout.cmdCancel};
}

// The layout for a client area: every size is a function of it alone.
Rects ExpectedAt(int w, int h) {
    // Okay sits 120 left of the centre and Cancel mirrors it from the right edge. At width 334,
    // Okay starts at 47 and Cancel at 334 - 47 - 112 = 175. At the odd width 801, w / 2 truncates
    // to 400, so Okay starts at 280 and Cancel at 409.
    const int okayLeft = w / 2 - 120;
    // At 334 x 262 the frame is {16, 15, 302, 182} and the list is {15, 46, 272, 86}, with Modify
    // and Delete at y = 146. Only the w and h terms move when the client grows.
    return {{16, 15, w - 32, h - 80},    {14, 14, 79, 23},
            {102, 15, w - 150, 23},      {15, 46, w - 62, h - 176},
            {14, h - 116, 79, 23},       {102, h - 116, 79, 23},
            {okayLeft, h - 46, 112, 27}, {w - okayLeft - 112, h - 46, 112, 27}};
}

// Sorted so comparisons do not depend on the order in which the selection model reports rows.
QList<int> SelectedRows(const TFormPhrases& form) {
    QList<int> rows;
    for (const QModelIndex& index : form.lbxPhrases->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Clears first so no earlier selection survives. Each setCurrentIndex call also moves the current
// index, so the last row given becomes the caret: Select(form, {0, 6}) leaves rows 0 and 6
// selected with 6 current.
void Select(TFormPhrases& form, const QList<int>& rows) {
    QItemSelectionModel* selection = form.lbxPhrases->selectionModel();
    selection->clear();
    for (int row : rows)
        selection->setCurrentIndex(form.lbxPhrases->model()->index(row, 0),
                                   QItemSelectionModel::Select);
}

} // namespace

class PhraseEditorTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after each test function; CancelModalDrivers is called here so drivers
    // that one test registered are not left waiting for the next.
    void cleanup() { CancelModalDrivers(); }
    void DeleteQuestion_data();
    void DeleteQuestion();
    void RowAfterDelete_data();
    void RowAfterDelete();
    void ReplacesPhrase_data();
    void ReplacesPhrase();
    void FormResize_data();
    void FormResize();
    void ListSortsWithoutRegardToCase();
    void RemovingRowsKeepsTheRest_data();
    void RemovingRowsKeepsTheRest();

    void OpensEveryLineSortedAndSavesInThatOrder_data();
    void OpensEveryLineSortedAndSavesInThatOrder();
    void AddTakesTheTextAsTyped();
    void ButtonsFollowTheTextAndTheSelection();
    void Modify_data();
    void Modify();
    void Delete_data();
    void Delete();
    void DeleteScrollsTheSelectionIntoView();
    void ModifyDialog_data();
    void ModifyDialog();
    void ControlsAreNamedAndInTabOrder();
    void HelpKeyOpensTopicFive();

    void UnreadableBookIsReportedAndNotOpened();
    void LeavingWithoutSavingKeepsTheFile_data();
    void LeavingWithoutSavingKeepsTheFile();
    void SaveFailureKeepsTheEditorAndTheOldFile();
    void SaveTooLargeToReadBackKeepsTheEditorAndTheOldFile();
    void OverLongPhrasesShowCut_data();
    void OverLongPhrasesShowCut();
    void OverLongPhraseStaysWholeInTheEditorAndTheFile();
    void LongPhrasesEndInAnEllipsisWhateverIsDeleted_data();
    void LongPhrasesEndInAnEllipsisWhateverIsDeleted();
};

void PhraseEditorTest::DeleteQuestion_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("question");
    // The noun is singular only for a count of one.
    QTest::newRow("one") << 1 << "You are about to delete 1 phrase. Proceed?";
    QTest::newRow("three") << 3 << "You are about to delete 3 phrases. Proceed?";
}

void PhraseEditorTest::DeleteQuestion() {
    QFETCH(int, count);
    QFETCH(QString, question);
    QCOMPARE(PhraseEditorRules::DeleteQuestion(count), question);
}

void PhraseEditorTest::RowAfterDelete_data() {
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("row");
    // The expected rows follow highest - count + 1, kept below newCount. Deleting rows 3 and 5
    // gives 5 - 2 + 1 = 4. Deleting 6 and 7 gives 6, which is past the six rows left, so the last
    // row, 5, is expected.
    QTest::newRow("3 and 5 of 8") << 5 << 2 << 6 << 4;
    QTest::newRow("last two of 8") << 7 << 2 << 6 << 5;
    QTest::newRow("first of 8") << 0 << 1 << 7 << 0;
    // With nothing left there is no row to select, which is given as -1.
    QTest::newRow("all 8") << 7 << 8 << 0 << -1;
}

void PhraseEditorTest::RowAfterDelete() {
    QFETCH(int, highest);
    QFETCH(int, count);
    QFETCH(int, newCount);
    QFETCH(int, row);
    QCOMPARE(PhraseEditorRules::RowAfterDelete(highest, count, newCount), row);
}

void PhraseEditorTest::ReplacesPhrase_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replaces");
    QTest::addColumn<QString>("trimmed");
    // Typing the same text reports no replacement, and result receives the trimmed text in every
    // row.
    QTest::newRow("unchanged") << "a cat"
                               << "a cat" << false << "a cat";
    QTest::newRow("only blanks at the ends") << "a cat"
                                             << "  a cat\t" << false << "a cat";
    QTest::newRow("case counts") << "a cat"
                                 << "A cat" << true << "A cat";
    QTest::newRow("stored trimmed") << "a cat"
                                    << " a dog " << true << "a dog";
    // An original with blanks at its ends counts as replaced even when it is typed identically,
    // because the trimmed result differs from it.
    QTest::newRow("blank original made plain") << "  x  "
                                               << "  x  " << true << "x";
    // A blank typed text never replaces, and result comes back empty.
    QTest::newRow("blank") << "a cat"
                           << "   " << false << "";
}

void PhraseEditorTest::ReplacesPhrase() {
    QFETCH(QString, original);
    QFETCH(QString, typed);
    QFETCH(bool, replaces);
    QFETCH(QString, trimmed);
    // An out-parameter, filled whether or not the call reports a replacement.
    QString result;
    QCOMPARE(PhraseEditorRules::ReplacesPhrase(original, typed, result), replaces);
    QCOMPARE(result, trimmed);
}

void PhraseEditorTest::FormResize_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Rects>("expected");
    // The design width 334 lies below the form's minimum of 384, yet the layout function still
    // places controls by the same formulas.
    QTest::newRow("design size") << QSize(334, 262) << ExpectedAt(334, 262);
    QTest::newRow("minimum") << QSize(384, 262) << ExpectedAt(384, 262);
    QTest::newRow("large, odd width") << QSize(801, 600) << ExpectedAt(801, 600);
}

void PhraseEditorTest::FormResize() {
    QFETCH(QSize, client);
    QFETCH(Rects, expected);
    // FormResize yields a layout, so resizes chain. The detour below must land where a single
    // resize does, proving that no size depends on an earlier one.
    const PhraseEditorLayout once = PhraseEditorLayout::Design().FormResize(client);
    QCOMPARE(Placed(once), expected);
    // Any way there leads to the same place.
    const PhraseEditorLayout detour = PhraseEditorLayout::Design()
                                          .FormResize({1000, 900})
                                          .FormResize({400, 300})
                                          .FormResize(client);
    QCOMPARE(Placed(detour), expected);

    // An empty book is enough because only geometry is checked here.
    Book book("");
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    QCOMPARE(form.minimumSize(), QSize(384, 262));
    QCOMPARE(Placed(form), ExpectedAt(384, 262)); // opens at the minimum width
    form.show();
    // The window is shown before the resize, and the comparison uses form.size() rather than
    // client. At 334 wide the form is held at its 384 minimum, and its placement must match the
    // pure layout for that real size.
    form.resize(client);
    QCOMPARE(Placed(form), Placed(PhraseEditorLayout::Design().FormResize(form.size())));
}

void PhraseEditorTest::ListSortsWithoutRegardToCase() {
    PhraseListModel model;
    // Sorting ignores letter case but keeps leading blanks. The empty phrase and "  blank" come
    // first, and Apple precedes apple pie.
    model.SetPhrases({"banana", "Apple", "", "cherry", "apple pie", "  blank"});
    QCOMPARE(model.Phrases(),
             (QStringList{"", "  blank", "Apple", "apple pie", "banana", "cherry"}));
    // Letters of any script, and characters beyond 16 bits, in the order Before gives.
    PhraseListModel scripts;
    const QStringList mixed{"ω", "É", "z", "\U0001F600 smile", "é", "Ω", "\uFFFD", "ß", "e", "Z"};
    scripts.SetPhrases(mixed);
    // Only the order's agreement with Before is checked, not a fixed sequence.
    QVERIFY(std::is_sorted(scripts.Phrases().begin(), scripts.Phrases().end(),
                           &PhraseListModel::Before));
    // Add returns the row where the phrase lands. BANANA compares equal to banana and goes after
    // it, at row 5.
    QCOMPARE(model.Add("BANANA"), 5); // after its equal
    // aardvark lands after the two blank-led phrases, at row 2, which pushes BANANA to row 6.
    QCOMPARE(model.Add("aardvark"), 2);
    QCOMPARE(model.Phrases(), (QStringList{"", "  blank", "aardvark", "Apple", "apple pie",
                                           "banana", "BANANA", "cherry"}));
}

void PhraseEditorTest::RemovingRowsKeepsTheRest_data() {
    QTest::addColumn<int>("step"); // every step-th row goes
    // Rows 1, 41, 81 … 281 go: 8 rows, each far from the next.
    QTest::newRow("few runs") << 40;
    // Rows 1, 4, 7 … 298 go: 100 single rows with two kept rows between each pair.
    QTest::newRow("many runs") << 3;
}

void PhraseEditorTest::RemovingRowsKeepsTheRest() {
    QFETCH(int, step);
    QStringList phrases;
    for (int i = 0; i < 300; ++i)
        phrases.append(QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0')));
    PhraseListModel model;
    model.SetPhrases(phrases);
    QList<int> gone;
    QStringList kept;
    for (int i = 0; i < phrases.size(); ++i) {
        if (i % step == 1)
            gone.append(i);
        else
            kept.append(phrases[i]);
    }
    // All rows go in one call with an ascending list. Both the stored phrases and the row count
    // must then match what was kept.
    model.RemoveRows(gone);
    QCOMPARE(model.Phrases(), kept);
    QCOMPARE(model.rowCount(), kept.size());
}

void PhraseEditorTest::OpensEveryLineSortedAndSavesInThatOrder_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QByteArray>("saved");
    // Unlike PhraseLoader, the editor keeps empty and repeated lines. Every saved line ends in CR
    // LF, the last one included.
    QTest::newRow("empty and repeated lines stay")
        << QByteArray("b\r\na\r\n\r\nb") << QStringList{"", "a", "b", "b"}
        << QByteArray("\r\na\r\nb\r\nb\r\n");
    // A UTF-8 book whose text all fits Windows-1252 is rewritten in that encoding, without the
    // mark.
    QTest::newRow("UTF-8 with its mark comes back as Windows-1252")
        << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\nd\xC3\xA9j\xC3\xA0 vu\n")
        << QStringList{"déjà vu", "été"} << QByteArray("d\xE9j\xE0 vu\r\n\xE9t\xE9\r\n");
    // When a line cannot be written in Windows-1252, the save stays UTF-8 with its mark.
    QTest::newRow("other scripts stay UTF-8")
        << QByteArray("\xEF\xBB\xBF\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\r\nzebra")
        << QStringList{"zebra", "Ωμέγα"}
        << QByteArray("\xEF\xBB\xBFzebra\r\n\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\r\n");
    // An empty book opens as no rows and saves as 0 bytes.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QByteArray();
}

void PhraseEditorTest::OpensEveryLineSortedAndSavesInThatOrder() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, listed);
    QFETCH(QByteArray, saved);
    Book book(file);
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    QCOMPARE(form.Phrases(), listed);
    QCOMPARE(form.lbxPhrases->model()->rowCount(), listed.size());
    // cmdOkayClick saves and closes in one step, so result() then reads Accepted.
    form.cmdOkayClick();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(book.Bytes(), saved);
}

void PhraseEditorTest::AddTakesTheTextAsTyped() {
    Book book(EightPhrases());
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    // Making the form the active window lets the key clicks reach txtPhrase and lets focusWidget
    // be checked.
    ShowActive(&form);
    Select(form, {0, 6}); // caret on 6
    form.txtPhrase->setFocus();
    // The blanks are typed on purpose: Add keeps them, and the leading blank sorts " p35 " ahead
    // of every "p" phrase, into row 0.
    QTest::keyClicks(form.txtPhrase, " p35 ");
    QTest::keyClick(form.txtPhrase, Qt::Key_Return);

    QVERIFY(form.isVisible()); // Enter added; it did not save
    QCOMPARE(form.Phrases().at(0), QStringLiteral(" p35 "));
    // The caret item lost its selection, the other one kept it; the new one is the caret.
    QCOMPARE(SelectedRows(form), (QList<int>{0, 1}));
    QCOMPARE(form.lbxPhrases->currentIndex().row(), 0);
    // Add empties the box and keeps focus there, which disables Add until something is typed
    // again.
    QVERIFY(form.txtPhrase->text().isEmpty());
    QCOMPARE(form.focusWidget(), form.txtPhrase);
    QVERIFY(!form.cmdAdd->isEnabled());

    // A blank text adds nothing, Enter or not.
    QTest::keyClicks(form.txtPhrase, "   ");
    QTest::keyClick(form.txtPhrase, Qt::Key_Return);
    // Still nine phrases: the eight from the book plus p35. The file is untouched because nothing
    // was saved.
    QCOMPARE(form.Phrases().size(), 9);
    QVERIFY(form.isVisible());
    QCOMPARE(book.Bytes(), EightPhrases());
}

void PhraseEditorTest::ButtonsFollowTheTextAndTheSelection() {
    Book book(EightPhrases());
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    const auto enabled = [&] {
        return QList<bool>{form.cmdAdd->isEnabled(), form.cmdModify->isEnabled(),
                           form.cmdDelete->isEnabled()};
    };
    // With empty text and no selection, no button applies.
    QCOMPARE(enabled(), (QList<bool>{false, false, false}));
    form.txtPhrase->setText("x");
    Select(form, {2});
    QCOMPARE(enabled(), (QList<bool>{true, true, true}));
    // Selecting two rows turns Modify off, since it edits a single phrase; Delete keeps working.
    Select(form, {2, 4});
    QCOMPARE(enabled(), (QList<bool>{true, false, true}));
    // Blank text, tabs included, turns Add off. Delete follows the selection only.
    form.txtPhrase->setText(" \t");
    QCOMPARE(enabled(), (QList<bool>{false, false, true}));
}

void PhraseEditorTest::Modify_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("selected");
    // a0 sorts before p0, so the edited row moves from 2 to 0 and stays selected there.
    QTest::newRow("moves to its sorted place")
        << true << "a0" << QStringList{"a0", "p0", "p1", "p3", "p4", "p5", "p6", "p7"} << 0;
    // The callback writes zz into the phrase but returns false, so the form must ignore what it
    // wrote.
    QTest::newRow("not changed") << false << "zz"
                                 << QStringList{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"}
                                 << 2;
}

void PhraseEditorTest::Modify() {
    QFETCH(bool, answer);
    QFETCH(QString, newText);
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    Book book(EightPhrases());
    QString offered;
    // The fifth argument stands in for the Modify box. It receives the phrase to edit in place and
    // returns whether the phrase changed; offered records what the form passed in.
    TFormPhrases form(book.datFolder, "book.dat", book.services, nullptr,
                      [&](QWidget*, QString& phrase) {
                          offered = phrase;
                          phrase = newText;
                          return answer;
                      });
    form.FormShow();
    Select(form, {2});
    form.cmdModifyClick();
    QCOMPARE(offered, QStringLiteral("p2"));
    QCOMPARE(form.Phrases(), listed);
    QCOMPARE(SelectedRows(form), QList<int>{selected});
    QVERIFY(form.cmdModify->isEnabled());
}

void PhraseEditorTest::Delete_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("left");
    QTest::addColumn<QList<int>>("selected");
    // The selection left after each deletion follows RowAfterDelete: row 4, then 5, then 0, and
    // none when all rows go.
    QTest::newRow("3 and 5 of 8") << QList<int>{3, 5} << Prompts::Answer::Yes
                                  << "You are about to delete 2 phrases. Proceed?" << 6
                                  << QList<int>{4};
    QTest::newRow("last two") << QList<int>{6, 7} << Prompts::Answer::Yes
                              << "You are about to delete 2 phrases. Proceed?" << 6
                              << QList<int>{5};
    QTest::newRow("one") << QList<int>{0} << Prompts::Answer::Yes
                         << "You are about to delete 1 phrase. Proceed?" << 7 << QList<int>{0};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << Prompts::Answer::Yes
                         << "You are about to delete 8 phrases. Proceed?" << 0 << QList<int>{};
    // Answering No still asks once, then leaves all eight phrases and the selection as they were.
    QTest::newRow("No keeps them")
        << QList<int>{3, 5} << Prompts::Answer::No << "You are about to delete 2 phrases. Proceed?"
        << 8 << QList<int>{3, 5};
}

void PhraseEditorTest::Delete() {
    QFETCH(QList<int>, rows);
    QFETCH(Prompts::Answer, answer);
    QFETCH(QString, question);
    QFETCH(int, left);
    QFETCH(QList<int>, selected);
    Book book(EightPhrases());
    // Set before the click, so the single confirmation gets this answer.
    book.prompts.questionAnswer = answer;
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    Select(form, rows);
    form.cmdDeleteClick();

    QCOMPARE(book.prompts.asked.size(), 1);
    QCOMPARE(book.prompts.asked[0].kind, Prompts::Kind::Confirmation);
    QCOMPARE(book.prompts.asked[0].text, question);
    QCOMPARE(form.Phrases().size(), left);
    // Each chosen phrase is gone exactly when the answer was Yes.
    for (int row : rows)
        QCOMPARE(form.Phrases().contains(QStringLiteral("p%1").arg(row)),
                 answer != Prompts::Answer::Yes);
    QCOMPARE(SelectedRows(form), selected);
    // After a deletion, the buttons follow the new selection just as they do after a click.
    QCOMPARE(form.cmdDelete->isEnabled(), !selected.isEmpty());
    QCOMPARE(form.cmdModify->isEnabled(), selected.size() == 1);
}

void PhraseEditorTest::DeleteScrollsTheSelectionIntoView() {
    QByteArray bytes;
    // Two-digit padding keeps file order and sorted order the same, so row 80 holds p80.
    for (int i = 0; i < 100; ++i)
        bytes += QStringLiteral("p%1\r\n").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    Book book(bytes);
    book.prompts.questionAnswer = Prompts::Answer::Yes;
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    ShowActive(&form);
    Select(form, {80});
    // Scrolling to the top puts row 80 out of view before the deletion.
    form.lbxPhrases->scrollToTop();
    QVERIFY(!form.lbxPhrases->ShowsRow(80));
    form.cmdDeleteClick();
    // p80 is gone and p81 now fills row 80. It is selected and scrolled so that it is the top row.
    QCOMPARE(SelectedRows(form), QList<int>{80});
    QCOMPARE(form.lbxPhrases->TopRow(), 80);
}

void PhraseEditorTest::ModifyDialog_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("typed"); // replaces the text; empty keeps it
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("after");
    // Enter accepts, and the box reports a change and hands back the text trimmed.
    QTest::newRow("Enter takes the trimmed text")
        << "a cat"
        << " a dog " << int(Qt::Key_Return) << true << true << "a dog";
    QTest::newRow("Esc keeps the phrase")
        << "a cat"
        << "a dog" << int(Qt::Key_Escape) << true << false << "a cat";
    // An empty typed value leaves the text alone, and accepting an unchanged phrase reports no
    // change.
    QTest::newRow("OK without a change") << "a cat"
                                         << "" << int(Qt::Key_Return) << true << false << "a cat";
    // Blank text disables OK, so Enter does nothing and the driver has to reject the box itself.
    QTest::newRow("blank cannot be OK") << "a cat"
                                        << "  " << int(Qt::Key_Return) << false << false << "a cat";
}

void PhraseEditorTest::ModifyDialog() {
    QFETCH(QString, phrase);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, okEnabled);
    QFETCH(bool, changed);
    QFETCH(QString, after);
    bool stillOpen = false;
    // Runs once the modal box is shown inside the EditPhrase call. It checks the box's fixed size
    // and geometry before typing.
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<TDlgEdPhrase*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Modify Phrase"));
        QCOMPARE(dialog->size(), QSize(425, 91));
        QCOMPARE((Rects{dialog->cmdOK->geometry(), dialog->cmdCancel->geometry(),
                        dialog->txtPhrase->geometry()}),
                 (Rects{{12, 48, 89, 33}, {320, 48, 89, 33}, {12, 12, 397, 23}}));
        // OK holds focus at first, so the text box is focused and its text selected before the
        // typing replaces it.
        QCOMPARE(dialog->focusWidget(), dialog->cmdOK);
        QCOMPARE(dialog->txtPhrase->text(), phrase);
        if (!typed.isEmpty()) {
            dialog->txtPhrase->setFocus();
            dialog->txtPhrase->selectAll();
            QTest::keyClicks(dialog->txtPhrase, typed);
        }
        QCOMPARE(dialog->cmdOK->isEnabled(), okEnabled);
        QTest::keyClick(dialog->txtPhrase, Qt::Key(key));
        // Enter leaves the box open when OK is disabled. Rejecting it there lets EditPhrase
        // return, and stillOpen records that this happened.
        stillOpen = dialog->isVisible();
        if (stillOpen)
            dialog->reject();
    });
    QString edited = phrase;
    // edited comes back different only in the rows where the call reports a change.
    QCOMPARE(EditPhrase(nullptr, edited, nullptr), changed);
    QCOMPARE(edited, after);
    QCOMPARE(stillOpen, !okEnabled);
}

void PhraseEditorTest::ControlsAreNamedAndInTabOrder() {
    Book book("");
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    TDlgEdPhrase dialog("a cat", nullptr);
    // Every focusable child of both windows, and every group box, must carry an accessible name.
    // The class name in the failure message points at any widget that lacks one.
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&dialog)})
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus || qobject_cast<QGroupBox*>(child))
                QVERIFY2(!child->accessibleName().isEmpty(), child->metaObject()->className());
    // Tab must visit the form's controls in this order, with Add before the text box.
    VerifyTabOrder({form.cmdAdd, form.txtPhrase, form.lbxPhrases, form.cmdModify, form.cmdDelete,
                    form.cmdOkay, form.cmdCancel});
    // In the Modify box, OK comes first and the text box last.
    VerifyTabOrder({dialog.cmdOK, dialog.cmdCancel, dialog.txtPhrase});
}

void PhraseEditorTest::HelpKeyOpensTopicFive() {
    // A minimal help file holding only the anchor that both windows open.
    QTemporaryDir dir;
    QFile file(dir.path() + "/Vexlet.html");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><body><a name=\"topic5\">Five</a></body></html>");
    file.close();
    THTMLHelp help;
    help.SetHelpFile(file.fileName());

    Book book(EightPhrases());
    // The form reaches the help through the book's services.
    book.services.Help = &help;
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    ShowActive(&form);
    form.lbxPhrases->setFocus();
    QTest::keyClick(form.lbxPhrases, Qt::Key_F1);
    QVERIFY(help.HelpWindow());
    QCOMPARE(help.HelpWindow()->source().fragment(), QStringLiteral("topic5"));
    // Clearing the source means the next check only passes if the Modify box sets the fragment
    // itself.
    help.HelpWindow()->setSource(QUrl());

    // The Modify box is given the help directly and shows it in the same help window.
    TDlgEdPhrase dialog("a cat", &help);
    ShowActive(&dialog);
    QTest::keyClick(dialog.txtPhrase, Qt::Key_F1);
    QCOMPARE(help.HelpWindow()->source().fragment(), QStringLiteral("topic5"));
}

void PhraseEditorTest::UnreadableBookIsReportedAndNotOpened() {
    Book book("a\r\n");
    // book.dat is not used here. Two names fail to open: a folder and a file that does not exist.
    QVERIFY(QDir(book.datFolder).mkdir("folder.dat")); // a folder never opens as a book
    QVERIFY(!EditPhrases(nullptr, book.datFolder, "folder.dat", book.services));
    QVERIFY(!EditPhrases(nullptr, book.datFolder, "missing.dat", book.services));
    // Each failed open reports once with the full path, and EditPhrases returns false.
    QCOMPARE(book.prompts.asked.size(), 2);
    QCOMPARE(book.prompts.asked[0].kind, Prompts::Kind::Error);
    QVERIFY(book.prompts.asked[0].text.contains(book.datFolder + "folder.dat"));
    QVERIFY(book.prompts.asked[1].text.contains(book.datFolder + "missing.dat"));
}

void PhraseEditorTest::LeavingWithoutSavingKeepsTheFile_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel changes") << "cancel" << false;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("close box") << "close" << false;
    // Of the four ways out, only Alt+S saves, and EditPhrases then returns true.
    QTest::newRow("Alt+S saves") << "alt-s" << true;
}

void PhraseEditorTest::LeavingWithoutSavingKeepsTheFile() {
    QFETCH(QString, way);
    QFETCH(bool, saved);
    // Bytes the editor would never write itself: a mark, lone LF and CR, no final line end.
    const QByteArray original("\xEF\xBB\xBF"
                              "b\nA\r\r\nc");
    Book book(original);
    book.prompts.questionAnswer = Prompts::Answer::Yes;
    WhenModalShown([&](QWidget* modal) {
        auto* form = qobject_cast<TFormPhrases*>(modal);
        QVERIFY(form);
        // The edits give the list something to lose. Opening lists "", A, b, c; adding gives "",
        // A, b, c, new; deleting row 0 removes the empty line, leaving A, b, c, new.
        form->txtPhrase->setText("new");
        form->cmdAddClick();
        Select(*form, {0});
        form->cmdDeleteClick();
        if (way == "cancel")
            QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        else if (way == "esc")
            QTest::keyClick(form->lbxPhrases, Qt::Key_Escape);
        else if (way == "alt-s")
            QTest::keyClick(form, Qt::Key_S, Qt::AltModifier);
        else
            form->close();
    });
    QCOMPARE(EditPhrases(nullptr, book.datFolder, "book.dat", book.services), saved);
    // Saving writes those four lines in Windows-1252 with CR LF. Every other way out leaves the
    // original bytes, mark and odd line ends included.
    QCOMPARE(book.Bytes(), saved ? QByteArray("A\r\nb\r\nc\r\nnew\r\n") : original);
}

void PhraseEditorTest::SaveFailureKeepsTheEditorAndTheOldFile() {
    Book book("b\r\na\r\n");
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    form.txtPhrase->setText("c");
    form.cmdAddClick();
    // The folder goes away with the book in it, so the new file cannot be made.
    const QString moved = book.dir.path() + "-moved";
    // The folder is renamed back before any check, so book.Bytes can read the file and
    // QTemporaryDir can remove it.
    QVERIFY(QDir().rename(book.dir.path(), moved));
    form.cmdOkayClick();
    QVERIFY(QDir().rename(moved, book.dir.path()));

    QCOMPARE(form.result(), 0); // still open with the edits
    // The added c stays in the list, in sorted place.
    QCOMPARE(form.Phrases(), (QStringList{"a", "b", "c"}));
    QCOMPARE(book.prompts.asked.size(), 1);
    QCOMPARE(book.prompts.asked[0].kind, Prompts::Kind::Error);
    // There is one error naming the book's full path, and the file keeps its old bytes.
    QVERIFY(book.prompts.asked[0].text.contains(book.path));
    QCOMPARE(book.Bytes(), QByteArray("b\r\na\r\n"));
}

void PhraseEditorTest::SaveTooLargeToReadBackKeepsTheEditorAndTheOldFile() {
    // Exactly as large as a phrase file may be: one more phrase is too much in any encoding.
    QByteArray bytes;
    // 1022 x's plus CR LF make 1024-byte lines. The loop stops at the first size not below
    // LargestFile, so the check after it requires the bound to be a whole number of lines.
    const QByteArray line = QByteArray(1022, 'x') + "\r\n";
    while (bytes.size() < PhraseFile::LargestFile)
        bytes += line;
    QCOMPARE(bytes.size(), PhraseFile::LargestFile);
    Book book(bytes);
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    form.txtPhrase->setText("one more");
    form.cmdAddClick();

    form.cmdOkayClick();

    QCOMPARE(form.result(), 0); // still open with the edits
    // 16 * 1024 lines of 1024 bytes fill the bound exactly, and one short phrase more goes over
    // it.
    QCOMPARE(form.Phrases().size(), 16 * 1024 + 1);
    QCOMPARE(book.prompts.asked.size(), 1);
    QCOMPARE(book.prompts.asked[0].kind, Prompts::Kind::Error);
    QVERIFY(book.prompts.asked[0].text.contains(book.path));
    QVERIFY(book.prompts.asked[0].text.contains("16 MB"));
    // The error names the 16 MB bound, and the book is left byte for byte as it was.
    QVERIFY(book.Bytes() == bytes);
}

void PhraseEditorTest::OverLongPhrasesShowCut_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("shown");
    // The strings are built from LongestShown, so the cases follow the model's own limit.
    const qsizetype longest = PhraseListModel::LongestShown;
    const QString whole(longest, u'a');
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("as long as shown whole") << whole << whole;
    QTest::newRow("one more") << whole + "b" << whole + ellipsis;
    // The emoji takes two UTF-16 units, and a cut at LongestShown would split them. The cut
    // therefore falls before both, and only longest - 1 letters show.
    QTest::newRow("never half a character")
        << QString(longest - 1, u'a') + "\U0001F600" << QString(longest - 1, u'a') + ellipsis;
}

void PhraseEditorTest::OverLongPhrasesShowCut() {
    QFETCH(QString, phrase);
    QFETCH(QString, shown);
    PhraseListModel model;
    model.SetPhrases({phrase});
    // Display and accessible text are cut the same way, while Phrases keeps the whole phrase.
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), shown);
    QCOMPARE(model.data(model.index(0, 0), Qt::AccessibleTextRole).toString(), shown);
    QCOMPARE(model.Phrases(), QStringList{phrase});
}

void PhraseEditorTest::OverLongPhraseStaysWholeInTheEditorAndTheFile() {
    // A phrase of a megabyte: the game passes it over, the editor shows it cut and keeps it.
    const QByteArray huge = "a " + QByteArray(1024 * 1024, 'z');
    Book book(huge + "\r\nb\r\n");
    book.prompts.questionAnswer = Prompts::Answer::Yes;
    bool offered = false;
    TFormPhrases form(book.datFolder, "book.dat", book.services, nullptr,
                      [&](QWidget*, QString&) { return offered = true; });
    form.FormShow();
    form.show();
    form.resize(600, 400);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A small horizontal scroll range shows that the list draws the phrase cut rather than a
    // megabyte wide.
    QVERIFY(form.lbxPhrases->horizontalScrollBar()->maximum() < 20000);

    Select(form, {0});
    form.cmdModifyClick(); // the Modify box would cut it
    QVERIFY(!offered);
    // Instead of the Modify box, one information message is shown, and the phrase keeps its full
    // length.
    QCOMPARE(book.prompts.asked.size(), 1);
    QCOMPARE(book.prompts.asked[0].kind, Prompts::Kind::Information);
    QCOMPARE(form.Phrases().first().size(), huge.size());

    Select(form, {1});
    // Deleting b asks the one question, answered Yes. The save that follows must write the huge
    // phrase whole before c.
    form.cmdDeleteClick();
    form.txtPhrase->setText("c");
    form.cmdAddClick();
    form.cmdOkayClick();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(book.Bytes() == huge + "\r\nc\r\n");
}

void PhraseEditorTest::LongPhrasesEndInAnEllipsisWhateverIsDeleted_data() {
    QTest::addColumn<int>("deleted");
    QTest::newRow("first") << 0;
    QTest::newRow("last") << 2;
}

void PhraseEditorTest::LongPhrasesEndInAnEllipsisWhateverIsDeleted() {
    QFETCH(int, deleted);
    const QByteArray longer = "middle " + QByteArray(300, 'm');
    Book book("a\r\n" + longer + "\r\nz\r\n");
    book.prompts.questionAnswer = Prompts::Answer::Yes;
    TFormPhrases form(book.datFolder, "book.dat", book.services);
    form.FormShow();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A row fits when its drawn rectangle starts at or right of the viewport's left edge and ends
    // inside its width.
    const auto rowFits = [&](int row) {
        const QRect rect = form.lbxPhrases->visualRect(form.lbxPhrases->model()->index(row, 0));
        return rect.left() >= 0 && rect.right() < form.lbxPhrases->viewport()->width();
    };
    QVERIFY(rowFits(1));

    Select(form, {deleted});
    form.cmdDeleteClick();
    // Lets the list lay itself out again after the removal, before its geometry is read.
    QCoreApplication::processEvents();

    QCOMPARE(form.Phrases().size(), 2);
    QVERIFY(!form.lbxPhrases->horizontalScrollBar()->isVisible());
    // The long phrase becomes row 0 once a is deleted, and stays row 1 when z is deleted.
    QVERIFY(rowFits(deleted == 0 ? 0 : 1));
}

// QTEST_MAIN creates the application that widgets need, then runs every private slot of the class.
QTEST_MAIN(PhraseEditorTest)
#include "PhraseEditorTest.moc"
