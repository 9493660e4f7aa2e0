// The Options dialog on the offscreen screen: where its controls stand, what it lets the player
// change during a round, the change flags it returns, the font line and the preview grid.
#include "OptionsDialog.h"
#include "BooksFolder.h"
#include "FontPreview.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

// A data folder whose catalogue holds the built-in book and "Second".
struct Books : BooksFolder {
    // Passing "Second" makes the catalogue hold two books, which phrasebookChoiceTakesEffectAtOnce
    // counts.
    Books() : BooksFolder(QStringLiteral("Second")) {}
};

// Level 0, time limit 0, Liberation Sans 14 bold: the "nothing" row expects exactly these values
// back.
OptionsValues StartValues() {
    return OptionsValues{0, 0, QStringLiteral("Liberation Sans"), 14, true};
}

// Runs one player action on the dialog (a list is separated by ";"). Actions: "level:N", "time:N",
// "book:N", "manager", "editor:save", "editor:cancel", "font:NAME,SIZE,BOLD", "font:cancel".
void Act(TDlgOptions& dialog, const QString& action, QStringList& editedFiles) {
    // The verb is the text before the first colon and the argument is all the rest. For example,
    // "font:Liberation Sans,14,bold" splits into "font" and "Liberation Sans,14,bold".
    const QString verb = action.section(QLatin1Char(':'), 0, 0);
    const QString arg = action.section(QLatin1Char(':'), 1);
    if (verb == QLatin1String("level")) {
        // Clicking the radio button goes through the same signal path a player's click would.
        dialog.rbLevel[size_t(arg.toInt())]->click();
    } else if (verb == QLatin1String("time")) {
        dialog.rbTime[size_t(arg.toInt())]->click();
    } else if (verb == QLatin1String("book")) {
        // Setting the index from code does not emit activated, so the signal is emitted by hand to
        // stand for the player picking the book.
        dialog.lstBooks->setCurrentIndex(arg.toInt());
        emit dialog.lstBooks->activated(arg.toInt());
    } else if (verb == QLatin1String("manager")) {
        // A hook that does nothing, so no real manager window opens. The "manager without change"
        // row still expects the book flag, so opening the manager counts as a change.
        dialog.ManageBooks = [](QWidget*, PhraseBookCatalogue&, const DialogServices&) {};
        dialog.cmdBookOps->click();
    } else if (verb == QLatin1String("editor")) {
        const bool save = arg == QLatin1String("save");
        // Records which file the editor was given, and reports saved or cancelled as the action
        // asked.
        dialog.EditBook = [save, &editedFiles](QWidget*, const QString&, const QString& file,
                                               const DialogServices&) {
            editedFiles.append(file);
            return save;
        };
        dialog.cmdEditBook->click();
    } else if (verb == QLatin1String("font")) {
        const QStringList parts = arg.split(QLatin1Char(','));
        // "font:cancel" splits into one part and returns false, as a cancelled chooser would.
        // Otherwise any third part other than "bold" means regular.
        dialog.ChooseFont = [parts](QWidget*, FontChoice& choice) {
            if (parts.size() < 3)
                return false;
            choice = FontChoice{parts[0], parts[1].toInt(), parts[2] == QLatin1String("bold")};
            return true;
        };
        dialog.cmdFont->click();
    } else {
        // QFAIL only returns from this helper, so callers must check QTest::currentTestFailed
        // afterwards.
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

} // namespace

// Builds each dialog without showing it, except enterClosesEscDoesNotF1OpensItsTopic, which goes
// through ShowOptions.
class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereTheDialogPutsThem_data();
    void controlsStandWhereTheDialogPutsThem();
    void duringARoundOnlyTheFontCanChange_data();
    void duringARoundOnlyTheFontCanChange();
    void returnsTheFlagsOfWhatChanged_data();
    void returnsTheFlagsOfWhatChanged();
    void phrasebookChoiceTakesEffectAtOnce();
    void showsTheCurrentFont_data();
    void showsTheCurrentFont();
    void overLongFontNameIsCutWithTheWholeTextOnHover();
    void previewGrid_data();
    void previewGrid();
    void previewPaintsOneWhiteRowAmongAqua();
    void enterClosesEscDoesNotF1OpensItsTopic();
    void everyControlHasAnAccessibleName();
};

// Positions are relative to each control's parent, so the radio buttons, for example, are measured
// inside their group box.
void OptionsDialogTest::controlsStandWhereTheDialogPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: only the position is fixed
    QTest::newRow("gbxLevel") << "gbxLevel" << QRect(16, 12, 361, 69);
    QTest::newRow("rbLevel0") << "rbLevel0" << QRect(20, 32, 73, 17);
    QTest::newRow("rbLevel1") << "rbLevel1" << QRect(96, 32, 73, 17);
    QTest::newRow("rbLevel2") << "rbLevel2" << QRect(188, 32, 73, 17);
    QTest::newRow("rbLevel3") << "rbLevel3" << QRect(272, 32, 73, 17);
    QTest::newRow("gbxTime") << "gbxTime" << QRect(16, 84, 361, 81);
    QTest::newRow("rbTime0") << "rbTime0" << QRect(20, 24, 73, 17);
    QTest::newRow("rbTime1") << "rbTime1" << QRect(20, 48, 73, 17);
    QTest::newRow("rbTime2") << "rbTime2" << QRect(104, 48, 73, 17);
    QTest::newRow("rbTime3") << "rbTime3" << QRect(188, 48, 73, 17);
    QTest::newRow("rbTime4") << "rbTime4" << QRect(272, 48, 73, 17);
    QTest::newRow("gbxFont") << "gbxFont" << QRect(16, 168, 361, 85);
    QTest::newRow("cmdFont") << "cmdFont" << QRect(12, 24, 121, 25);
    QTest::newRow("pbxMain") << "pbxMain" << QRect(148, 12, 201, 44);
    QTest::newRow("lblCurrentFont") << "lblCurrentFont" << QRect(12, 60, 337, 15);
    QTest::newRow("gbxPhrasebook") << "gbxPhrasebook" << QRect(16, 256, 361, 109);
    // A zero-size rectangle is empty, so only the label's top-left corner is compared.
    QTest::newRow("lblSelectBook") << "lblSelectBook" << QRect(16, 24, 0, 0);
    QTest::newRow("lstBooks") << "lstBooks" << QRect(16, 42, 193, 23);
    QTest::newRow("cmdEditBook") << "cmdEditBook" << QRect(224, 40, 121, 25);
    QTest::newRow("cmdBookOps") << "cmdBookOps" << QRect(16, 72, 157, 25);
    QTest::newRow("Label1") << "Label1" << QRect(180, 82, 0, 0);
    QTest::newRow("lblOptInfo") << "lblOptInfo" << QRect(16, 374, 178, 30);
    QTest::newRow("cmdClose") << "cmdClose" << QRect(256, 376, 121, 25);
}

void OptionsDialogTest::controlsStandWhereTheDialogPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Books books;
    TDlgOptions dialog(false, StartValues(), books.options);
    // The fixed dialog size and title are checked on every row.
    QCOMPARE(dialog.size(), QSize(394, 410));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vexlet Options"));
    const QWidget* control = dialog.findChild<QWidget*>(name);
    QVERIFY(control);
    if (geometry.isEmpty())
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    // Nothing sticks out of its parent.
    QVERIFY(control->parentWidget()->rect().contains(control->geometry()));
}

void OptionsDialogTest::duringARoundOnlyTheFontCanChange_data() {
    QTest::addColumn<bool>("inRound");
    QTest::newRow("idle") << false;
    QTest::newRow("in round") << true;
}

// Runs once idle and once in a round, with level 2 and time limit 3 as the starting values.
void OptionsDialogTest::duringARoundOnlyTheFontCanChange() {
    QFETCH(bool, inRound);
    Books books;
    TDlgOptions dialog(inRound, OptionsValues{2, 3, QStringLiteral("Liberation Sans"), 14, true},
                       books.options);
    // Only the first and last button of each radio group is sampled, along with the three book
    // controls.
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog.rbLevel[0], dialog.rbLevel[3], dialog.rbTime[0], dialog.rbTime[4],
             dialog.lstBooks, dialog.cmdEditBook, dialog.cmdBookOps})
        QCOMPARE(control->isEnabled(), !inRound);
    QVERIFY(dialog.cmdFont->isEnabled());
    QVERIFY(dialog.cmdClose->isEnabled());
    // The dialog is never shown, so isVisible would be false for every control. isVisibleTo
    // reports only the control's own visibility within the dialog.
    QCOMPARE(dialog.lblOptInfo->isVisibleTo(&dialog), inRound);
    // The starting values select their buttons whether the controls are enabled or not.
    QVERIFY(dialog.rbLevel[2]->isChecked());
    QVERIFY(dialog.rbTime[3]->isChecked());
    QCOMPARE(dialog.lstBooks->currentText(), QStringLiteral("Default"));
}

// The flag values in these rows are time limit 1, level 2, font 4 and book 8, added together. For
// example, "everything" gives 2 + 1 + 4 + 8 = 15.
void OptionsDialogTest::returnsTheFlagsOfWhatChanged_data() {
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<QString>("font"); // name,size,bold|regular after the dialog

    const QString same = QStringLiteral("Liberation Sans,14,bold");
    QTest::newRow("nothing") << "" << 0 << 0 << 0 << same;
    QTest::newRow("level") << "level:3" << 2 << 3 << 0 << same;
    // The level ends where it began, so no flag is raised. The book row below raises 8 even though
    // it comes back to book 0.
    QTest::newRow("level there and back") << "level:3;level:0" << 0 << 0 << 0 << same;
    QTest::newRow("time limit") << "time:2" << 1 << 0 << 2 << same;
    QTest::newRow("level and time") << "level:1;time:4" << 3 << 1 << 4 << same;
    QTest::newRow("book there and back") << "book:1;book:0" << 8 << 0 << 0 << same;
    QTest::newRow("manager without change") << "manager" << 8 << 0 << 0 << same;
    QTest::newRow("editor cancelled") << "editor:cancel" << 0 << 0 << 0 << same;
    QTest::newRow("editor saved") << "editor:save" << 8 << 0 << 0 << same;
    QTest::newRow("same font") << "font:Liberation Sans,14,bold" << 0 << 0 << 0 << same;
    QTest::newRow("font cancelled") << "font:cancel" << 0 << 0 << 0 << same;
    // The font name is compared with case, so a name differing only in case counts as a change and
    // is stored as given.
    QTest::newRow("name in another case")
        << "font:liberation sans,14,bold" << 4 << 0 << 0 << "liberation sans,14,bold";
    QTest::newRow("size") << "font:Liberation Sans,16,bold" << 4 << 0 << 0
                          << "Liberation Sans,16,bold";
    QTest::newRow("regular") << "font:Liberation Sans,14,regular" << 4 << 0 << 0
                             << "Liberation Sans,14,regular";
    QTest::newRow("everything") << "level:2;time:1;font:DejaVu Sans,9,regular;book:1" << 15 << 2
                                << 1 << "DejaVu Sans,9,regular";
}

void OptionsDialogTest::returnsTheFlagsOfWhatChanged() {
    QFETCH(QString, actions);
    QFETCH(int, flags);
    QFETCH(int, level);
    QFETCH(int, timeLimit);
    QFETCH(QString, font);
    Books books;
    OptionsValues values = StartValues();
    QStringList editedFiles;
    TDlgOptions dialog(false, values, books.options);
    // SkipEmptyParts makes the empty "nothing" row run no action at all.
    for (const QString& action : actions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        Act(dialog, action, editedFiles);
        // Stops at the first failed action so the checks below do not run on a half-driven dialog.
        if (QTest::currentTestFailed())
            return;
    }
    // Result fills values from the dialog, which the checks below read, and returns the change
    // flags.
    QCOMPARE(dialog.Result(values), flags);
    QCOMPARE(values.Level, level);
    QCOMPARE(values.TimeLimit, timeLimit);
    QCOMPARE(QStringLiteral("%1,%2,%3")
                 .arg(values.FontName)
                 .arg(values.FontSize)
                 .arg(values.FontBold ? "bold" : "regular"),
             font);
    // The editor is given the current book's file.
    for (const QString& file : editedFiles)
        QCOMPARE(file, QStringLiteral("phrases.dat"));
}

// Picking a book changes the catalogue's current book at once, not when the dialog closes. The
// editor is then given the new book's file.
void OptionsDialogTest::phrasebookChoiceTakesEffectAtOnce() {
    Books books;
    TDlgOptions dialog(false, StartValues(), books.options);
    QCOMPARE(dialog.lstBooks->count(), 2);
    QStringList editedFiles;
    Act(dialog, QStringLiteral("book:1"), editedFiles);
    QCOMPARE(books.catalogue.CurrentBook(), 1);
    Act(dialog, QStringLiteral("editor:cancel"), editedFiles);
    // The file passed to the editor is the entry's File() with ".dat" added.
    QCOMPARE(editedFiles, QStringList{books.catalogue.Entry(1).File() + QStringLiteral(".dat")});

    // The manager may rename and delete books: the list is filled again and follows the
    // current book.
    dialog.ManageBooks = [](QWidget*, PhraseBookCatalogue& catalogue, const DialogServices&) {
        catalogue.RenameBook(1, QStringLiteral("Renamed"));
        catalogue.AddBook(QStringLiteral("Third"));
    };
    dialog.cmdBookOps->click();
    QCOMPARE(dialog.lstBooks->count(), 3);
    QCOMPARE(dialog.lstBooks->itemText(1), QStringLiteral("Renamed"));
    // After the manager returns, the refilled list has one entry per catalogue book and selects
    // the catalogue's current one.
    QCOMPARE(dialog.lstBooks->currentIndex(), books.catalogue.CurrentBook());
}

// The label reads "Current font:", then the name, then "Bold" only when bold, then the size.
void OptionsDialogTest::showsTheCurrentFont_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("bold") << "Trebuchet MS" << true << 14 << "Current font: Trebuchet MS Bold 14";
    QTest::newRow("regular") << "Trebuchet MS" << false << 14 << "Current font: Trebuchet MS 14";
}

void OptionsDialogTest::showsTheCurrentFont() {
    QFETCH(QString, name);
    QFETCH(bool, bold);
    QFETCH(int, size);
    QFETCH(QString, text);
    Books books;
    TDlgOptions dialog(false, OptionsValues{0, 0, name, size, bold}, books.options);
    QCOMPARE(dialog.lblCurrentFont->text(), text);
    QCOMPARE(dialog.lblCurrentFont->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // QFont::family returns the requested family, so the preview holds the stored name even though
    // it may not be installed.
    QCOMPARE(dialog.pbxMain->PreviewFont().family(), name);
    QCOMPARE(dialog.pbxMain->PreviewFont().pointSize(), size);
    QCOMPARE(dialog.pbxMain->PreviewFont().bold(), bold);
}

void OptionsDialogTest::overLongFontNameIsCutWithTheWholeTextOnHover() {
    const QString name = QStringLiteral("Extraordinarily Long Family Name Condensed Semi Expanded");
    Books books;
    TDlgOptions dialog(false, OptionsValues{0, 0, name, 14, true}, books.options);
    const QString whole = QStringLiteral("Current font: ") + name + QStringLiteral(" Bold 14");
    const QLabel* label = dialog.lblCurrentFont;
    // The text is cut to end in an ellipsis and must fit the label's content width in the label's
    // own font.
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
            label->contentsRect().width());
    QCOMPARE(label->toolTip(), whole);
    QCOMPARE(label->accessibleName(), whole);
}

// Cells are the letter size plus 2 each way. Row 1's top is half the spare height: 44 = 2 * 18 + 8
// gives 4, with row 0 above it at -14 and further rows every 18 while they start inside the box.
// Across, 201 = 12 * 16 + 9, and the 14 cells starting at -12 run to 212, past the right edge.
void OptionsDialogTest::previewGrid_data() {
    QTest::addColumn<QSize>("letterW");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QList<int>>("tops");
    // A box of 201 x 44, as the dialog's.
    QTest::newRow("spare pixels both ways")
        << QSize(14, 16) << -12 << 14 << QList<int>{-14, 4, 22, 40};
    // A cell 67 wide fits three times into 201, and 44 = 2 * 22, so the grid starts at 0 both
    // ways.
    QTest::newRow("cells fit exactly across") << QSize(65, 20) << 0 << 3 << QList<int>{-22, 0, 22};
    // Cells are 10 wide with 1 spare pixel: the grid starts at 0 and the 21st cell runs past the
    // edge. Vertically, 44 = 3 * 14 + 2 puts row 1 at 1.
    QTest::newRow("one spare pixel across")
        << QSize(8, 12) << 0 << 21 << QList<int>{-13, 1, 15, 29, 43};
    QTest::newRow("wider cell, fewer cells")
        << QSize(20, 28) << -21 << 11 << QList<int>{-23, 7, 37};
}

void OptionsDialogTest::previewGrid() {
    QFETCH(QSize, letterW);
    QFETCH(int, left);
    QFETCH(int, cells);
    QFETCH(QList<int>, tops);
    const PreviewGrid grid = LayPreviewGrid(QSize(201, 44), letterW);
    QCOMPARE(grid.Cell, letterW + QSize(2, 2));
    QCOMPARE(grid.Left, left);
    QCOMPARE(grid.CellsPerRow, cells);
    QList<int> gotTops;
    for (const PreviewGrid::Row& row : grid.Rows)
        gotTops.append(row.Top);
    QCOMPARE(gotTops, tops);
    // The row after the partly hidden first one is the white one.
    for (size_t r = 0; r < grid.Rows.size(); ++r)
        QCOMPARE(grid.Rows[r].White, r == 1);
    // Every row starts with the sample's leading blank and its T; cells past it are empty.
    QCOMPARE(PreviewCharacter(1), QStringLiteral(" "));
    QCOMPARE(PreviewCharacter(2), QStringLiteral("T"));
    // Position 44 is 'g' and 45 is empty, so, counting from 1, the sample has 44 characters
    // including its leading blank.
    QCOMPARE(PreviewCharacter(44), QStringLiteral("g"));
    QVERIFY(PreviewCharacter(45).isEmpty());
}

// The image starts red, so any pixel the preview leaves unpainted fails the colour checks below.
void OptionsDialogTest::previewPaintsOneWhiteRowAmongAqua() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    QImage image(201, 44, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    PaintFontPreview(painter, image.size(), font);
    painter.end();
    const QFontMetrics metrics(font, &image);
    const PreviewGrid grid = LayPreviewGrid(
        image.size(), QSize(metrics.horizontalAdvance(QLatin1Char('W')), metrics.height()));
    // Cell 5 holds the blank after "The": its middle shows the row's own colour.
    const int x = grid.Left + 4 * grid.Cell.width() + grid.Cell.width() / 2;
    for (const PreviewGrid::Row& row : grid.Rows) {
        const int y = row.Top + grid.Cell.height() / 2;
        // Skips rows whose middle falls outside the image, such as a first row pushed well above
        // the top.
        if (y < 0 || y >= image.height())
            continue;
        QCOMPARE(QColor(image.pixel(x, y)), row.White ? QColor(Qt::white) : QColor(0, 255, 255));
    }
    // Outlines are black.
    QCOMPARE(QColor(image.pixel(x, grid.Rows[1].Top)), QColor(Qt::black));
}

// Clicking level 1 from level 0 makes the expected result 2, the level flag.
void OptionsDialogTest::enterClosesEscDoesNotF1OpensItsTopic() {
    Books books;
    OptionsValues values = StartValues();
    bool stillOpenAfterEsc = false;
    // Fires inside the modal loop that ShowOptions starts, once the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlgOptions*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->rbLevel[1]->click();
        dialog->cmdFont->setFocus(); // Enter presses Close, not the focused button
        QTest::keyClick(dialog->cmdFont, Qt::Key_F1);
        QTest::keyClick(dialog->cmdFont, Qt::Key_Escape);
        stillOpenAfterEsc = dialog->isVisible();
        QTest::keyClick(dialog->cmdFont, Qt::Key_Return);
    });
    // Never hang the suite: whatever happened, close it.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });

    QCOMPARE(ShowOptions(nullptr, false, values, books.options), 2);
    QVERIFY(stillOpenAfterEsc);
    // F1 pressed on the font button opens topic3 in the shared help fixture.
    QCOMPARE(books.help.OpenTopic(), QStringLiteral("topic3"));
}

// findChildren searches every level of the dialog, so controls inside the group boxes are checked
// as well.
void OptionsDialogTest::everyControlHasAnAccessibleName() {
    Books books;
    TDlgOptions dialog(false, StartValues(), books.options);
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(control) || control->objectName().isEmpty())
            continue; // labels are read by their text; unnamed parts belong to a named control
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
