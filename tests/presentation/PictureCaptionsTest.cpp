// The words painted on the pictures and the Alt keys they underline, in every language the game
// ships, read through the translations as the game reads them.
#include "PictureCaptions.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Image names in the same order as the six letters of each row's keys column: the position of a
// letter in that string indexes this array.
const char* const Buttons[] = {"strt_btn", "next_btn", "exit_btn",
                               "hint_btn", "opts_btn", "help_btn"};

// Installs the translation of language for its lifetime; English needs none.
std::unique_ptr<QTranslator> Translate(const QString& language) {
    // English returns null as well, so a caller can tell it from a failed load only by the
    // language.
    if (language == QLatin1String("en"))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // VEXLET_TEST_QM_DIR is a string literal pasted in front of the pattern; %1 takes the
    // language, so "de" gives …/vexlet_de.qm.
    const QString qm = QStringLiteral(VEXLET_TEST_QM_DIR "/vexlet_%1.qm").arg(language);
    // A translation that will not load returns null, which the test treats as a failure for any
    // language but English.
    if (!translator->load(qm))
        return nullptr;
    // Installed before it is returned, the translator is used by every later translation until the
    // unique_ptr deletes it, and deleting a QTranslator removes it from the application.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

class PictureCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void marksAreReadAsShown_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::newRow("first letter") << "&Start round"
                                      << "Start round" << 0 << "S";
        // Traced: the ampersand is dropped from the shown text, the marked letter sits at index 6
        // of "Runde starten", and the key comes back upper case as "S" from a lower case s.
        QTest::newRow("inside a word") << "Runde &starten"
                                       << "Runde starten" << 6 << "S";
        // "&&" becomes one "&" and indices count shown characters, so the C of "Fish & Chips" is
        // at 7.
        QTest::newRow("a doubled mark is an ampersand") << "Fish && &Chips"
                                                        << "Fish & Chips" << 7 << "C";
        QTest::newRow("no mark") << "Hints"
                                 << "Hints" << -1 << "";
        // A trailing ampersand has no letter after it, so the index is -1 and the key is a null
        // QChar.
        QTest::newRow("a mark at the end marks nothing") << "Time&"
                                                         << "Time" << -1 << "";
    }
    void marksAreReadAsShown() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(int, index);
        QFETCH(QString, key);
        QCOMPARE(PictureCaptions::ShownText(caption), shown);
        QCOMPARE(PictureCaptions::AccessIndex(caption), index);
        const QChar letter = PictureCaptions::AccessKey(caption);
        // A null QChar is turned into an empty QString so that it compares equal to the empty key
        // column.
        QCOMPARE(letter.isNull() ? QString() : QString(letter), key);
    }

    void accessKeysOfEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keys"); // Start, Next, Exit, Use hint, Options, Help
        QTest::addColumn<QString>("exitCaption");
        QTest::newRow("en") << "en"
                            << "SNEUOH"
                            << "&Exit round";
        QTest::newRow("de") << "de"
                            << "SNBTOH"
                            << "Runde &beenden";
        QTest::newRow("fr") << "fr"
                            << "LSQIOA"
                            << "&Quitter la manche";
        QTest::newRow("es") << "es"
                            << "ESTPOA"
                            << "&Terminar ronda";
    }
    // Each button's letter finds that button, and no other letter finds any.
    void accessKeysOfEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(QString, exitCaption);
        const auto translator = Translate(language);
        QVERIFY(language == QLatin1String("en") || translator);
        QCOMPARE(PictureCaptions::Translated("exit_btn"), exitCaption);
        // All 26 letters are tried, so a letter that no button uses must find no image at all.
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const qsizetype button = keys.indexOf(QLatin1Char(letter));
            // Qt::Key_A to Qt::Key_Z are consecutive, so the letter's distance from 'A' selects
            // its key code.
            const char* image = PictureCaptions::ImageForAccessKey(Qt::Key_A + (letter - 'A'));
            // A null image and a missing button both give an empty QByteArray; otherwise the names
            // are compared as strings, not as pointers.
            QCOMPARE(QByteArray(image), QByteArray(button < 0 ? nullptr : Buttons[button]));
        }
    }
};

QTEST_GUILESS_MAIN(PictureCaptionsTest)
#include "PictureCaptionsTest.moc"
