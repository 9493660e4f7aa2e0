// What differs on a desktop that cannot be asked for Caps Lock and must get its own size back
// (Wayland), shown offscreen: Caps Lock read from the keys the windows receive, the main window's
// and the dialogs' sizes held without telling any limits, and a larger dialog's controls centred.
#include "CapsLockState.h"
#include "FixedDialogSize.h"
#include "FixedWindowSize.h"
#include "FormVexlet.h"
#include "GameWindowFixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr quint32 Lock = 1u << 1;
constexpr quint32 CapsLockScanCode = 66;

// A key as the keyboard sends it: with a scan code and the modifiers from before it.
void SendKey(QObject* to, QEvent::Type type, int key, quint32 modifiers,
             quint32 scanCode = CapsLockScanCode + 1) {
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, modifiers);
    QCoreApplication::sendEvent(to, &event);
}

} // namespace

class WaylandReachTest : public QObject {
    Q_OBJECT
private slots:
    void capsLockFollowsTheKeys_data();
    void capsLockFollowsTheKeys();
    void capsLockAskedWhereTheDesktopTells();
    void versionLabelShowsFromTheKeys();
    void windowSizeHeldWithoutLimits();
    void dialogSizeKeptAndControlsCentred();
};

void WaylandReachTest::capsLockFollowsTheKeys_data() {
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<bool>("after");
    const int press = QEvent::KeyPress;
    const int release = QEvent::KeyRelease;
    QTest::newRow("letter with Lock") << false << press << int(Qt::Key_A) << Lock << 38u << true;
    QTest::newRow("letter without Lock") << true << press << int(Qt::Key_A) << 0u << 38u << false;
    QTest::newRow("release with Lock") << false << release << int(Qt::Key_A) << Lock << 38u << true;
    QTest::newRow("Caps Lock turns it on")
        << false << press << int(Qt::Key_CapsLock) << 0u << CapsLockScanCode << true;
    QTest::newRow("Caps Lock turns it off")
        << true << press << int(Qt::Key_CapsLock) << Lock << CapsLockScanCode << false;
    QTest::newRow("Caps Lock released once on")
        << false << release << int(Qt::Key_CapsLock) << Lock << CapsLockScanCode << true;
    QTest::newRow("a made-up key tells nothing")
        << true << press << int(Qt::Key_A) << 0u << 0u << true;
}

void WaylandReachTest::capsLockFollowsTheKeys() {
    QFETCH(bool, before);
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(quint32, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(bool, after);
    CapsLockWatch watch([] { return false; }, false);
    QWidget window;
    SendKey(&window, QEvent::KeyPress, Qt::Key_B, before ? Lock : 0u);
    QCOMPARE(watch.On(), before);
    SendKey(&window, QEvent::Type(type), key, modifiers, scanCode);
    QCOMPARE(watch.On(), after);
}

void WaylandReachTest::capsLockAskedWhereTheDesktopTells() {
    bool told = false;
    CapsLockWatch watch([&told] { return told; }, true);
    QWidget window;
    SendKey(&window, QEvent::KeyPress, Qt::Key_A, Lock);
    QVERIFY(!watch.On()); // the desktop's answer holds over the keys
    told = true;
    QVERIFY(watch.On());
}

void WaylandReachTest::versionLabelShowsFromTheKeys() {
    gamefixture::GameFolders folders;
    folders.SetPhrases("Look before you leap\r\n");
    gamefixture::GameSeams seams(1000, 7);
    GameServices services = seams.For(folders);
    services.CapsLockOn = [] { return false; }; // what an X-only reading says on Wayland
    TFormVexlet window(services);
    QVERIFY(!window.StartupFailed());
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.isMaximized());
    QVERIFY(window.lblVersion->isHidden());

    SendKey(&window, QEvent::KeyPress, Qt::Key_CapsLock, 0u, CapsLockScanCode);
    QVERIFY(window.lblVersion->isVisible());
    SendKey(&window, QEvent::KeyRelease, Qt::Key_CapsLock, Lock, CapsLockScanCode);
    SendKey(&window, QEvent::KeyPress, Qt::Key_Right, Lock);
    QVERIFY(window.lblVersion->isVisible());
    SendKey(&window, QEvent::KeyPress, Qt::Key_CapsLock, Lock, CapsLockScanCode);
    QVERIFY(window.lblVersion->isHidden());
}

void WaylandReachTest::windowSizeHeldWithoutLimits() {
    QWidget window;
    FixedWindowSize hold(window, true);
    hold.Hold(QSize(600, 400));
    QVERIFY(hold.Holding());
    QCOMPARE(window.size(), QSize(600, 400));
    // Nothing the compositor could be told that would cut its own size down.
    QCOMPARE(window.minimumSize(), QSize(0, 0));
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    window.resize(700, 450); // a drag on the border
    hold.KeepHeld();
    QCOMPARE(window.size(), QSize(600, 400));

    hold.Release();
    QVERIFY(!hold.Holding());
    window.resize(1000, 700);
    hold.KeepHeld();
    QCOMPARE(window.size(), QSize(1000, 700));

    // Elsewhere the window manager is told: smallest and largest, one pixel apart.
    QWidget other;
    FixedWindowSize told(other, false);
    told.Hold(QSize(600, 400));
    QCOMPARE(other.minimumSize(), QSize(600, 400));
    QCOMPARE(other.maximumSize(), QSize(601, 401));
    QVERIFY(told.Holding());
    told.Release();
    QVERIFY(!told.Holding());
}

void WaylandReachTest::dialogSizeKeptAndControlsCentred() {
    QWidget dialog;
    auto* button = new QPushButton(QStringLiteral("Close"), &dialog);
    button->setGeometry(10, 20, 80, 30);
    FixedDialogSize::Hold(&dialog, QSize(400, 300), true);
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    dialog.setWindowState(Qt::WindowMaximized); // the compositor's size, larger
    QTRY_VERIFY(dialog.width() > 400 && dialog.height() > 300);
    const QPoint spare((dialog.width() - 400) / 2, (dialog.height() - 300) / 2);
    QTRY_COMPARE(button->pos(), QPoint(10, 20) + spare);

    dialog.setWindowState(Qt::WindowNoState);
    dialog.resize(600, 500); // not its size: taken back
    QTRY_COMPARE(dialog.size(), QSize(400, 300));
    QTRY_COMPARE(button->pos(), QPoint(10, 20));

    // Elsewhere the size is simply fixed.
    QWidget other;
    FixedDialogSize::Hold(&other, QSize(400, 300), false);
    QCOMPARE(other.minimumSize(), QSize(400, 300));
    QCOMPARE(other.maximumSize(), QSize(400, 300));
}

QTEST_MAIN(WaylandReachTest)
#include "WaylandReachTest.moc"
