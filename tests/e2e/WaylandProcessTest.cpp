// The real program on a Wayland desktop (Weston): maximizing and restoring the main window,
// starting maximized, and a dialog maximized, all as a player does them from the keyboard.
// Weston's shell maximizes and restores the active window with Super+Shift+M; the compositor
// then asks for its own size, which the window must take exactly or lose its connection.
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

// "laid out: maximized 1024x736" -> the size; invalid for another line.
QSize LaidOutSize(const QString& line, const QString& state) {
    static const QRegularExpression form(QStringLiteral("^laid out: (\\w+) (\\d+)x(\\d+)$"));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch() || m.captured(1) != state)
        return {};
    return QSize(m.captured(2).toInt(), m.captured(3).toInt());
}

// The next layout in that state whose size passes the test.
QSize NextLayout(
    weston::Game& game, const QString& state,
    const std::function<bool(const QSize&)>& fits = [](const QSize&) { return true; }) {
    const QString line = game.Next([&](const QString& l) {
        const QSize size = LaidOutSize(l, state);
        return size.isValid() && fits(size);
    });
    return LaidOutSize(line, state);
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
    Registry registry(Registry::FileNameIn(game.ConfigHome()));
    WriteSplashSetting(registry, false);
    QVERIFY(game.Start());
    QVERIFY2(!game.Next(QStringLiteral("shown: ")).isEmpty(), qPrintable(game.Said()));
    QVERIFY2(TakesKeyboard(game), qPrintable(game.Said()));
    QVERIFY(game.Survives(500));
    const QSize normal =
        LaidOutSize(game.Last(QStringLiteral("laid out: ")), QStringLiteral("normal"));
    QVERIFY2(normal.isValid(), qPrintable(game.Said()));

    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    const QSize maximized = NextLayout(game, QStringLiteral("maximized"),
                                       [](const QSize& s) { return s.width() > 900; });
    QVERIFY2(maximized.isValid(), qPrintable(game.Said()));
    QVERIFY(desktop.Key(QStringLiteral("Tab")));
    QVERIFY2(game.Survives(1500), qPrintable(game.Said() + desktop.Log()));

    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    const QSize restored = NextLayout(game, QStringLiteral("normal"), [&](const QSize& s) {
        return s.width() < maximized.width();
    });
    QVERIFY2(restored.isValid(), qPrintable(game.Said()));
    QVERIFY2(game.Survives(1000), qPrintable(game.Said() + desktop.Log()));
    QCOMPARE(restored, normal);

    QVERIFY2(game.Terminate(), qPrintable(game.Said()));
    QVERIFY(game.Said().contains(QStringLiteral("settings written")));
    QCOMPARE(StoredMaximized(game.SettingsFile()), QStringLiteral("F"));
}

void WaylandProcessTest::startsMaximizedFromTheSavedState() {
    weston::Desktop desktop;
    if (desktop.Socket().isEmpty())
        QSKIP("needs Xvfb, Weston and xdotool");
    weston::Game game(desktop, ProgramDir());
    Registry registry(Registry::FileNameIn(game.ConfigHome()));
    WriteSplashSetting(registry, false);
    {
        IniFile ini(game.SettingsFile());
        QVERIFY(ini.WriteString(QStringLiteral("Vexlet"), QStringLiteral("Maximized"),
                                QStringLiteral("T")));
    }
    QVERIFY(game.Start());
    QVERIFY2(!game.Next(QStringLiteral("shown: ")).isEmpty(), qPrintable(game.Said()));
    const QSize maximized = NextLayout(game, QStringLiteral("maximized"),
                                       [](const QSize& s) { return s.width() > 900; });
    QVERIFY2(maximized.isValid(), qPrintable(game.Said()));
    QVERIFY2(TakesKeyboard(game), qPrintable(game.Said()));
    QVERIFY(desktop.Key(QStringLiteral("Tab")));
    QVERIFY2(game.Survives(1500), qPrintable(game.Said() + desktop.Log()));

    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    const QSize restored = NextLayout(game, QStringLiteral("normal"), [&](const QSize& s) {
        return s.width() < maximized.width();
    });
    QVERIFY2(restored.isValid(), qPrintable(game.Said()));
    QVERIFY2(game.Survives(1000), qPrintable(game.Said() + desktop.Log()));

    // Maximized once more, from the normal size it was given.
    QVERIFY(desktop.Key(QStringLiteral("super+shift+m")));
    QVERIFY2(NextLayout(game, QStringLiteral("maximized"),
                        [&](const QSize& s) { return s == maximized; })
                 .isValid(),
             qPrintable(game.Said()));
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
    Registry registry(Registry::FileNameIn(game.ConfigHome()));
    WriteSplashSetting(registry, false);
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
    QVERIFY(game.Survives(1000));
    QVERIFY(desktop.Key(QStringLiteral("Tab")));
    QVERIFY2(game.Survives(1500), qPrintable(game.Said() + desktop.Log()));
    // The main window stayed as it was: the dialog was the one maximized.
    QVERIFY(game.Said().count(QStringLiteral("laid out: maximized")) == 0);

    // Enter closes the dialog; the game goes on and ends normally.
    QVERIFY(desktop.Key(QStringLiteral("Return")));
    QVERIFY2(game.Survives(1000), qPrintable(game.Said() + desktop.Log()));
    QVERIFY2(game.Terminate(), qPrintable(game.Said()));
    QVERIFY(game.Said().contains(QStringLiteral("settings written")));
}

QTEST_GUILESS_MAIN(WaylandProcessTest)
#include "WaylandProcessTest.moc"
