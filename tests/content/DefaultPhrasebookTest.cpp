#include "ContentFiles.h"

#include <QFont>
#include <QFontMetrics>
#include <QSet>
#include <QTest>

// Every Default phrasebook we ship: the English one, which is also the developer layout's own
// book, and one for each language the game speaks.
class DefaultPhrasebookTest : public QObject {
    Q_OBJECT

private slots:
    void ShippedBookIsSound_data();
    void ShippedBookIsSound();
    void LongestPhraseFitsTheScreen();
};

namespace {

// Longest phrase we ship: at the game's default board font its board fits a 1280-pixel screen
// with room to spare, so the letters never have to shrink.
constexpr int LongestPhrase = 44;

// Windows-1252 leaves these five bytes undefined; every other byte from 0x80 up is a character.
bool IsWindows1252Character(unsigned char c) {
    if (c < 0x80)
        return c >= 32 && c <= 126;
    return c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 && c != 0x9d;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Lower case for the duplicate check: ASCII, and the accented capitals of Windows-1252 (C0-DE
// but D7, the multiplication sign), which lie 0x20 below their small letters.
QByteArray Folded(QByteArray line) {
    for (char& c : line) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (u >= 0xc0 && u <= 0xde && u != 0xd7))
            c = static_cast<char>(u + 0x20);
    }
    return line;
}

} // namespace

void DefaultPhrasebookTest::ShippedBookIsSound_data() {
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<bool>("asciiOnly");

    QTest::newRow("English") << "dat/phrases.dat"
                             << "assets/phrases/phrases.dat" << 300 << true;
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(language) << QStringLiteral("phrasebooks/phrases-%1.dat").arg(language)
                                << QStringLiteral("assets/phrases/phrases-%1.dat").arg(language)
                                << 400 << false;
}

// The built copy equals its source; every line is a phrase with a letter, closed by CR LF, in
// Windows-1252 without a mark (printable ASCII only in English, which every reader agrees on);
// no phrase twice whatever its case; none too long for the screen.
void DefaultPhrasebookTest::ShippedBookIsSound() {
    QFETCH(QString, built);
    QFETCH(QString, source);
    QFETCH(int, fewest);
    QFETCH(bool, asciiOnly);

    const QByteArray bytes = ReadAll(ProgramFile(built));
    QVERIFY2(!bytes.isEmpty(), qPrintable(built + " is missing"));
    QCOMPARE(bytes, ReadAll(SourceFile(source)));
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    QVERIFY2(lines.size() >= fewest, qPrintable(QString::number(lines.size())));

    QSet<QByteArray> seen;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        const QString where = QStringLiteral("%1 line %2").arg(built).arg(i + 1);
        if (i + 1 < lines.size()) {
            QVERIFY2(line.endsWith('\r'), qPrintable(where + " lacks CR"));
            line.chop(1);
        }
        QVERIFY2(!line.isEmpty(), qPrintable(where + " is empty"));
        QVERIFY2(line.trimmed() == line, qPrintable(where));
        QVERIFY2(line.size() <= LongestPhrase, qPrintable(where + " is too long"));
        bool letter = false;
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            QVERIFY2(asciiOnly ? (u >= 32 && u <= 126) : IsWindows1252Character(u),
                     qPrintable(where));
            letter = letter || IsLetter(c);
        }
        QVERIFY2(letter, qPrintable(where + " has no letter"));
        QVERIFY2(!seen.contains(Folded(line)), qPrintable(where + " repeats a phrase"));
        seen.insert(Folded(line));
    }
    if (!asciiOnly) // a mark-less file must not read as UTF-8 by accident
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf") && !bytes.startsWith("\xff\xfe") &&
                !bytes.startsWith("\xfe\xff"));
}

// The board is as wide as the phrase: one cell per character, a cell being the width of "W"
// plus 2 (at least 22), plus 32 pixels of margin.
void DefaultPhrasebookTest::LongestPhraseFitsTheScreen() {
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPointSize(14);
    font.setBold(true);
    const int cell = std::max(22, QFontMetrics(font).horizontalAdvance(QLatin1Char('W')) + 2);
    QVERIFY2(LongestPhrase * cell + 32 <= 1280, qPrintable(QString("cell %1").arg(cell)));
}

QTEST_MAIN(DefaultPhrasebookTest)
#include "DefaultPhrasebookTest.moc"
