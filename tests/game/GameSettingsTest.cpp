/*
 * Checks how GameSettings reads and writes the [Vexlet] section of the settings file through
 * IniFile. Each test writes its file with WriteIni into its own temporary directory, so runs share
 * nothing. Read maps stored strings to typed values, falling back to defaults for missing or
 * out-of-range entries. WriteAtShutDown and WriteFont store values that Read must read back.
 * ReadAll gives the raw bytes, so tests can check the exact line format, CRLF endings included.
 */
#include "GameSettings.h"
#include "IniFixture.h"
#include "RecordTable.h"

#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Returns an empty array when the file cannot be opened, so a missing file fails a contains check
// instead of stopping the test.
QByteArray ReadAll(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class GameSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void ReadsWithFallbacks_data();
    void ReadsWithFallbacks();
    void MissingFileGivesDefaults();
    void FontSizeThatIsNotANumberStopsStartUp_data();
    void FontSizeThatIsNotANumberStopsStartUp();
    void ShutDownWritesRecordsAndSettings();
    void FontKeysWrittenOnChange();
};

// Defaults are level 0, time limit 0, and Trebuchet MS at size 14, bold and not maximized. An
// out-of-range entry falls back to its own default alone: time limit 7 gives 0 but leaves level 2,
// while -1 and 4 both give 0. Font size is clamped to 8..18, so 30 gives 18 and -40 gives 8. Bold
// and maximized read true for t or true in any case; any other stored value, even yes or empty,
// reads false, and only a missing key gives bold its true default.
void GameSettingsTest::ReadsWithFallbacks_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("fontBold");
    QTest::addColumn<bool>("maximized");
    const QString trebuchet = QStringLiteral("Trebuchet MS");
    QTest::newRow("empty section") << QByteArray() << 0 << 0 << trebuchet << 14 << true << false;
    QTest::newRow("all stored")
        << QByteArray("Level=3\r\nTime Limit=4\r\nFont Name=Georgia\r\nFont Size=11\r\n"
                      "Font Bold=False\r\nMaximized=T\r\n")
        << 3 << 4 << QStringLiteral("Georgia") << 11 << false << true;
    QTest::newRow("time limit 7") << QByteArray("Time Limit=7\r\nLevel=2\r\n") << 2 << 0
                                  << trebuchet << 14 << true << false;
    QTest::newRow("time limit -1, level 4")
        << QByteArray("Time Limit=-1\r\nLevel=4\r\n") << 0 << 0 << trebuchet << 14 << true << false;
    QTest::newRow("level x") << QByteArray("Level=x\r\nTime Limit=1\r\n") << 0 << 1 << trebuchet
                             << 14 << true << false;
    QTest::newRow("font size 30") << QByteArray("Font Size=30\r\n") << 0 << 0 << trebuchet << 18
                                  << true << false;
    QTest::newRow("font size 2") << QByteArray("Font Size=2\r\n") << 0 << 0 << trebuchet << 8
                                 << true << false;
    QTest::newRow("font size -40")
        << QByteArray("Font Size=-40\r\n") << 0 << 0 << trebuchet << 8 << true << false;
    QTest::newRow("bold true") << QByteArray("Font Bold=true\r\n") << 0 << 0 << trebuchet << 14
                               << true << false;
    QTest::newRow("bold t") << QByteArray("Font Bold=t\r\n") << 0 << 0 << trebuchet << 14 << true
                            << false;
    QTest::newRow("bold F") << QByteArray("Font Bold=F\r\n") << 0 << 0 << trebuchet << 14 << false
                            << false;
    QTest::newRow("bold yes") << QByteArray("Font Bold=yes\r\n") << 0 << 0 << trebuchet << 14
                              << false << false;
    QTest::newRow("bold empty") << QByteArray("Font Bold=\r\n") << 0 << 0 << trebuchet << 14
                                << false << false;
    QTest::newRow("maximized t") << QByteArray("Maximized=t\r\n") << 0 << 0 << trebuchet << 14
                                 << true << false;
    QTest::newRow("maximized True")
        << QByteArray("Maximized=True\r\n") << 0 << 0 << trebuchet << 14 << true << false;
    QTest::newRow("key names in any case")
        << QByteArray("LEVEL=1\r\ntime limit=2\r\nfont name=Arial\r\n") << 1 << 2
        << QStringLiteral("Arial") << 14 << true << false;
}

// The row's lines are appended under a [Vexlet] header, so each row supplies only the keys it
// tests.
void GameSettingsTest::ReadsWithFallbacks() {
    QFETCH(QByteArray, lines);
    QFETCH(int, level);
    QFETCH(int, timeLimit);
    QFETCH(QString, fontName);
    QFETCH(int, fontSize);
    QFETCH(bool, fontBold);
    QFETCH(bool, maximized);
    QTemporaryDir dir;
    const IniFile ini(WriteIni(dir, "[Vexlet]\r\n" + lines));
    const GameSettings settings = GameSettings::Read(ini);
    QCOMPARE(settings.Level, level);
    QCOMPARE(settings.TimeLimit, timeLimit);
    QCOMPARE(settings.FontName, fontName);
    QCOMPARE(settings.FontSize, fontSize);
    QCOMPARE(settings.FontBold, fontBold);
    QCOMPARE(settings.Maximized, maximized);
}

// A settings file that does not exist yields every default.
void GameSettingsTest::MissingFileGivesDefaults() {
    QTemporaryDir dir;
    const IniFile ini(dir.filePath(QStringLiteral("none.ini")));
    const GameSettings settings = GameSettings::Read(ini);
    QCOMPARE(settings.Level, 0);
    QCOMPARE(settings.TimeLimit, 0);
    QCOMPARE(settings.FontName, QStringLiteral("Trebuchet MS"));
    QCOMPARE(settings.FontSize, 14);
    QVERIFY(settings.FontBold);
    QVERIFY(!settings.Maximized);
    QVERIFY(!QFile::exists(ini.FileName())); // reading creates nothing
}

// A bad level falls back to 0, but a non-numeric font size throws a KelException quoting the
// stored text. This holds even when the text is empty or a number followed by letters.
void GameSettingsTest::FontSizeThatIsNotANumberStopsStartUp_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("word") << QByteArray("big") << "'big' is not a valid integer value";
    QTest::newRow("empty") << QByteArray() << "'' is not a valid integer value";
    QTest::newRow("trailing text") << QByteArray("12pt") << "'12pt' is not a valid integer value";
}

void GameSettingsTest::FontSizeThatIsNotANumberStopsStartUp() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const IniFile ini(WriteIni(dir, "[Vexlet]\r\nFont Size=" + stored + "\r\n"));
    try {
        GameSettings::Read(ini);
        QFAIL("no error for a font size that is not a number");
    } catch (const KelException& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
}

// The file starts with a second section and a stored font, so the test can check that the
// shut-down write keeps keys it does not own. The call stores level 2, time limit 3 and the
// maximized flag as T. The record set here puts ACE in Champion23 and 88 at position 11 of the 16
// Scores values, and the initials become CurrentPlayer.
void GameSettingsTest::ShutDownWritesRecordsAndSettings() {
    QTemporaryDir dir;
    const QString name = WriteIni(dir, "[PhraseBooks]\r\nBook 0=Default,phrases\r\n"
                                       "[Vexlet]\r\nFont Name=Georgia\r\nLevel=1\r\n");
    IniFile ini(name);
    RecordTable records;
    records.Set(2, 3, 88, QStringLiteral("ACE"));
    records.SetPlayerInitials(QStringLiteral("ACE"));
    QVERIFY(GameSettings::WriteAtShutDown(ini, records, 2, 3, true));

    const QString section = QStringLiteral("Vexlet");
    QCOMPARE(ini.ReadString(section, QStringLiteral("Level"), {}), QStringLiteral("2"));
    QCOMPARE(ini.ReadString(section, QStringLiteral("Time Limit"), {}), QStringLiteral("3"));
    QCOMPARE(ini.ReadString(section, QStringLiteral("Maximized"), {}), QStringLiteral("T"));
    QCOMPARE(ini.ReadString(section, QStringLiteral("Champion23"), {}), QStringLiteral("ACE"));
    QCOMPARE(ini.ReadString(section, QStringLiteral("Scores"), {}),
             QStringLiteral("0,0,0,0,0,0,0,0,0,0,88,0,0,0,0,0"));
    QCOMPARE(ini.ReadString(section, QStringLiteral("CurrentPlayer"), {}), QStringLiteral("ACE"));
    QCOMPARE(ini.ReadString(section, QStringLiteral("Font Name"), {}), QStringLiteral("Georgia"));
    QCOMPARE(ini.ReadString(QStringLiteral("PhraseBooks"), QStringLiteral("Book 0"), {}),
             QStringLiteral("Default,phrases"));

    // What was written reads back as it was meant.
    const GameSettings settings = GameSettings::Read(ini);
    QCOMPARE(settings.Level, 2);
    QCOMPARE(settings.TimeLimit, 3);
    QVERIFY(settings.Maximized);
    // Writing again with false switches the stored flag to F, which reads back as not maximized.
    QVERIFY(GameSettings::WriteAtShutDown(ini, records, 2, 3, false));
    QVERIFY(!GameSettings::Read(ini).Maximized);
    QVERIFY(ReadAll(name).contains("Maximized=F\r\n"));
}

// WriteFont creates the file when none exists and writes all three font keys, with bold stored as
// False. A second write with bold on must then read back as bold.
void GameSettingsTest::FontKeysWrittenOnChange() {
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("vexlet.ini")));
    QVERIFY(GameSettings::WriteFont(ini, QStringLiteral("DejaVu Sans"), 16, false));
    const QByteArray text = ReadAll(ini.FileName());
    QVERIFY(text.contains("Font Name=DejaVu Sans\r\n"));
    QVERIFY(text.contains("Font Size=16\r\n"));
    QVERIFY(text.contains("Font Bold=False\r\n"));
    QVERIFY(GameSettings::WriteFont(ini, QStringLiteral("DejaVu Sans"), 16, true));
    const GameSettings settings = GameSettings::Read(ini);
    QCOMPARE(settings.FontName, QStringLiteral("DejaVu Sans"));
    QCOMPARE(settings.FontSize, 16);
    QVERIFY(settings.FontBold);
}

QTEST_GUILESS_MAIN(GameSettingsTest)
#include "GameSettingsTest.moc"
