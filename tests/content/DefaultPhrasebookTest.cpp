#include "ContentFiles.h"

#include <QFont>
#include <QFontMetrics>
#include <QSet>
#include <QTest>

class DefaultPhrasebookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void BuiltCopyEqualsSource();
    void PlainLinesEndedByCrLf();
    void NoPhraseTwiceWhateverItsCase();
    void LongestPhraseFitsTheScreen();

private:
    QByteArray bytes_;
    QList<QByteArray> lines_;
};

namespace {

// Longest phrase we ship: at the game's default board font its board fits a 1280-pixel screen
// with room to spare, so the letters never have to shrink.
constexpr int LongestPhrase = 44;

} // namespace

void DefaultPhrasebookTest::initTestCase() {
    bytes_ = ReadAll(ProgramFile(QStringLiteral("dat/phrases.dat")));
    QVERIFY2(!bytes_.isEmpty(), "dat/phrases.dat is missing");
    QVERIFY(bytes_.endsWith("\r\n"));
    lines_ = bytes_.chopped(2).split('\n');
    QVERIFY2(lines_.size() >= 300, qPrintable(QString::number(lines_.size())));
}

void DefaultPhrasebookTest::BuiltCopyEqualsSource() {
    QCOMPARE(bytes_, ReadAll(SourceFile(QStringLiteral("assets/phrases/phrases.dat"))));
}

// Printable ASCII only (a subset of Windows-1252 that every reader agrees on), a letter in every
// line, and every line closed by CR LF with no stray CR or LF.
void DefaultPhrasebookTest::PlainLinesEndedByCrLf() {
    for (int i = 0; i < lines_.size(); ++i) {
        QByteArray line = lines_[i];
        if (i + 1 < lines_.size()) {
            QVERIFY2(line.endsWith('\r'), qPrintable(QString("line %1 lacks CR").arg(i + 1)));
            line.chop(1);
        }
        QVERIFY2(!line.isEmpty(), qPrintable(QString("line %1 is empty").arg(i + 1)));
        bool letter = false;
        for (char c : line) {
            QVERIFY2(c >= 32 && c <= 126, qPrintable(QString("line %1").arg(i + 1)));
            letter = letter || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        }
        QVERIFY2(letter, line.constData());
        QVERIFY2(line.trimmed() == line, line.constData());
        lines_[i] = line;
    }
}

void DefaultPhrasebookTest::NoPhraseTwiceWhateverItsCase() {
    QSet<QByteArray> seen;
    for (QByteArray line : lines_) {
        line = line.trimmed().toLower();
        QVERIFY2(!seen.contains(line), line.constData());
        seen.insert(line);
    }
}

// The board is as wide as the phrase: one cell per character, a cell being the width of "W"
// plus 2 (at least 22), plus 32 pixels of margin.
void DefaultPhrasebookTest::LongestPhraseFitsTheScreen() {
    qsizetype longest = 0;
    for (const QByteArray& line : lines_)
        longest = std::max(longest, line.trimmed().size());
    QVERIFY2(longest <= LongestPhrase, qPrintable(QString::number(longest)));

    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPointSize(14);
    font.setBold(true);
    const int cell = std::max(22, QFontMetrics(font).horizontalAdvance(QLatin1Char('W')) + 2);
    QVERIFY2(LongestPhrase * cell + 32 <= 1280, qPrintable(QString("cell %1").arg(cell)));
}

QTEST_MAIN(DefaultPhrasebookTest)
#include "DefaultPhrasebookTest.moc"
