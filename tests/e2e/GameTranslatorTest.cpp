// The player's language: the game's own translation and Qt's are loaded for a language other
// than English, each missing file leaves its texts in English, and English loads nothing.
#include "GameTranslator.h"
#include "platform/TranslatedCount.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The folder comes from a compile-time definition supplied by the build.
QString FixtureFolder() {
    return QStringLiteral(VEXLET_FIXTURE_TRANSLATIONS);
}

// The %1 is filled after translation, so a translation may move it. In the German row, the word
// "Default" ends up at the end of the caption.
QString Caption() {
    return QCoreApplication::translate("TFormVexlet", "Vexlet: %1 Phrasebook")
        .arg(QStringLiteral("Default"));
}

QString CancelText() {
    // A temporary button box supplies Qt's own translation of Cancel, which is independent of the
    // game's translation file.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

// The %n text is marked for extraction under SpokenGame, and "1 letter" is passed alongside it.
// The English rows expect n = 1 to read "1 letter" and n = 2 to read "2 letters".
QString Letters(int n) {
    return TranslatedCount("SpokenGame", QT_TRANSLATE_N_NOOP("SpokenGame", "%n letters"),
                           "1 letter", n);
}

} // namespace

class GameTranslatorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsFollowTheLanguageAndFallBackToEnglish_data();
    void textsFollowTheLanguageAndFallBackToEnglish();
};

// Fails when the German fixture translation was not built. Skips the whole test when Qt's
// qtbase_de.qm is absent, since several rows expect "Abbrechen" from it.
void GameTranslatorTest::initTestCase() {
    QVERIFY2(QFileInfo::exists(GameTranslator::GameFile(FixtureFolder(), QStringLiteral("de"))),
             "the fixture translation was not built");
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's own translations (qt6-translations-l10n) are not installed");
}

// Each row gives the game's translation folder, the language, and Qt's folder, followed by the
// expected Loaded() result and the four texts. The rows show that Loaded() is true when at least
// one of the two files loaded: with the game's folder missing, Qt's file alone still gives true.
void GameTranslatorTest::textsFollowTheLanguageAndFallBackToEnglish_data() {
    QTest::addColumn<QString>("shipped");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qtFolder"); // empty: Qt's own
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("oneLetter");
    QTest::addColumn<QString>("twoLetters");

    const QString german = QStringLiteral("Vexlet: Phrasensammlung Default");
    const QString english = QStringLiteral("Vexlet: Default Phrasebook");
    const QString nowhere = QStringLiteral("/nonexistent/vexlet");
    QTest::newRow("German") << FixtureFolder() << "de" << QString() << true << german << "Abbrechen"
                            << "1 Buchstabe"
                            << "2 Buchstaben";
    QTest::newRow("English loads nothing")
        << FixtureFolder() << "en" << QString() << false << english << "Cancel"
        << "1 letter"
        << "2 letters";
    QTest::newRow("no game translation: Qt's alone")
        << nowhere << "de" << QString() << true << english << "Abbrechen"
        << "1 letter"
        << "2 letters";
    QTest::newRow("no translation at all")
        << nowhere << "de" << nowhere << false << english << "Cancel"
        << "1 letter"
        << "2 letters";
    // The fixture folder holds a German file, Qt's folder points nowhere, and this row expects
    // nothing to load for fr.
    QTest::newRow("a language without files")
        << FixtureFolder() << "fr" << nowhere << false << english << "Cancel"
        << "1 letter"
        << "2 letters";
}

void GameTranslatorTest::textsFollowTheLanguageAndFallBackToEnglish() {
    QFETCH(QString, shipped);
    QFETCH(QString, language);
    QFETCH(QString, qtFolder);
    QFETCH(bool, loaded);
    {
        // The translator lives only inside this block, so its destructor has run before the checks
        // below test for English again.
        GameTranslator translator(shipped, language, qtFolder);
        QCOMPARE(translator.Language(), language);
        QCOMPARE(translator.Loaded(), loaded);
        // Install must come before the texts are read, because each QTEST compares against the
        // column of the same name.
        translator.Install();
        QTEST(Caption(), "caption");
        QTEST(CancelText(), "cancel");
        QTEST(Letters(1), "oneLetter");
        QTEST(Letters(2), "twoLetters");
    }
    // Gone with the translator: nothing is left behind for the next.
    QCOMPARE(Caption(), QStringLiteral("Vexlet: Default Phrasebook"));
    QCOMPARE(CancelText(), QStringLiteral("Cancel"));
}

QTEST_MAIN(GameTranslatorTest)
#include "GameTranslatorTest.moc"
