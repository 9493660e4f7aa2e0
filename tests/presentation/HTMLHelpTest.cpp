/*
 * Checks a help viewer that shows the topics of one HTML file in a single text browser window. The
 * tests cover trimming the file path, refusing every request when no file is set, jumping to a
 * topic by its anchor, a message page for a missing file, the window being deleted with its owner,
 * and a static fit of the window's rectangle into a screen's work area. WriteHelpFile writes five
 * anchored topics into a temporary directory.
 */
#include "KelHTMLHelp.h"

#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Returns an empty path when the file can't be written.
QString WriteHelpFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("Vexlet.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray html = "<html><body>";
    for (int topic = 1; topic <= 5; ++topic) {
        // Anchors are named topic1 to topic5, and ShowContext's number is matched through the URL
        // fragment.
        html += "<h1><a name=\"topic" + QByteArray::number(topic) + "\"></a>Topic " +
                QByteArray::number(topic) + "</h1>";
        for (int line = 0; line < 80; ++line)
            html += "<p>Text of topic " + QByteArray::number(topic) + "</p>";
    }
    html += "</body></html>";
    file.write(html);
    return path;
}

} // namespace

class HTMLHelpTest : public QObject {
    Q_OBJECT
private slots:
    void TrimsThePath();
    void NothingWithoutHelpFile();
    void OpensEachTopic();
    void MissingFileStillAnswers();
    void DestroyClosesWindow();
    void FitsTheScreensWorkArea_data();
    void FitsTheScreensWorkArea();
};

void HTMLHelpTest::TrimsThePath() {
    THTMLHelp help;
    // Whitespace at both ends is trimmed, carriage return and line feed included; a space inside
    // the path is kept.
    help.SetHelpFile(QStringLiteral(" \t /opt/vexlet/Vexlet.html  \r\n"));
    QCOMPARE(help.HelpFile(), QStringLiteral("/opt/vexlet/Vexlet.html"));
    help.SetHelpFile(QStringLiteral("/a b/Vexlet.html"));
    QCOMPARE(help.HelpFile(), QStringLiteral("/a b/Vexlet.html"));
}

void HTMLHelpTest::NothingWithoutHelpFile() {
    THTMLHelp help;
    // With no file, nothing opens and no window is created.
    QVERIFY(!help.ShowContext(1));
    QVERIFY(!help.HelpCommand(THTMLHelp::HH_CLOSE_ALL, 0));
    QVERIFY(help.HelpWindow() == nullptr);
    // A path of only blanks counts as no file.
    help.SetHelpFile(QStringLiteral("   "));
    QVERIFY(!help.ShowContext(1));
}

void HTMLHelpTest::OpensEachTopic() {
    QTemporaryDir dir;
    THTMLHelp help;
    help.SetHelpFile(WriteHelpFile(dir));
    QVERIFY(help.ShowContext(5));
    QTextBrowser* window = help.HelpWindow();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->source().fragment(), QStringLiteral("topic5"));
    QCOMPARE(window->source().toLocalFile(), help.HelpFile());
    QVERIFY(window->toPlainText().contains(QStringLiteral("Topic 3")));

    // One window serves every topic.
    QVERIFY(help.ShowContext(2));
    QCOMPARE(help.HelpWindow(), window);
    QCOMPARE(window->source().fragment(), QStringLiteral("topic2"));

    // HH_CLOSE_ALL returns false but hides the window and keeps it, so the next ShowContext shows
    // the same window again.
    QVERIFY(!help.HelpCommand(THTMLHelp::HH_CLOSE_ALL, 0));
    QVERIFY(!window->isVisible());
    QVERIFY(help.ShowContext(1));
    QVERIFY(window->isVisible());
}

void HTMLHelpTest::MissingFileStillAnswers() {
    QTemporaryDir dir;
    THTMLHelp help;
    help.SetHelpFile(dir.filePath(QStringLiteral("Vexlet.html")));
    // A missing file still returns true, with an error text shown in the window.
    QVERIFY(help.ShowContext(1));
    QVERIFY(help.HelpWindow()->toPlainText().contains(QStringLiteral("could not be opened")));
}

void HTMLHelpTest::DestroyClosesWindow() {
    QTemporaryDir dir;
    // The QPointer goes null when the browser is deleted, which shows that destroying the help
    // object deletes its window.
    QPointer<QTextBrowser> window;
    {
        THTMLHelp help;
        help.SetHelpFile(WriteHelpFile(dir));
        help.ShowContext(4);
        window = help.HelpWindow();
        QVERIFY(window);
    }
    QVERIFY(window.isNull());
}

void HTMLHelpTest::FitsTheScreensWorkArea_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    const QRect preferred(QPoint(0, 0), THTMLHelp::PreferredSize);
    // Frame of 4 pixels with a 24-pixel title bar throughout.
    QTest::newRow("room to spare: left where it is")
        << preferred.translated(100, 100) << QRect(0, 0, 1280, 1024)
        << preferred.translated(100, 100);
    // Frame included, the result spans 24 - 24 = 0 to 24 + 505 + 4 = 533 down and 209 - 4 = 205 to
    // 209 + 640 + 4 = 853 across.
    QTest::newRow("800 pixels high at 150 %: shorter, frame on the work area")
        << preferred.translated(300, 200) << QRect(0, 0, 853, 533) << QRect(209, 24, 640, 505);
    QTest::newRow("past the right and bottom edges: moved back")
        << preferred.translated(900, 600) << QRect(0, 0, 1280, 800)
        << preferred.translated(636, 236);
    QTest::newRow("past the top-left of a second screen")
        << preferred.translated(1200, -50) << QRect(1280, 0, 1024, 768)
        << preferred.translated(1284, 24);
    QTest::newRow("a panel at the top")
        << preferred.translated(10, 0) << QRect(0, 32, 1024, 736) << preferred.translated(10, 56);
}

void HTMLHelpTest::FitsTheScreensWorkArea() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    const QMargins frame(4, 24, 4, 4);
    const QRect result = THTMLHelp::FitToScreen(wanted, available, frame);
    QCOMPARE(result, fitted);
    // The rectangle with its frame added lies inside the work area.
    QVERIFY(available.contains(result.marginsAdded(frame)));
}

QTEST_MAIN(HTMLHelpTest)
#include "HTMLHelpTest.moc"
