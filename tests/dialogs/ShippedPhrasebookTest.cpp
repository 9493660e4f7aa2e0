#include "PhraseFile.h"

#include <QFile>
#include <QSet>
#include <QTest>

class ShippedPhrasebookTest : public QObject {
    Q_OBJECT

private slots:
    void LoadsCleanly();
};

// The default phrasebook must load whole: no empty or repeated line, a letter in every
// phrase, and plain Windows-1252 with CR LF so that saving it unchanged gives the same bytes.
void ShippedPhrasebookTest::LoadsCleanly() {
    const QString path = qEnvironmentVariable("VEXLET_SOURCE_DIR") + "/assets/phrases/phrases.dat";
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable("cannot open " + path));
    const QByteArray bytes = file.readAll();

    const QStringList lines = PhraseFile::DecodeLines(bytes);
    QVERIFY2(lines.size() >= 200, qPrintable(QString("only %1 phrases").arg(lines.size())));
    QSet<QString> seen;
    for (const QString& line : lines) {
        QVERIFY2(!line.isEmpty(), "empty line");
        QVERIFY2(!seen.contains(line), qPrintable("repeated: " + line));
        seen.insert(line);
        bool hasLetter = false;
        for (QChar c : line)
            hasLetter = hasLetter || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        QVERIFY2(hasLetter, qPrintable("no letter: " + line));
    }
    QCOMPARE(PhraseFile::PhrasesFromLines(lines), lines);
    QCOMPARE(PhraseFile::EncodeLines(lines), bytes);
}

QTEST_GUILESS_MAIN(ShippedPhrasebookTest)
#include "ShippedPhrasebookTest.moc"
