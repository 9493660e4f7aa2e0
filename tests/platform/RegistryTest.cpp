/*
 * Tests the INI-backed Registry store and the splash-screen setting built on it, each against one
 * store file in a shared temporary folder that init deletes before every test. ReadBytes and
 * WriteBytes handle raw bytes, so the exact form on disk can be compared. A value is stored either
 * as dword: with exactly eight hex digits or as a double-quoted string with backslash escapes; any
 * other text reads as missing, though the value still exists. TellingPrompts records what the
 * player would be told in place of showing dialogs, and the later tests plant unusable stores to
 * check start-up reads, shut-down writes and what gets reported.
 */
#include "platform/Registry.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/SplashSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Returns a fixed marker when the file cannot be opened, so a missing file never compares equal to
// expected bytes.
QByteArray ReadBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first, since the store sits in a subfolder. A failed QVERIFY here
// returns only from this helper, not from the calling test.
void WriteBytes(const QString& fileName, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Answers every prompt and remembers what it was told.
class TellingPrompts : public Prompts {
public:
    // Every text passed to Message or Question, in the order received.
    QStringList told;
    void Message(QWidget*, Kind, const QString& text) override { told.append(text); }
    // Always answers No. Input always reports a cancel.
    Answer Question(QWidget*, Kind, const QString& text) override {
        told.append(text);
        return Answer::No;
    }
    bool Input(QWidget*, const QString&, const QString&, QString&) override { return false; }
};

} // namespace

class RegistryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // The store's file name inside the temporary folder, as Registry::FileNameIn derives it. The
    // folder lives as long as the test object, so every test uses the same path.
    QString FileName() const { return Registry::FileNameIn(dir_.path()); }

private slots:
    // Runs before each test, so every test starts with no store file.
    void init() { QFile::remove(FileName()); }

    // Opening without create fails and leaves no file behind, and writes fail while no key is
    // open. Key lookups ignore letter case and leading or trailing backslashes, and the written
    // file holds the key as created, with the value as an eight-digit dword.
    void KeysAreOpenedOrCreated() {
        Registry registry(FileName());
        QVERIFY(!registry.OpenKey(SplashKey, false));
        QVERIFY(!QFile::exists(FileName())); // looking does not create
        QVERIFY(!registry.HasCurrentKey());
        QVERIFY(!registry.WriteBool(SplashValue, true)); // no key open

        QVERIFY(registry.OpenKey(SplashKey, true));
        QVERIFY(registry.KeyExists("software\\kel! software\\VEXLET"));
        QVERIFY(registry.OpenKey("\\Software\\KEL! Software\\Vexlet\\", false));
        QVERIFY(registry.WriteBool(SplashValue, true));
        QCOMPARE(ReadBytes(FileName()),
                 QByteArray("[Software\\KEL! Software\\Vexlet]\nSplashScreen=dword:00000001\n"));
        QCOMPARE(QDir(QFileInfo(FileName()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"registry.ini"})); // written atomically, nothing left behind
    }

    // Each row gives the raw text after "splashscreen = ", the expected integer and the expected
    // string.
    void ValuesOfTheOtherTypeReadAsMissing_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("integer");  // -1: missing
        QTest::addColumn<QString>("text"); // "<none>": missing
        QTest::newRow("dword one") << QByteArray("dword:00000001") << 1 << "<none>";
        // The prefix is matched regardless of case, and upper-case hex is accepted: 1F gives 31.
        QTest::newRow("dword upper hex") << QByteArray("DWORD:0000001F") << 31 << "<none>";
        QTest::newRow("text") << QByteArray("\"1\"") << -1 << "1";
        QTest::newRow("text with escapes")
            << QByteArray("\"a\\\"b\\\\c\\nd\"") << -1 << "a\"b\\c\nd";
        QTest::newRow("utf-8 text") << QByteArray("\"\xC3\xA9\"") << -1 << QString::fromUtf8("é");
        QTest::newRow("bare number") << QByteArray("1") << -1 << "<none>";
        // Nine digits, one more than eight, are rejected.
        QTest::newRow("dword too long") << QByteArray("dword:000000001") << -1 << "<none>";
        QTest::newRow("dword not hex") << QByteArray("dword:0000000g") << -1 << "<none>";
        QTest::newRow("dword empty") << QByteArray("dword:") << -1 << "<none>";
        QTest::newRow("text unclosed") << QByteArray("\"abc") << -1 << "<none>";
        QTest::newRow("text bad escape") << QByteArray("\"a\\qb\"") << -1 << "<none>";
        QTest::newRow("empty") << QByteArray("") << -1 << "<none>";
    }
    // The store is written with CRLF line ends, a lower-case value name and blanks around "=", all
    // of which reading must accept. ReadBool has a value exactly when ReadInteger does, and
    // ValueExists stays true even for a malformed value.
    void ValuesOfTheOtherTypeReadAsMissing() {
        QFETCH(QByteArray, stored);
        QFETCH(int, integer);
        QFETCH(QString, text);
        WriteBytes(FileName(),
                   "[Software\\KEL! Software\\Vexlet]\r\nsplashscreen = " + stored + "\r\n");
        Registry registry(FileName());
        QVERIFY(registry.OpenKey(SplashKey, false));
        const auto readInteger = registry.ReadInteger(SplashValue);
        QCOMPARE(readInteger ? int(*readInteger) : -1, integer);
        QCOMPARE(registry.ReadBool(SplashValue).has_value(), integer >= 0);
        QCOMPARE(registry.ReadString(SplashValue).value_or("<none>"), text);
        QVERIFY(registry.ValueExists(SplashValue));
    }

    // Text with a quote, a backslash, a line break and non-ASCII letters must round-trip, and
    // value names match regardless of case. 0xDEADBEEF is above INT_MAX, so integers come back as
    // unsigned 32-bit values. Deleting an absent value still succeeds, and names that are empty or
    // contain '=' are refused.
    void TextAndNumbersRoundTrip() {
        Registry registry(FileName());
        QVERIFY(registry.OpenKey("Software\\Test", true));
        const QString text = QString::fromUtf8("quote \" back \\ line\nbreak ünï €");
        QVERIFY(registry.WriteString("Name", text));
        QVERIFY(registry.WriteInteger("Count", 0xDEADBEEF));
        QCOMPARE(registry.ReadString("name").value_or("<none>"), text);
        QCOMPARE(registry.ReadInteger("COUNT").value_or(0), 0xDEADBEEFu);
        QVERIFY(registry.DeleteValue("Name"));
        QVERIFY(!registry.ValueExists("Name"));
        QVERIFY(registry.DeleteValue("Name")); // already gone
        QVERIFY(!registry.WriteString("Bad=Name", "x"));
        QVERIFY(!registry.WriteString("", "x"));
        // Other keys are untouched by writes to this one.
        QVERIFY(registry.OpenKey(SplashKey, true));
        QVERIFY(registry.WriteBool(SplashValue, false));
        QVERIFY(registry.OpenKey("Software\\Test", false));
        QCOMPARE(registry.ReadInteger("Count").value_or(0), 0xDEADBEEFu);
    }

    // With no file, the setting reads as shown. The read also creates the setting's key and leaves
    // no key open afterwards.
    void SplashSettingFollowsTheStore() {
        Registry registry(FileName());
        QVERIFY(ReadSplashSetting(registry));   // first run: shown
        QVERIFY(registry.KeyExists(SplashKey)); // the key is created at start-up
        QVERIFY(!registry.HasCurrentKey());     // and closed again
        WriteSplashSetting(registry, false);
        QVERIFY(!ReadSplashSetting(registry));
        WriteSplashSetting(registry, true);
        QVERIFY(ReadSplashSetting(registry));
    }

    // A string "0" is the wrong type, so it reads as missing and the splash shows. The next write
    // replaces it in place with a dword.
    void SplashSettingOfTheWrongTypeIsShown() {
        WriteBytes(FileName(), "[Software\\KEL! Software\\Vexlet]\nSplashScreen=\"0\"\n");
        Registry registry(FileName());
        QVERIFY(ReadSplashSetting(registry));
        WriteSplashSetting(registry, false);
        QCOMPARE(ReadBytes(FileName()),
                 QByteArray("[Software\\KEL! Software\\Vexlet]\nSplashScreen=dword:00000000\n"));
    }

    // A store full of bytes that are no text: the game's own key is added, and the rest stays
    // exactly as it was, run after run.
    void GarbageStoreDoesNotGrow() {
        // Fills 64 KiB from a fixed linear congruential step, so the same bytes are produced on
        // every run.
        QByteArray garbage;
        quint32 seed = 12345;
        for (int i = 0; i < 64 * 1024; ++i) {
            seed = seed * 1103515245u + 12345u;
            garbage.append(char(seed >> 23));
        }
        WriteBytes(FileName(), garbage);
        Registry registry(FileName());
        // After two read-and-write cycles, the file must still start with the garbage and grow by
        // fewer than 80 bytes, so the key was added only once.
        for (int run = 0; run < 2; ++run) {
            ReadSplashSetting(registry);
            WriteSplashSetting(registry, false);
        }
        const QByteArray after = ReadBytes(FileName());
        QVERIFY(after.startsWith(garbage));
        QVERIFY2(after.size() < garbage.size() + 80, qPrintable(QString::number(after.size())));
        // The false written into the appended key reads back, and writing the same value again
        // leaves the file byte-for-byte unchanged.
        QVERIFY(!ReadSplashSetting(registry));
        WriteSplashSetting(registry, false);
        QCOMPARE(ReadBytes(FileName()), after);
    }

    void FifoInTheStoresPlaceIsNotWaitedOn() {
        QVERIFY(QDir().mkpath(QFileInfo(FileName()).absolutePath()));
        // Opening a FIFO with no writer for reading blocks under POSIX. The store must instead
        // treat it as absent and return at once.
        QCOMPARE(::mkfifo(QFile::encodeName(FileName()).constData(), 0600), 0);
        Registry registry(FileName());
        QVERIFY(ReadSplashSetting(registry)); // as if there were no store
    }

    void UnusableStoreShowsTheSplashAndIgnoresWrites() {
        const QString blocker = dir_.filePath("blocker");
        WriteBytes(blocker, "x");
        // FileNameIn places the file in a folder below the given path. That path is a regular
        // file, so the folder can never be created.
        Registry registry(Registry::FileNameIn(blocker)); // its folder would be under a file
        QVERIFY(ReadSplashSetting(registry));
        WriteSplashSetting(registry, false);
        // The write is dropped, and the setting still reads as shown.
        QVERIFY(ReadSplashSetting(registry));
    }

    // A store that is there but cannot be read: the player is told once, at the start, the
    // splash shows, and the store is never written over, at the start or at shut-down.
    void UnreadableStoreIsToldOnceAndNeverWrittenOver() {
        // A valid store holding false, plus another value that must survive.
        const QByteArray kept("[Software\\KEL! Software\\Vexlet]\nSplashScreen=dword:00000000\n"
                              "Other=\"precious\"\n");
        WriteBytes(FileName(), kept);
        // Extends the file to 64 MiB plus one byte. Past the 64 MB limit, the store counts as
        // unreadable even though its start is valid.
        QVERIFY(QFile::resize(FileName(), 64 * 1024 * 1024 + 1)); // beyond what is read
        Registry registry(FileName());
        TellingPrompts prompts;
        QStringList reported;
        // Shown despite the stored false, because the file was never read.
        QVERIFY(ReadSplashSetting(registry));
        TellUnreadableRegistry(registry, prompts);
        QCOMPARE(prompts.told,
                 QStringList{UnreadableRegistryMessage(FileName(), "it is larger than 64 MB")});
        QVERIFY(prompts.told.front().contains(FileName()));
        // The shut-down save fails without a second prompt and passes the refusal reason to the
        // report callback.
        QVERIFY(!SaveSplashSetting(registry, false, prompts,
                                   [&](const QString& line) { reported.append(line); }));
        QCOMPARE(prompts.told.size(), 1);
        QCOMPARE(reported, QStringList{QStringLiteral("splash setting not written: ") +
                                       IniFile::RefusedWriteReason});
        // Cutting the file back to its original length returns the original bytes, which shows
        // nothing was written over.
        QVERIFY(QFile::resize(FileName(), kept.size()));
        QCOMPARE(ReadBytes(FileName()), kept);
    }

    // The shut-down write that fails is told, and never reported as done.
    void FailedShutDownWriteIsTold() {
        const QString blocker = dir_.filePath("blocker");
        WriteBytes(blocker, "x");
        const QString fileName = Registry::FileNameIn(blocker); // its folder would be under a file
        Registry registry(fileName);
        TellingPrompts prompts;
        QStringList reported;
        QVERIFY(ReadSplashSetting(registry));
        // A store whose folder cannot exist counts as missing, not unreadable, so nothing is told
        // at start-up.
        TellUnreadableRegistry(registry, prompts); // nothing there is not unreadable
        QVERIFY(prompts.told.isEmpty());
        QVERIFY(!SaveSplashSetting(registry, false, prompts,
                                   [&](const QString& line) { reported.append(line); }));
        QCOMPARE(prompts.told.size(), 1);
        // The failure message quotes the option and the file name and ends with a period. The log
        // gets exactly one line.
        QVERIFY2(prompts.told.front().startsWith(
                     QStringLiteral("Vexlet could not save the choice \"Show this window each "
                                    "time Vexlet starts\" to \"%1\": ")
                         .arg(fileName)),
                 qPrintable(prompts.told.front()));
        QVERIFY(prompts.told.front().endsWith(QLatin1Char('.')));
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.front().startsWith(QStringLiteral("splash setting not written: ")));

        // The same call on a usable store succeeds, tells nothing and logs one success line.
        Registry good(FileName());
        prompts.told.clear();
        reported.clear();
        QVERIFY(SaveSplashSetting(good, false, prompts,
                                  [&](const QString& line) { reported.append(line); }));
        QVERIFY(prompts.told.isEmpty());
        QCOMPARE(reported, QStringList{QStringLiteral("splash setting written")});
        QVERIFY(!ReadSplashSetting(good));
    }

    // An absolute XDG_CONFIG_HOME is used as the base. A relative one, or none at all, falls back
    // to HOME/.config.
    void DefaultFileFollowsTheEnvironment() {
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray savedHome = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
        QCOMPARE(Registry::DefaultFileName(), dir_.path() + "/Tovin Games/Vexlet/registry.ini");
        qputenv("HOME", "/home/player");
        qputenv("XDG_CONFIG_HOME", "relative/config"); // not absolute: ignored
        QCOMPARE(Registry::DefaultFileName(),
                 QString("/home/player/.config/Tovin Games/Vexlet/registry.ini"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(Registry::DefaultFileName(),
                 QString("/home/player/.config/Tovin Games/Vexlet/registry.ini"));
        qputenv("XDG_CONFIG_HOME", savedConfig);
        qputenv("HOME", savedHome);
    }
};

// No widgets are needed, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(RegistryTest)
#include "RegistryTest.moc"
