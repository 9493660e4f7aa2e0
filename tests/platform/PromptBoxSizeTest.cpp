// The message and input boxes under a Wayland compositor's rules: a maximized box must take the
// size it is given and keep it, or the compositor ends the game's connection.
#include "platform/PromptBoxSize.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>

class PromptBoxSizeTest : public QObject {
    Q_OBJECT
private slots:
    void MaximizedBoxTakesTheGivenSize_data() {
        QTest::addColumn<bool>("input");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }

    void MaximizedBoxTakesTheGivenSize() {
        QFETCH(bool, input);
        std::unique_ptr<QDialog> box;
        if (input) {
            auto dialog = std::make_unique<PromptInputDialog>(nullptr, true);
            dialog->setLabelText(QStringLiteral("Your initials:"));
            dialog->setInputMode(QInputDialog::TextInput);
            box = std::move(dialog);
        } else {
            box = std::make_unique<PromptMessageBox>(
                QMessageBox::Question, QStringLiteral("Vexlet"),
                QStringLiteral("Clear this record?"), QMessageBox::Yes | QMessageBox::No, nullptr,
                true);
        }
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QSize normal = box->size();
        QCOMPARE(box->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        box->showMaximized();
        // The whole screen, less the frame the platform draws around it.
        const QSize screen = box->screen()->availableGeometry().size();
        QTRY_COMPARE(box->frameGeometry().size(), screen);
        const QSize maximized = box->size();
        // Laid out again (a font or style change, a control that grows), it stays as large.
        QEvent layoutRequest(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(box.get(), &layoutRequest);
        QTest::qWait(50);
        QCOMPARE(box->size(), maximized);

        box->showNormal();
        QTRY_COMPARE(box->size(), normal);
    }

    // Elsewhere the message box keeps the one size it fits its text to.
    void MessageBoxKeepsItsFixedSizeOffWayland() {
        PromptMessageBox box(QMessageBox::Information, QStringLiteral("Vexlet"),
                             QStringLiteral("Done."), QMessageBox::Ok, nullptr, false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.maximumSize(), box.size());
    }
};

QTEST_MAIN(PromptBoxSizeTest)
#include "PromptBoxSizeTest.moc"
