// The translation-source checker on small files that each show one fault (or none).
#include "TsCheck.h"

#include <QtTest>

namespace {

// Builds one <context> block. The messages are pasted in as raw XML, so ampersands and angle
// brackets must already be escaped, as in &amp;Easy.
QByteArray Context(const QByteArray& name, const QByteArray& messages) {
    return "<context>\n<name>" + name + "</name>\n" + messages + "</context>\n";
}

QByteArray Document(const QByteArray& contexts) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"de_DE\">\n" +
           contexts + "</TS>\n";
}

// Every single-context case uses TDlgOptions, so all of its access letters share one clash table.
QByteArray Ts(const QByteArray& messages) {
    return Document(Context("TDlgOptions", messages));
}

// When type is empty, the type attribute is left out, and Read then records an empty type for the
// message.
QByteArray Message(const QByteArray& source, const QByteArray& translation,
                   const QByteArray& type = {}) {
    return "<message><source>" + source + "</source><translation" +
           (type.isEmpty() ? QByteArray() : " type=\"" + type + "\"") + ">" + translation +
           "</translation></message>\n";
}

} // namespace

class TsCheckerTest : public QObject {
    Q_OBJECT

private slots:
    void checkerFindsEachFault_data();
    void checkerFindsEachFault();
    void pluralFormsAreRead();
};

void TsCheckerTest::checkerFindsEachFault_data() {
    QTest::addColumn<QByteArray>("ts");
    QTest::addColumn<QStringList>("expected"); // a part of each problem, in order
    // Easy and Medium take l and m, and %1 %2%3 is kept as it is, so no problem is expected.
    QTest::newRow("complete") << Ts(Message("&amp;Easy", "&amp;Leicht") +
                                    Message("&amp;Medium", "&amp;Mittel") +
                                    Message("Current font: %1 %2%3", "Schrift: %1 %2%3"))
                              << QStringList{};
    QTest::newRow("unfinished") << Ts(Message("Close", "Schließen", "unfinished"))
                                << QStringList{"unfinished"};
    // Two problems arise, in this order, because "unfinished" is appended before the translation's
    // emptiness is looked at.
    QTest::newRow("empty") << Ts(Message("Close", "", "unfinished"))
                           << QStringList{"unfinished", "empty translation"};
    QTest::newRow("vanished is ignored")
        << Ts(Message("Old text", "", "vanished") + Message("Gone", "", "obsolete"))
        << QStringList{};
    // The expected text ends after "translation " because the translation has no placeholders, so
    // its joined list is empty.
    QTest::newRow("lost placeholder")
        << Ts(Message("The name \"%1\" is already in use.", "Der Name ist schon vergeben."))
        << QStringList{"placeholders %1, translation "};
    QTest::newRow("added placeholder")
        << Ts(Message("Phrases", "Sätze %2")) << QStringList{"placeholders , translation %2"};
    // Leicht claims l first, Sch&wer takes w, Pro&fi takes f, and Mitte&l repeats l. The only
    // problem therefore names the later message against "&Easy", the source as decoded from &amp;.
    QTest::newRow("clashing keys")
        << Ts(Message("&amp;Easy", "&amp;Leicht") + Message("&amp;Difficult", "Sch&amp;wer") +
              Message("E&amp;xpert", "Pro&amp;fi") + Message("&amp;Medium", "Mitte&amp;l"))
        << QStringList{"\"l\" also on \"&Easy\""};
    QTest::newRow("same key, other dialog")
        << Document(Context("TDlgOptions", Message("&amp;Easy", "&amp;Leicht")) +
                    Context("TFormBooks", Message("&amp;Create...", "&amp;Leeres Buch...")))
        << QStringList{};
    // Both the lost key and the two keys fail the mark count before the letter itself is looked
    // at.
    QTest::newRow("key lost") << Ts(Message("&amp;Delete", "Löschen"))
                              << QStringList{"exactly one access letter"};
    QTest::newRow("two keys") << Ts(Message("&amp;Delete", "&amp;Lö&amp;schen"))
                              << QStringList{"exactly one access letter"};
    // The translation's key "-" is not a letter, while the source's key E is.
    QTest::newRow("key not a letter")
        << Ts(Message("&amp;Add", "Hinzu&amp;-fügen")) << QStringList{"is not a letter"};
    QTest::newRow("digit key kept")
        << Ts(Message("&amp;2 minutes", "&amp;2 Minuten")) << QStringList{};
    // In the first message, "&amp;&amp;" decodes to "&&", a plain ampersand with no key. The
    // second source decodes to text containing '<', so it counts as markup and its access checks
    // are skipped.
    QTest::newRow("ampersand, no key")
        << Ts(Message("Tom &amp;&amp; Jerry", "Tom &amp;&amp; Jerry") +
              Message("&lt;b&gt;Tips &amp;amp; tricks&lt;/b&gt;",
                      "&lt;b&gt;Tipps &amp;amp; Tricks&lt;/b&gt;"))
        << QStringList{};
}

void TsCheckerTest::checkerFindsEachFault() {
    QFETCH(QByteArray, ts);
    QFETCH(QStringList, expected);
    QString error;
    const QList<tscheck::Message> messages = tscheck::Read(ts, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList problems = tscheck::Problems(messages);
    // The counts must match exactly, so an extra problem fails even when every expected one is
    // found.
    QCOMPARE(problems.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(problems[i].contains(expected[i]), qPrintable(problems[i]));
}

// The first message drops %n in its singular form, which the plural rule allows. The second
// message's empty second form is the only problem expected.
void TsCheckerTest::pluralFormsAreRead() {
    const QByteArray ts = Ts("<message numerus=\"yes\"><source>%n phrases added</source>"
                             "<translation><numerusform>ein Satz hinzugefügt</numerusform>"
                             "<numerusform>%n Sätze hinzugefügt</numerusform></translation>"
                             "</message>\n"
                             "<message numerus=\"yes\"><source>%n skipped</source>"
                             "<translation><numerusform>%n übersprungen</numerusform>"
                             "<numerusform></numerusform></translation></message>\n");
    const QList<tscheck::Message> messages = tscheck::Read(ts);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].translations.size(), 2);
    const QStringList problems = tscheck::Problems(messages);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(QLatin1String("%n skipped")) &&
                 problems[0].contains(QLatin1String("empty translation")),
             qPrintable(problems[0]));
}

QTEST_MAIN(TsCheckerTest)
#include "TsCheckerTest.moc"
