// The game's font chooser: whatever way a size is entered it stays within 8 to 18 points, only
// listed fonts can be confirmed, and the list holds no symbol fonts.
#include "FontChooser.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Each _data slot fills rows for the slot of the same name, which runs once per row and reads the
// row's columns with QFETCH.
class FontChooserTest : public QObject {
    Q_OBJECT
private slots:
    void sizeStaysWithinTheLimits_data();
    void sizeStaysWithinTheLimits();
    void typedSizeStaysWithinTheLimits_data();
    void typedSizeStaysWithinTheLimits();
    void listsOnlyScalableTextFonts();
    void startsOnTheGivenFontOrTheOneStandingInForIt();
    void onlyAListedFontCanBeConfirmed();
    void confirmingStoresTheChoice();
    void confirmingWithoutAChangeKeepsTheGivenFont_data();
    void confirmingWithoutAChangeKeepsTheGivenFont();
    void listsEachFamilyOnceWithoutItsFoundry();
};

// Each row pairs the text typed into the size field with the size ChooserFontSize must give.
// Numbers outside the range are pulled to the nearer limit, so "30" gives 18 and "2", "0" or "-5"
// give 8.
void FontChooserTest::sizeStaysWithinTheLimits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");
    QTest::newRow("inside") << "12" << 12;
    QTest::newRow("lowest") << "8" << 8;
    QTest::newRow("highest") << "18" << 18;
    QTest::newRow("above") << "30" << 18;
    QTest::newRow("below") << "2" << 8;
    QTest::newRow("zero") << "0" << 8;
    QTest::newRow("negative") << "-5" << 8;
    // This value is too large for an int, yet it must still clamp to 18 and not fall back to the
    // last size.
    QTest::newRow("huge") << "99999999999999999" << 18;
    QTest::newRow("blanks around") << " 16 " << 16;
    // Text that is no number at all, empty or with a unit after it, gives the second argument
    // back: here 11, the last size passed in at the call below.
    QTest::newRow("empty keeps the last size") << "" << 11;
    QTest::newRow("not a number keeps the last size") << "12pt" << 11;
}

void FontChooserTest::sizeStaysWithinTheLimits() {
    QFETCH(QString, typed);
    QFETCH(int, size);
    QCOMPARE(ChooserFontSize(typed, 11), size);
}

// Drives the real size field with keystrokes. The expected size is read back through Choice(), so
// it covers whatever the field does with each key.
void FontChooserTest::typedSizeStaysWithinTheLimits_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("size");
    QTest::newRow("typed inside") << "16" << 16;
    QTest::newRow("typed above") << "25" << 18;
    QTest::newRow("typed below") << "7" << 8;
    // The field is emptied first and the letter is refused, so no size was ever entered and
    // Choice() keeps the 14 the dialog started with.
    QTest::newRow("letters are refused") << "x" << 14;
}

void FontChooserTest::typedSizeStaysWithinTheLimits() {
    QFETCH(QString, keys);
    QFETCH(int, size);
    TDlgFont dialog(FontChoice{QStringLiteral("Liberation Sans"), 14, false});
    // Selecting all and deleting empties the field, so the typed keys make up the whole text and
    // do not append to "14".
    dialog.txtSize->selectAll();
    QTest::keyClick(dialog.txtSize, Qt::Key_Delete);
    QTest::keyClicks(dialog.txtSize, keys);
    QCOMPARE(dialog.Choice().Size, size);
}

// Every family offered must be scalable and must not list the Symbol writing system. The two
// Liberation families are required so the loop cannot pass on an empty list.
void FontChooserTest::listsOnlyScalableTextFonts() {
    const QStringList families = ChoosableFamilies();
    QVERIFY(families.contains(QStringLiteral("Liberation Sans")));
    QVERIFY(families.contains(QStringLiteral("Liberation Serif")));
    for (const QString& family : families) {
        QVERIFY2(QFontDatabase::isScalable(family), qPrintable(family));
        QVERIFY2(!QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol),
                 qPrintable(family));
    }
    // The size list offers nothing outside the limits either.
    TDlgFont dialog(FontChoice{QStringLiteral("Liberation Sans"), 14, false});
    // Eleven entries, with 8 first and 18 last.
    QCOMPARE(dialog.lstSizes->count(), 11);
    QCOMPARE(dialog.lstSizes->item(0)->text(), QStringLiteral("8"));
    QCOMPARE(dialog.lstSizes->item(10)->text(), QStringLiteral("18"));
}

void FontChooserTest::startsOnTheGivenFontOrTheOneStandingInForIt() {
    // A name given in the wrong case opens on the list's spelling, and a size of 30 is shown
    // clamped to 18.
    TDlgFont listed(FontChoice{QStringLiteral("liberation serif"), 30, true});
    QCOMPARE(listed.Choice().Name, QStringLiteral("Liberation Serif"));
    QCOMPARE(listed.Choice().Size, 18);
    QVERIFY(listed.chkBold->isChecked());

    // "Arial" is not installed; what the board really shows for it is preselected.
    TDlgFont standIn(FontChoice{QStringLiteral("Arial"), 12, false});
    // The expected name is whatever family the font system resolves "Arial" to on this machine, so
    // the test holds with any substitute. OK stays enabled because that family is listed.
    QCOMPARE(standIn.Choice().Name, QFontInfo(QFont(QStringLiteral("Arial"))).family());
    QVERIFY(standIn.cmdOK->isEnabled());
}

void FontChooserTest::onlyAListedFontCanBeConfirmed() {
    TDlgFont dialog(FontChoice{QStringLiteral("Liberation Sans"), 14, false});
    // Select all first so the typed name replaces the text instead of being added to it.
    dialog.txtName->selectAll();
    QTest::keyClicks(dialog.txtName, QStringLiteral("No Such Font Here"));
    // An unlisted name gives an empty Name and OK is disabled. A case-insensitive match is
    // rewritten to the list's spelling and OK is enabled again.
    QVERIFY(dialog.Choice().Name.isEmpty());
    QVERIFY(!dialog.cmdOK->isEnabled());

    dialog.txtName->selectAll();
    QTest::keyClicks(dialog.txtName, QStringLiteral("liberation sans"));
    QCOMPARE(dialog.Choice().Name, QStringLiteral("Liberation Sans")); // the list's spelling
    QVERIFY(dialog.cmdOK->isEnabled());
}

void FontChooserTest::confirmingStoresTheChoice() {
    FontChoice choice{QStringLiteral("Liberation Sans"), 14, false};
    // ChooseFont runs the dialog modally and blocks. A zero-time timer therefore fires inside the
    // dialog's own event loop and finds it as the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TDlgFont*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QList<QListWidgetItem*> serif =
            dialog->lstNames->findItems(QStringLiteral("Liberation Serif"), Qt::MatchExactly);
        if (!serif.isEmpty())
            dialog->lstNames->setCurrentItem(serif.first());
        dialog->lstSizes->setCurrentRow(3); // 11
        dialog->chkBold->setChecked(true);
        dialog->cmdOK->click();
    });
    // ChooseFont returns true on OK and writes the new choice into its reference argument.
    QVERIFY(ChooseFont(nullptr, choice));
    QCOMPARE(choice.Name, QStringLiteral("Liberation Serif"));
    QCOMPARE(choice.Size, 11);
    QVERIFY(choice.Bold);

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<TDlgFont*>(QApplication::activeModalWidget()))
            dialog->cmdCancel->click();
    });
    // Cancel returns false and leaves the choice as the previous confirmation stored it.
    QVERIFY(!ChooseFont(nullptr, choice));
    QCOMPARE(choice.Name, QStringLiteral("Liberation Serif"));
}

// Fonts the dialog would show differently: an unlisted family, the list's spelling instead of this
// case, and a size clamped to 18. Confirming without a change must still hand each one back
// exactly as it was given.
void FontChooserTest::confirmingWithoutAChangeKeepsTheGivenFont_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::newRow("not installed") << "Trebuchet MS" << 14;
    QTest::newRow("listed in another case") << "liberation serif" << 12;
    QTest::newRow("size beyond the limits") << "Liberation Sans" << 30;
}

void FontChooserTest::confirmingWithoutAChangeKeepsTheGivenFont() {
    QFETCH(QString, name);
    QFETCH(int, size);
    // Guards the "not installed" row: it only tests anything while that family is absent from the
    // list.
    QVERIFY(!ChoosableFamilies().contains(QStringLiteral("Trebuchet MS")));
    FontChoice choice{name, size, true};
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<TDlgFont*>(QApplication::activeModalWidget()))
            QTest::keyClick(dialog->txtName, Qt::Key_Return);
    });
    QVERIFY(ChooseFont(nullptr, choice));
    // For example, the 30 row must come back as 30, not as the 18 the dialog displays.
    QCOMPARE(choice.Name, name);
    QCOMPARE(choice.Size, size);
    QVERIFY(choice.Bold);
}

// A family sold by two foundries must appear once and bare, without a bracketed foundry suffix
// after its name.
void FontChooserTest::listsEachFamilyOnceWithoutItsFoundry() {
    const QStringList families = ChoosableFamilies();
    // Some fonts of this system come from two foundries.
    QVERIFY(families.contains(QStringLiteral("C059")));
    for (const QString& family : families) {
        QVERIFY2(!family.endsWith(QLatin1Char(']')), qPrintable(family));
        QCOMPARE(families.count(family), 1);
    }
}

// QTEST_MAIN supplies main() and runs each private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FontChooserTest)
#include "FontChooserTest.moc"
