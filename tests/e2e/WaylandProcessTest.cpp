// The real program on a Wayland desktop (Weston): maximizing and restoring the main window,
// starting maximized, and a dialog maximized, all as a player does them from the keyboard.
// Weston's shell maximizes and restores the active window with Super+Shift+M. The compositor
// then asks for a size, and a maximized window must take exactly that size or lose its
// connection: the client's own Wayland messages show what was asked and what it took.
#include "WestonDesktop.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/SplashSetting.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QString ProgramDir() {
    return qEnvironmentVariable("VEXLET_PROGRAM_DIR");
}

QSize SizeIn(const QString& line, const QRegularExpression& form) {
    const QRegularExpressionMatch m = form.match(line);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// The size the compositor asks for (0 x 0: the window's own choice).
QSize Configured(const QString& line) {
    static const QRegularExpression form(
        QStringLiteral("xdg_toplevel@\\d+\\.configure\\((\\d+), (\\d+), "));
    return SizeIn(line, form);
}

// The size the window says it has, its border drawn by itself included.
QSize Taken(const QString& line) {
    static const QRegularExpression form(QStringLiteral(
        "-> xdg_surface@\\d+\\.set_window_geometry\\(-?\\d+, -?\\d+, (\\d+), (\\d+)\\)"));
    return SizeIn(line, form);
}

using SizeTest = std::function<bool(const QSize&)>;

QSize NextConfigured(weston::Game& game, const SizeTest& fits) {
    return Configured(game.Next([&](const QString& l) {
        const QSize s = Configured(l);
        return s.isValid() && fits(s);
    }));
}

QSize NextTaken(weston::Game& game, const SizeTest& fits) {
    return Taken(game.Next([&](const QString& l) {
        const QSize s = Taken(l);
        return s.isValid() && fits(s);
    }));
}

bool Wide(const QSize& s) {
    return s.width() > 900; // on a 1024-pixel screen: only a maximized window
}

// Waits for a window of the game to take the keyboard: Weston gives it to the newest window.
bool TakesKeyboard(weston::Game& game) {
    return !game.Next([](const QString& l) {
                    return l.contains(QLatin1String("wl_keyboard@")) &&
                           l.contains(QLatin1String(".enter("));
                })
                .isEmpty();
}

QString StoredMaximized(const QString& file) {
    IniFile ini(file);
    return ini.ReadString(QStringLiteral("Vexlet"), QStringLiteral("Maximized"), QString());
}

void TurnSplashOff(const weston::Game& game) {
    Registry registry(Registry::FileNameIn(game.ConfigHome()));
    WriteSplashSetting(registry, false);
}

} // namespace

class WaylandProcessTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowMaximizesAndRestores();
    void startsMaximizedFromTheSavedState();
    void maximizedDialogKeepsTheGameRunning();
};

void WaylandProcessTest::mainWindowMaximizesAndRestores() {
    weston::Desktop desktop;
    if (desktop.Socket().isEmpty())
        QSKIP("needs Xvfb, Weston and xdotool");
    weston::Game game(desktop, ProgramDir());
    TurnSplashOff(game);
    QVERIFY(game.Start());
    QVERIFY2(!game.Next(QStringLiteral("shown: ")).isEmpty(), qPrintable(game.Said()));
    QVERIFY2(TakesKeyboard(game), qPrintable(game.Said()));
    QVERIFY(game.Survives(500));
    const QSize normal = Taken(game.Last([](const QString& l) { return Taken(l).isValid(); }));
    QVERIFY2(normal.isValid() && !Wide(normal), qPrintable(game.Said()));

    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    const QSize maximized = NextConfigured(game, Wide);
    QVERIFY2(maximized.isValid(), qPrintable(game.Said()));
    QVERIFY2(NextTaken(game, [&](const QSize& s) { return s == maximized; }).isValid(),
             qPrintable(game.Said() + desktop.Log()));
    QVERIFY(desktop.Key(QStringLiteral("Tab")));
    QVERIFY2(game.Survives(1500), qPrintable(game.Said() + desktop.Log()));

    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    const QSize restored = NextTaken(game, [](const QSize& s) { return !Wide(s); });
    QCOMPARE(restored, normal);
    QVERIFY2(game.Survives(1000), qPrintable(game.Said() + desktop.Log()));

    QVERIFY2(game.Terminate(), qPrintable(game.Said()));
    QVERIFY(game.Said().contains(QStringLiteral("settings written")));
    QCOMPARE(StoredMaximized(game.SettingsFile()), QStringLiteral("F"));
}

void WaylandProcessTest::startsMaximizedFromTheSavedState() {
    weston::Desktop desktop;
    if (desktop.Socket().isEmpty())
        QSKIP("needs Xvfb, Weston and xdotool");
    weston::Game game(desktop, ProgramDir());
    TurnSplashOff(game);
    {
        IniFile ini(game.SettingsFile());
        QVERIFY(ini.WriteString(QStringLiteral("Vexlet"), QStringLiteral("Maximized"),
                                QStringLiteral("T")));
    }
    QVERIFY(game.Start());
    const QSize maximized = NextConfigured(game, Wide);
    QVERIFY2(maximized.isValid(), qPrintable(game.Said()));
    QVERIFY2(NextTaken(game, [&](const QSize& s) { return s == maximized; }).isValid(),
             qPrintable(game.Said() + desktop.Log()));
    QVERIFY2(TakesKeyboard(game), qPrintable(game.Said()));
    QVERIFY(desktop.Key(QStringLiteral("Tab")));
    QVERIFY2(game.Survives(1500), qPrintable(game.Said() + desktop.Log()));

    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    QVERIFY2(NextTaken(game, [](const QSize& s) { return !Wide(s); }).isValid(),
             qPrintable(game.Said()));
    QVERIFY2(game.Survives(1000), qPrintable(game.Said() + desktop.Log()));

    // Maximized once more, from the normal size it was given.
    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    QVERIFY2(NextTaken(game, [&](const QSize& s) { return s == maximized; }).isValid(),
             qPrintable(game.Said() + desktop.Log()));
    QVERIFY(desktop.Key(QStringLiteral("Tab")));
    QVERIFY2(game.Survives(1500), qPrintable(game.Said() + desktop.Log()));

    QVERIFY2(game.Terminate(), qPrintable(game.Said()));
    QCOMPARE(StoredMaximized(game.SettingsFile()), QStringLiteral("T"));
}

void WaylandProcessTest::maximizedDialogKeepsTheGameRunning() {
    weston::Desktop desktop;
    if (desktop.Socket().isEmpty())
        QSKIP("needs Xvfb, Weston and xdotool");
    weston::Game game(desktop, ProgramDir());
    TurnSplashOff(game);
    QVERIFY(game.Start());
    QVERIFY2(!game.Next(QStringLiteral("shown: ")).isEmpty(), qPrintable(game.Said()));
    QVERIFY2(TakesKeyboard(game), qPrintable(game.Said()));
    QVERIFY(game.Survives(500));

    QVERIFY(desktop.Key(QStringLiteral("alt+o")));
    QVERIFY2(!game.Next([](const QString& l) {
                      return l.contains(QLatin1String("set_title(\"Vexlet Options\")"));
                  })
                  .isEmpty(),
             qPrintable(game.Said()));
    QVERIFY2(TakesKeyboard(game), qPrintable(game.Said()));
    QVERIFY(game.Survives(500));

    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    const QSize maximized = NextConfigured(game, Wide);
    QVERIFY2(maximized.isValid(), qPrintable(game.Said()));
    QVERIFY2(NextTaken(game, [&](const QSize& s) { return s == maximized; }).isValid(),
             qPrintable(game.Said() + desktop.Log()));
    QVERIFY(desktop.Key(QStringLiteral("Tab")));
    QVERIFY2(game.Survives(1500), qPrintable(game.Said() + desktop.Log()));

    // Enter closes the dialog; the game goes on and ends normally.
    QVERIFY(desktop.Key(QStringLiteral("Return")));
    QVERIFY2(game.Survives(1000), qPrintable(game.Said() + desktop.Log()));
    QVERIFY2(game.Terminate(), qPrintable(game.Said()));
    QVERIFY(game.Said().contains(QStringLiteral("settings written")));
}

QTEST_GUILESS_MAIN(WaylandProcessTest)
#include "WaylandProcessTest.moc"
