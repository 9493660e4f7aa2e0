/*
 * Checks the built help page. initTestCase parses it once through QTextDocument and fills two
 * members that both later tests read: html_ holds the raw text, and anchors_ holds every anchor
 * name the rich-text reader found. One test asks for anchors topic1 to topic5, each spelled
 * exactly once in the raw text. The other requires every in-page href to name a collected anchor.
 */
#include "ContentFiles.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

class HelpPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void HasOneAnchorPerTopic();
    void EveryLinkLandsOnAnAnchor();

private:
    QString html_;
    QSet<QString> anchors_;
};

// The anchors as the help window's own HTML reader sees them, not as the text spells them.
void HelpPageTest::initTestCase() {
    const QByteArray bytes = ReadAll(ProgramFile(QStringLiteral("Vexlet.html")));
    QVERIFY2(!bytes.isEmpty(), "Vexlet.html is missing");
    html_ = QString::fromUtf8(bytes);
    QTextDocument document;
    document.setHtml(html_);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors_.insert(name);
}

void HelpPageTest::HasOneAnchorPerTopic() {
    for (int topic = 1; topic <= 5; ++topic) {
        const QString name = QStringLiteral("topic%1").arg(topic);
        QVERIFY2(anchors_.contains(name), qPrintable(name));
        // The set alone would hide a name that is defined twice, so the raw spelling is counted as
        // well.
        QCOMPARE(html_.count(QStringLiteral("name=\"%1\"").arg(name)), 1);
    }
}

void HelpPageTest::EveryLinkLandsOnAnAnchor() {
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(html_)) {
        ++links;
        QVERIFY2(anchors_.contains(match.captured(1)), qPrintable(match.captured(1)));
    }
    QVERIFY(links >= 5);
}

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
