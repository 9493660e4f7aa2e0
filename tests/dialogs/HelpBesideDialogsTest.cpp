// Help opened with F1 from each dialog, as the player reaches it over the main window and the
// Options dialog: the right topic, a help window the player can close while the dialog is open,
// and the keyboard back in the dialog, on the control it was on, once help is closed.
#include "AboutScreen.h"
#include "BooksFolder.h"
#include "BooksManager.h"
#include "DeleteBookDialog.h"
#include "ModalDriver.h"
#include "ModifyPhrase.h"
#include "OptionsDialog.h"
#include "PhraseEditor.h"
#include "platform/RandomSource.h"

#include <QScrollBar>
#include <QtTest>

namespace {

struct Game : BooksFolder {
    QWidget mainWindow; // stands for the game's window the dialogs are opened over

    Game() {
        Write(QStringLiteral("book.dat"), "A BIRD IN THE HAND\r\nLOOK BEFORE YOU LEAP\r\n");
        mainWindow.setWindowTitle(QStringLiteral("Vexlet: main"));
        mainWindow.resize(300, 200);
    }
};

// Opens the dialog `name` over parent the way the game does.
void Open(Game& game, const QString& name, QWidget* parent) {
    if (name == QLatin1String("About")) {
        AboutServices about;
        about.Help = &game.help.help;
        ShowAbout(parent, about);
    } else if (name == QLatin1String("manager")) {
        ShowBooksManager(parent, game.catalogue, game.dialogs);
    } else if (name == QLatin1String("delete")) {
        AskDeleteBook(parent, QStringLiteral("Mine"), QStringLiteral("mine.dat"), &game.help.help);
    } else if (name == QLatin1String("editor")) {
        EditPhrases(parent, game.datFolder, QStringLiteral("book.dat"), game.dialogs);
    } else if (name == QLatin1String("Modify")) {
        QString phrase = QStringLiteral("A BIRD IN THE HAND");
        EditPhrase(parent, phrase, &game.help.help);
    }
}

} // namespace

class HelpBesideDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CancelModalDrivers(); }
    void helpStaysUsableAndTheKeyboardComesBack_data();
    void helpStaysUsableAndTheKeyboardComesBack();
};

void HelpBesideDialogsTest::helpStaysUsableAndTheKeyboardComesBack_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("topic");
    QTest::newRow("About") << "About"
                           << "topic2";
    QTest::newRow("Options") << "Options"
                             << "topic3";
    QTest::newRow("manager") << "manager"
                             << "topic4";
    QTest::newRow("delete confirmation") << "delete"
                                         << "topic4";
    QTest::newRow("phrase editor") << "editor"
                                   << "topic5";
    QTest::newRow("Modify") << "Modify"
                            << "topic5";
}

void HelpBesideDialogsTest::helpStaysUsableAndTheKeyboardComesBack() {
    QFETCH(QString, dialog);
    QFETCH(QString, topic);
    Game game;
    game.mainWindow.show();
    game.mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.mainWindow));

    QString shownTopic;
    bool scrolled = false;
    bool closedByThePlayer = false;
    bool backInTheDialog = false;
    bool backOnTheControl = false;
    QWidget* asked = nullptr;
    // In the dialog of this row: F1, then scroll and close the help window, then leave.
    std::function<void(QWidget*)> inDialog = [&](QWidget* modal) {
        asked = modal;
        QWidget* focusBefore = modal->focusWidget();
        QTest::keyClick(focusBefore ? focusBefore : modal, Qt::Key_F1);
        shownTopic = game.help.OpenTopic();
        QTextBrowser* help = game.help.help.HelpWindow();
        if (help && help->isVisible() && help->windowHandle()) {
            // Keys as the window system delivers them: dropped while the window is blocked.
            help->activateWindow();
            (void)QTest::qWaitForWindowActive(help);
            const int top = help->verticalScrollBar()->value();
            QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
            scrolled = help->verticalScrollBar()->value() > top;
            QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
            closedByThePlayer = !help->isVisible();
            QTest::qWait(50);
            (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == modal; }, 2000);
            backInTheDialog = QApplication::activeWindow() == modal;
            backOnTheControl = modal->focusWidget() == focusBefore;
        }
        modal->close();
    };
    OptionsValues values{0, 0, QStringLiteral("Liberation Sans"), 14, true};
    if (dialog == QLatin1String("About")) {
        WhenModalShown(inDialog);
        Open(game, dialog, &game.mainWindow);
    } else if (dialog == QLatin1String("Options")) {
        WhenModalShown(inDialog);
        ShowOptions(&game.mainWindow, false, values, game.options);
    } else {
        // Opened from inside the Options dialog, as the player comes to it.
        WhenModalShown([&](QWidget* optionsDialog) {
            WhenModalShown(inDialog, optionsDialog);
            Open(game, dialog, optionsDialog);
            optionsDialog->close();
        });
        ShowOptions(&game.mainWindow, false, values, game.options);
    }
    QVERIFY2(asked, "the dialog did not open");
    QCOMPARE(shownTopic, topic);
    QVERIFY2(scrolled, "the help window cannot be scrolled while the dialog is open");
    QVERIFY2(closedByThePlayer, "the help window cannot be closed while the dialog is open");
    QVERIFY2(backInTheDialog, "the keyboard does not come back to the dialog");
    QVERIFY2(backOnTheControl, "the keyboard does not come back to the control it was on");
}

QTEST_MAIN(HelpBesideDialogsTest)
#include "HelpBesideDialogsTest.moc"
