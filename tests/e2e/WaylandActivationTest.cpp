// A second start brings the running game forward on Wayland. A window may come forward there
// only with the token its launcher got from the compositor: the second copy hands its token to
// the first, which must pass that very token on in xdg_activation_v1.activate. The client's own
// Wayland messages show what it sent. GNOME's compositor has the activation protocol; Weston has
// none, and there the game must simply go on.
#include "MutterDesktop.h"
#include "WestonDesktop.h"
#include "platform/Registry.h"
#include "platform/SplashSetting.h"

#include <QtTest>

namespace {

QProcessEnvironment On(const mutter::Desktop& desktop) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), desktop.Socket());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop.RuntimeDir());
    return env;
}

// A token from the compositor, asked for as a launcher asks; empty when that cannot be done.
QByteArray LauncherToken(const mutter::Desktop& desktop) {
#ifdef VEXLET_ACTIVATION_TOKEN_TOOL
    QProcess tool;
    tool.setProcessEnvironment(On(desktop));
    tool.start(QStringLiteral(VEXLET_ACTIVATION_TOKEN_TOOL), {});
    if (tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit &&
        tool.exitCode() == 0)
        return tool.readAllStandardOutput().trimmed();
#else
    Q_UNUSED(desktop);
#endif
    return {};
}

QString ProgramDir() {
    return qEnvironmentVariable("VEXLET_PROGRAM_DIR");
}

void TurnSplashOff(const weston::Game& game) {
    Registry registry(Registry::FileNameIn(game.ConfigHome()));
    WriteSplashSetting(registry, false);
}

bool Shown(weston::Game& game) {
    return !game.Next(QStringLiteral("shown: ")).isEmpty();
}

bool HeardTheSecondStart(weston::Game& game) {
    return !game.Next(QStringLiteral("instance message")).isEmpty();
}

// The activation request the game sent with the token, if any came before it was told to stop.
QString ActivationWith(weston::Game& game, const QByteArray& token) {
    const QString sent = QStringLiteral(".activate(\"%1\", wl_surface@").arg(QLatin1String(token));
    return game.Next([&](const QString& l) {
        return l.contains(QLatin1String("-> xdg_activation_v1@")) && l.contains(sent);
    });
}

} // namespace

class WaylandActivationTest : public QObject {
    Q_OBJECT
private slots:
    void secondStartHandsItsTokenToTheRunningGame();
    void compositorWithoutActivationLeavesTheGameRunning();
};

void WaylandActivationTest::secondStartHandsItsTokenToTheRunningGame() {
    mutter::Desktop desktop;
    if (desktop.Socket().isEmpty())
        QSKIP("needs mutter and dbus-daemon");
    weston::Game game(desktop.Socket(), desktop.RuntimeDir(), ProgramDir());
    TurnSplashOff(game);
    QVERIFY(game.Start());
    QVERIFY2(Shown(game), qPrintable(game.Said() + desktop.Log()));
    QVERIFY(game.Survives(500));

    // A launcher's token, or one made up where none can be had: either must reach the
    // compositor unchanged. (This one grants no focus: the compositor gives it only for a
    // token made with a recent key press or click, and a headless desktop has none.)
    const QByteArray real = LauncherToken(desktop);
#ifdef VEXLET_ACTIVATION_TOKEN_TOOL
    QVERIFY2(!real.isEmpty(), "the compositor gave the launcher no token");
#endif
    const QByteArray token = real.isEmpty() ? QByteArray("launcher-token_1.2") : real;
    QCOMPARE(game.StartAgain(token), 0);
    QVERIFY2(HeardTheSecondStart(game), qPrintable(game.Said()));
    QVERIFY2(!ActivationWith(game, token).isEmpty(), qPrintable(game.Said()));
    QVERIFY2(game.Survives(500), qPrintable(game.Said() + desktop.Log()));

    // A token is good for one activation: a later start without one does not send it again.
    QCOMPARE(game.StartAgain({}), 0);
    QVERIFY2(HeardTheSecondStart(game), qPrintable(game.Said()));
    QVERIFY(game.Survives(1000));
    QVERIFY2(ActivationWith(game, token).isEmpty(), qPrintable(game.Said()));

    QVERIFY2(game.Terminate(), qPrintable(game.Said()));
}

void WaylandActivationTest::compositorWithoutActivationLeavesTheGameRunning() {
    weston::Desktop desktop;
    if (desktop.Socket().isEmpty())
        QSKIP("needs Xvfb, Weston and xdotool");
    weston::Game game(desktop, ProgramDir());
    TurnSplashOff(game);
    QVERIFY(game.Start());
    QVERIFY2(Shown(game), qPrintable(game.Said()));
    QVERIFY(game.Survives(500));

    QCOMPARE(game.StartAgain("launcher-token"), 0);
    QVERIFY2(!game.Next(QStringLiteral("instance message with activation token")).isEmpty(),
             qPrintable(game.Said()));
    QVERIFY2(game.Survives(1000), qPrintable(game.Said() + desktop.Log()));
    QVERIFY2(game.Terminate(), qPrintable(game.Said()));
    QVERIFY(game.Said().contains(QStringLiteral("settings written")));
}

QTEST_GUILESS_MAIN(WaylandActivationTest)
#include "WaylandActivationTest.moc"
