// The window in the player's language: it opens the pictures painted in that language (or the
// English ones when those are missing), names its buttons by their painted words, and presses
// them with the Alt keys underlined there, not with the English ones.
#include "FormVexlet.h"
#include "GameWindowFixture.h"
#include "KelButton.h"
#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

enum class State { Prompt, Playing, Ended };

State StateOf(const TFormVexlet& w) {
    if (w.RoundInProgress())
        return State::Playing;
    // The prompt on the board is in the player's language, as the game shows it.
    const QByteArray prompt = CodePage::FromUnicode(
        QCoreApplication::translate("Puzzle", Puzzle::StartPrompt.constData()));
    return w.Game().Phrase() == prompt ? State::Prompt : State::Ended;
}

// A window in language, its translation installed as the game installs it. With
// languageLibrary the program folder holds the pictures only as "vexlet.<language>.rv8", so the
// window cannot start from any other; without it only the English "vexlet.rv8" is there.
struct LanguageGame : gamefixture::GameFolders, gamefixture::GameSeams {
    QTranslator translator;
    std::unique_ptr<TFormVexlet> window;

    LanguageGame(const QString& language, bool languageLibrary)
        : GameFolders(true), GameSeams(1000, 11) {
        SetPhrases("Look before you leap\r\n");
        SetIni("[Vexlet]\r\nTime Limit=3\r\n");
        if (languageLibrary)
            QFile::rename(paths.ProgramFolder + QStringLiteral("vexlet.rv8"),
                          paths.ProgramFolder + QStringLiteral("vexlet.%1.rv8").arg(language));
        if (translator.load(QStringLiteral(VEXLET_TEST_QM_DIR "/vexlet_%1.qm").arg(language)))
            QCoreApplication::installTranslator(&translator);
        GameServices services = For(*this);
        services.Language = language;
        window = std::make_unique<TFormVexlet>(services);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    ~LanguageGame() {
        window.reset();
        QCoreApplication::removeTranslator(&translator);
    }
};

} // namespace

class LanguageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void accessKeysFollowThePaintedLetters_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("languageLibrary");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("exitName");
        const int prompt = int(State::Prompt), playing = int(State::Playing),
                  ended = int(State::Ended);
        const QString de = QStringLiteral("de"), fr = QStringLiteral("fr"),
                      es = QStringLiteral("es");
        const QString beenden = QStringLiteral("Runde beenden"),
                      quitter = QStringLiteral("Quitter la manche"),
                      terminar = QStringLiteral("Terminar ronda");
        QTest::newRow("de, Alt+S starts")
            << de << true << prompt << int(Qt::Key_S) << playing << beenden;
        QTest::newRow("de, Alt+B exits")
            << de << true << playing << int(Qt::Key_B) << ended << beenden;
        QTest::newRow("de, Alt+E does nothing")
            << de << true << playing << int(Qt::Key_E) << playing << beenden;
        QTest::newRow("de, English pictures stand in")
            << de << false << playing << int(Qt::Key_B) << ended << beenden;
        QTest::newRow("fr, Alt+L starts")
            << fr << true << prompt << int(Qt::Key_L) << playing << quitter;
        QTest::newRow("fr, Alt+S does not start")
            << fr << true << prompt << int(Qt::Key_S) << prompt << quitter;
        QTest::newRow("fr, Alt+Q exits")
            << fr << true << playing << int(Qt::Key_Q) << ended << quitter;
        QTest::newRow("es, Alt+E starts")
            << es << true << prompt << int(Qt::Key_E) << playing << terminar;
        QTest::newRow("es, Alt+T exits")
            << es << true << playing << int(Qt::Key_T) << ended << terminar;
        QTest::newRow("es, Alt+E does not exit")
            << es << true << playing << int(Qt::Key_E) << playing << terminar;
    }
    void accessKeysFollowThePaintedLetters() {
        QFETCH(QString, language);
        QFETCH(bool, languageLibrary);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(QString, exitName);
        LanguageGame g(language, languageLibrary);
        TFormVexlet& w = g.window.operator*();
        QVERIFY2(!w.StartupFailed(), qPrintable(g.prompts.shown.join(QLatin1Char('\n'))));
        QCOMPARE(w.cmdExitRound->accessibleName(), exitName);
        if (State(from) == State::Playing)
            QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(int(StateOf(w)), from);

        QTest::keyClick(&w, Qt::Key(key), Qt::AltModifier);

        QCOMPARE(int(StateOf(w)), to);
    }
};

QTEST_MAIN(LanguageWindowTest)
#include "LanguageWindowTest.moc"
