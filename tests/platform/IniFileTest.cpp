/*
 * Tests the INI reader and writer against real files in a private temporary folder, which init
 * empties before every test function and data row. Each test writes raw bytes with WriteBytes and
 * works through IniFile, DeleteIniKey or IniReadHold. It then compares the file's bytes, its inode
 * or the folder listing. Reads are held to profile-style parsing rules, and writes must keep
 * untouched bytes, replace the file with a new one and leave nothing else behind. Several tests
 * change permissions and, when run as root, repeat the attempt in a forked child under another
 * user id.
 */
#include "platform/IniFile.h"
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

namespace {

// Returns 0 when stat fails, so a missing file reads as inode 0; comparing inodes tells whether a
// write replaced the file or left it in place.
ino_t InodeOf(const QString& fileName) {
    struct stat info {};
    return ::stat(QFile::encodeName(fileName).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class IniFileTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Most tests use the default name; others pass a name to place a file or folder beside it.
    QString Path(const QString& name = QStringLiteral("vexlet.ini")) const {
        return dir_.filePath(name);
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        // removeRecursively deletes the folder itself, so mkpath recreates it empty; without this,
        // files from one row would leak into the next.
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
    }

    void ReadsAsTheProfileFunctions_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // The sentinel serves both as the read default and as the expected value of rows whose key
        // must count as absent, and ReadsAsTheProfileFunctions uses it to derive ValueExists.
        const QString absent = QStringLiteral("<default>");
        QTest::newRow("plain CRLF") << QByteArray("[Vexlet]\r\nLevel=2\r\n") << "Vexlet"
                                    << "Level"
                                    << "2";
        QTest::newRow("names ignore case") << QByteArray("[VEXLET]\r\nlEvEl=2\r\n") << "vexlet"
                                           << "LEVEL"
                                           << "2";
        QTest::newRow("blanks around names and values")
            << QByteArray("  [ Vexlet ]  \r\n \t Time Limit \t=  3  \r\n") << "Vexlet"
            << "Time Limit"
            << "3";
        QTest::newRow("LF lines") << QByteArray("[A]\nx=1\n[Vexlet]\nLevel=3") << "Vexlet"
                                  << "Level"
                                  << "3";
        // A bare CR ends a line too; the first Level belongs to section A, so only the later one
        // may be found.
        QTest::newRow("lone CR lines")
            << QByteArray("[A]\rLevel=1\r[Vexlet]\rLevel=3\r") << "Vexlet"
            << "Level"
            << "3";
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("[Vexlet]\r\nFont Name=Caf\xE9 \x80\x92\r\n") << "Vexlet"
            << "Font Name" << QString::fromUtf8("Café €’");
        // The UTF-8 byte order mark switches decoding to UTF-8 and does not become part of the
        // first section name.
        QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBF[Vexlet]\nName=\xC3\xA9\xE2\x82\xAC") << "Vexlet"
            << "Name" << QString::fromUtf8("é€");
        // One pair of matching quotes is removed and the blanks inside them are kept, even though
        // blanks outside a value are trimmed.
        QTest::newRow("double quotes drop") << QByteArray("[S]\r\nK=\"  two  \"\r\n") << "S"
                                            << "K"
                                            << "  two  ";
        QTest::newRow("single quotes drop") << QByteArray("[S]\r\nK='x'\r\n") << "S"
                                            << "K"
                                            << "x";
        QTest::newRow("unmatched quote stays") << QByteArray("[S]\r\nK=\"x\r\n") << "S"
                                               << "K"
                                               << "\"x";
        // An empty value is still a value: ReadString returns it instead of the default, and
        // ValueExists is true.
        QTest::newRow("empty value is not absent") << QByteArray("[S]\r\nK=\r\n") << "S"
                                                   << "K"
                                                   << "";
        QTest::newRow("equals inside value") << QByteArray("[S]\r\nK=a=b\r\n") << "S"
                                             << "K"
                                             << "a=b";
        // Key names match without case, so K and k are the same key and the first line wins.
        QTest::newRow("first of two keys") << QByteArray("[S]\r\nK=1\r\nk=2\r\n") << "S"
                                           << "K"
                                           << "1";
        QTest::newRow("key of another section") << QByteArray("[T]\r\nK=1\r\n[S]\r\n") << "S"
                                                << "K" << absent;
        QTest::newRow("key before any section") << QByteArray("K=1\r\n[S]\r\n") << "S"
                                                << "K" << absent;
        QTest::newRow("comment is no key") << QByteArray("[S]\r\n;K=1\r\n") << "S"
                                           << "K" << absent;
        QTest::newRow("line without equals") << QByteArray("[S]\r\nK\r\n") << "S"
                                             << "K" << absent;
        QTest::newRow("empty file") << QByteArray() << "S"
                                    << "K" << absent;
        // The length is given because the literal starts with NUL, which would otherwise end the
        // array at once; none of this junk may yield S or K.
        QTest::newRow("binary junk") << QByteArray("\0\xFF[\x01=\n]]]\r\n=\r\n", 15) << "S"
                                     << "K" << absent;
    }
    void ReadsAsTheProfileFunctions() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        WriteBytes(Path(), file);
        const IniFile ini(Path());
        QCOMPARE(ini.ReadString(section, key, QStringLiteral("<default>")), expected);
        // Every row whose expected value is not the sentinel must also report the key as present,
        // which ties ValueExists to the same lookup as ReadString.
        QCOMPARE(ini.ValueExists(section, key), expected != QStringLiteral("<default>"));
    }

    void MissingFileReadsDefaults() {
        const IniFile ini(Path(QStringLiteral("none.ini")));
        QCOMPARE(ini.ReadString("Vexlet", "Font Name", "Trebuchet MS"), QString("Trebuchet MS"));
        QCOMPARE(ini.ReadInteger("Vexlet", "Level", 7), 7);
        QCOMPARE(ini.ReadBool("Vexlet", "X", true), true);
        QVERIFY(ini.ReadSection("Vexlet").isEmpty());
        // Reading a missing file must not create it.
        QVERIFY(!QFile::exists(ini.FileName()));
    }

    // Something that is not a file in the file's place would block or never end a plain read.
    void NotAFileReadsAsMissing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO nobody writes to") << QStringLiteral("fifo");
        QTest::newRow("endless device") << QStringLiteral("device");
        QTest::newRow("folder") << QStringLiteral("folder");
    }

    // Each kind is made in the file's place; the test passes only if the constructor and reads
    // return the defaults instead of blocking on the FIFO or reading the device without end.
    void NotAFileReadsAsMissing() {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(Path());
        if (kind == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (kind == QStringLiteral("device"))
            QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
        else
            QVERIFY(QDir().mkdir(Path()));
        const IniFile ini(Path());
        QCOMPARE(ini.ReadString("Vexlet", "Font Name", "Trebuchet MS"), QString("Trebuchet MS"));
        QCOMPARE(ini.ReadInteger("Vexlet", "Level", 7), 7);
    }

    // A file that is there but cannot be read is never written over: reads give the defaults,
    // writes fail with a reason, for the rest of the object's life.
    void UnreadableFileIsNeverWrittenOver_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // The reasons are compared word for word with ReadRefusal, so changing the text of a
        // refusal means changing these rows.
        QTest::newRow("larger than the reader takes") << "large"
                                                      << "it is larger than 64 MB";
        QTest::newRow("link to itself") << "loop"
                                        << "too many levels of symbolic links";
        QTest::newRow("FIFO") << "fifo"
                              << "it is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "it is a folder";
    }

    void UnreadableFileIsNeverWrittenOver() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QByteArray path = QFile::encodeName(Path());
        const QByteArray precious("[PhraseBooks]\r\nBook 1=My precious book,precious\r\n");
        if (kind == QStringLiteral("large")) {
            WriteBytes(Path(), precious);
            // One byte over 64 MiB is the smallest size that trips the limit; the precious bytes
            // stay at the start, so shrinking the file back later restores them exactly.
            QVERIFY(QFile::resize(Path(), 64 * 1024 * 1024 + 1)); // sparse: costs no disk
        } else if (kind == QStringLiteral("loop")) {
            // A relative link named vexlet.ini that points to vexlet.ini resolves to itself, so
            // opening it fails with too many levels of links.
            QCOMPARE(::symlink("vexlet.ini", path.constData()), 0);
        } else if (kind == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(Path()));
        }
        struct stat before {};
        // lstat looks at the entry itself, so for the link it records the link's own inode rather
        // than a target's.
        QCOMPARE(::lstat(path.constData(), &before), 0);

        IniFile ini(Path());
        QCOMPARE(ini.ReadString("PhraseBooks", "Book 1", "none"), QString("none"));
        QCOMPARE(ini.ReadRefusal(), reason);
        // Direct writes fail and report RefusedWriteReason, and a batch of writes fails at
        // EndUpdate.
        QVERIFY(!ini.WriteString("Vexlet", "Level", "2"));
        QCOMPARE(ini.LastWriteError(), IniFile::RefusedWriteReason);
        ini.BeginUpdate();
        ini.WriteString("Vexlet", "Level", "2");
        QVERIFY(!ini.EndUpdate());
        if (kind == QStringLiteral("large")) {
            // Readable again (a passing fault): still nothing is written for this run.
            QVERIFY(QFile::resize(Path(), precious.size()));
            QVERIFY(!ini.WriteString("Vexlet", "Level", "2"));
            QCOMPARE(ReadBytes(Path()), precious);
        }
        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        // The same inode and a listing with only the one name show that the entry was neither
        // replaced nor joined by a temporary file.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(
            QDir(dir_.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{"vexlet.ini"});
    }

    // A file the player cannot read (another user's, or one with its read permission taken
    // away) is not replaced either. Permissions do not bind the superuser: then an ordinary
    // user in a child process tries it.
    void FileWithoutReadPermissionIsNeverWrittenOver() {
        const QByteArray precious("[PhraseBooks]\r\nBook 1=My precious book,precious\r\n");
        WriteBytes(Path(), precious);
        // The file is writable but unreadable for everyone, so only the read side can stop a
        // rewrite.
        QVERIFY(QFile::setPermissions(Path(), QFile::WriteOwner | QFile::WriteOther));
        // Opens the folder to every user, so a child running under another id can still reach the
        // file.
        QVERIFY(QFile::setPermissions(dir_.path(), QFile::Permissions(0x7777)));
        int outcome = 0;
        const auto attempt = [&] {
            IniFile ini(Path());
            const bool defaults = ini.ReadString("PhraseBooks", "Book 1", "none") == "none";
            const bool refused = ini.ReadRefusal() == QStringLiteral("permission denied");
            const bool written = ini.WriteString("Vexlet", "Level", "2");
            // A result of 1 means every check held and 2 that one failed; a child that cannot drop
            // its ids exits with 3.
            return defaults && refused && !written ? 1 : 2;
        };
        if (::geteuid() != 0) {
            outcome = attempt();
        } else {
            const pid_t child = ::fork();
            if (child == 0) {
                // _exit skips the atexit handlers and stdio flushing that belong to the parent's
                // copy of the process.
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
                ::_exit(attempt());
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            outcome = WEXITSTATUS(status);
        }
        // Read permission is given back before the checks, since a failing QCOMPARE returns at
        // once and ReadBytes needs to open the file.
        QVERIFY(QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(outcome, 1);
        QCOMPARE(ReadBytes(Path()), precious);
    }

    void ParsesWholeNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "42" << true << 42;
        QTest::newRow("negative") << "-5" << true << -5;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("leading zeros") << "007" << true << 7;
        // A leading $ or 0x marks hexadecimal: $1F is 1×16+15 = 31.
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("0x hex") << "0x10" << true << 16;
        // Hex accepts any 32 bits and wraps them into an int, so 0xFFFFFFFF becomes -1, while
        // decimal must stay inside the int range and 2147483648 is refused.
        QTest::newRow("full hex wraps") << "0xFFFFFFFF" << true << -1;
        QTest::newRow("smallest") << "-2147483648" << true << INT_MIN;
        QTest::newRow("largest") << "2147483647" << true << INT_MAX;
        QTest::newRow("too large") << "2147483648" << false << 0;
        // Nine hex digits need more than 32 bits and are refused instead of wrapped.
        QTest::newRow("hex too long") << "$100000000" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("letters") << "x" << false << 0;
        QTest::newRow("trailing letter") << "12a" << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        QTest::newRow("bare 0x") << "0x" << false << 0;
    }
    void ParsesWholeNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        // The preset value is compared only when parsing succeeds, so the rows say nothing about
        // what a failed parse leaves in it.
        int parsed = 12345;
        QCOMPARE(IniFile::ParseInteger(text, parsed), valid);
        if (valid)
            QCOMPARE(parsed, value);
    }

    void ReadsIntegersAndBooleansWithDefaults() {
        WriteBytes(Path(), "[S]\r\nA= 12 \r\nB=x\r\nOne=1\r\nZero=0\r\nTwo=2\r\nWord=True\r\n");
        const IniFile ini(Path());
        QCOMPARE(ini.ReadInteger("S", "A", -1), 12); // blanks around the value do not count
        QCOMPARE(ini.ReadInteger("S", "B", -1), -1);
        QCOMPARE(ini.ReadInteger("S", "Missing", -1), -1);
        QCOMPARE(ini.ReadBool("S", "One", false), true);
        QCOMPARE(ini.ReadBool("S", "Zero", true), false);
        // Any whole number other than 0 reads as true, but a word such as True is no number and
        // yields the default, as the last two lines show with both defaults.
        QCOMPARE(ini.ReadBool("S", "Two", false), true);
        QCOMPARE(ini.ReadBool("S", "Word", false), false);
        QCOMPARE(ini.ReadBool("S", "Word", true), true);
    }

    void ListsKeysAndSections() {
        WriteBytes(Path(), "[PhraseBooks]\r\nBook 1=A,a\r\n;note\r\nbook 1=dup\r\nBook 2=B,b\r\n"
                           "[Vexlet]\r\nLevel=1\r\n[phrasebooks]\r\nBook 3=C,c\r\n");
        const IniFile ini(Path());
        // The later phrasebooks header adds to the first section, and the duplicate book 1 is
        // listed once, under its first spelling.
        QCOMPARE(ini.ReadSection("PHRASEBOOKS"), QStringList({"Book 1", "Book 2", "Book 3"}));
        // Each section is listed once, in first-seen order and with its first spelling.
        QCOMPARE(ini.ReadSections(), QStringList({"PhraseBooks", "Vexlet"}));
        QVERIFY(ini.SectionExists("vexlet"));
        QVERIFY(!ini.SectionExists("Other"));
    }

    void EveryReadGoesToTheFile() {
        WriteBytes(Path(), "[S]\r\nK=1\r\n");
        const IniFile ini(Path());
        QCOMPARE(ini.ReadString("S", "K", ""), QString("1"));
        WriteBytes(Path(), "[S]\r\nK=2\r\n");
        // Without a hold nothing is cached, so the second read sees the rewritten file.
        QCOMPARE(ini.ReadString("S", "K", ""), QString("2"));
    }

    void NewFileIsWindows1252WithCrLf() {
        IniFile ini(Path());
        QVERIFY(ini.WriteString("Vexlet", "Font Name", QString::fromUtf8("Café €")));
        QVERIFY(ini.WriteInteger("Vexlet", "Level", -3));
        QVERIFY(ini.WriteBool("Vexlet", "Flag", true));
        QVERIFY(ini.WriteString("PhraseBooks", "Book 1", "Animals,animals"));
        // A new file uses the code page, where é and € take one byte each. Its lines end in CR LF,
        // true is written as 1, and a blank line separates sections.
        QCOMPARE(ReadBytes(Path()), QByteArray("[Vexlet]\r\nFont Name=Caf\xE9 \x80\r\nLevel=-3\r\n"
                                               "Flag=1\r\n\r\n[PhraseBooks]\r\n"
                                               "Book 1=Animals,animals\r\n"));
    }

    void WritesKeepEverythingElse() {
        const QByteArray original("; kept comment\n"
                                  "stray line\n"
                                  "[Vexlet]\n"
                                  "  level = 1 \n"
                                  "Unknown=keep me\n"
                                  "\n"
                                  "[PhraseBooks]\n"
                                  "Book 1=A,a\n");
        WriteBytes(Path(), original);
        IniFile ini(Path());
        QVERIFY(ini.WriteString("VEXLET", "Level", "3"));
        QVERIFY(ini.WriteString("Vexlet", "Maximized", "T"));
        // Records does not exist yet, so it is appended after a CR LF blank line.
        QVERIFY(ini.WriteString("Records", "Scores", "0"));
        // Untouched lines keep their bytes, line ends included; the key keeps its place and the
        // file's spelling of its name; a new key goes after its section's last line, a new
        // section at the end. Lines the game writes end in CR LF.
        QCOMPARE(ReadBytes(Path()), QByteArray("; kept comment\n"
                                               "stray line\n"
                                               "[Vexlet]\n"
                                               "level=3\r\n"
                                               "Unknown=keep me\n"
                                               "Maximized=T\r\n"
                                               "\n"
                                               "[PhraseBooks]\n"
                                               "Book 1=A,a\n"
                                               "\r\n"
                                               "[Records]\r\n"
                                               "Scores=0\r\n"));
    }

    void UntouchedLinesComeBackByteForByte_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("code page, mixed line ends") << QByteArray(
            "; caf\xE9 \x81\x8D\x8F\x90\x9D\rold mac line\n[Vexlet]\r\nLevel=1\r\nx=\xFF\n");
        // Invalid UTF-8 in untouched lines is written back as the same bytes, not replaced with
        // substitute characters.
        QTest::newRow("UTF-8, invalid bytes in a comment and a key") << QByteArray(
            "\xEF\xBB\xBF; bad \xC3\x28 \xFF\xFE\r\n[Vexlet]\r\nLevel=1\r\nOther=\xE2\x82\r\n");
        QTest::newRow("no line end at the end") << QByteArray("[Vexlet]\r\nLevel=1\r\nLast=\x80");
        // The length is explicit so the leading NUL bytes are kept.
        QTest::newRow("NUL and stray brackets")
            << QByteArray("\0\0]\r\n[Vexlet]\r\n=\0\r\nLevel=1\r\n;\x1A\r\n", 29);
    }
    void UntouchedLinesComeBackByteForByte() {
        QFETCH(QByteArray, original);
        WriteBytes(Path(), original);
        IniFile ini(Path());
        QVERIFY(ini.WriteString("Vexlet", "Level", "2"));
        // Only the changed line may differ; every row has Level=1 followed by CR LF, so the
        // replacement keeps that line's end.
        QCOMPARE(ReadBytes(Path()), QByteArray(original).replace("Level=1", "Level=2"));
    }

    // UTF-16 files keep every untouched line as it was: its own line end, an unfinished last
    // line, a trailing odd byte.
    void Utf16LinesComeBackByteForByte_data() {
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oddByte");
        const QString mixed =
            QStringLiteral("; caf\u00e9 \u03a9\nold mac line\r[Vexlet]\r\nLevel=1\nx=\u4e2d\r");
        const QString unfinished = QStringLiteral("[Vexlet]\nLevel=1\nLast=end");
        QTest::newRow("little endian, LF and CR") << false << mixed << false;
        QTest::newRow("big endian, LF and CR") << true << mixed << false;
        QTest::newRow("no line end at the end") << false << unfinished << false;
        QTest::newRow("trailing odd byte") << false << unfinished << true;
        QTest::newRow("big endian, trailing odd byte") << true << unfinished << true;
    }

    void Utf16LinesComeBackByteForByte() {
        QFETCH(bool, bigEndian);
        QFETCH(QString, text);
        QFETCH(bool, oddByte);
        const auto encode = [&](const QString& t) {
            QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE
                                             : QStringConverter::Utf16LE);
            // Builds the file as a byte order mark, the encoded text and, in some rows, one extra
            // byte 'A' that cannot form a UTF-16 unit.
            return QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") + QByteArray(encoder(t)) +
                   (oddByte ? QByteArray("\x41") : QByteArray());
        };
        WriteBytes(Path(), encode(text));
        IniFile ini(Path());
        QCOMPARE(ini.ReadString("Vexlet", "Level", "none"), QString("1"));
        QVERIFY(ini.WriteString("Vexlet", "Level", "2"));
        // The changed line is written with the file's own line end, CR LF.
        QString expected = text;
        const qsizetype at = expected.indexOf(QStringLiteral("Level=1"));
        const qsizetype end = at + 7;
        // The replaced span covers Level=1 and its line end, two units for CR LF and one
        // otherwise; in both strings here Level=1 is followed by a lone LF, so the span is 8
        // units.
        expected.replace(at, end - at + (expected.mid(end, 2) == "\r\n" ? 2 : 1),
                         QStringLiteral("Level=2\r\n"));
        QCOMPARE(ReadBytes(Path()), encode(expected));
    }

    void HeldFileIsReadOnceAndSeesOwnWrites() {
        WriteBytes(Path(), "[S]\r\nK=1\r\n");
        IniFile ini(Path());
        {
            // While the hold lives, the file is read once, and reads come from that copy plus the
            // object's own writes.
            const IniReadHold hold(ini);
            QCOMPARE(ini.ReadString("S", "K", ""), QString("1"));
            WriteBytes(Path(), "[S]\r\nK=2\r\n"); // nobody else writes during a hold
            QCOMPARE(ini.ReadString("S", "K", ""), QString("1"));
            QVERIFY(ini.WriteString("S", "L", "3"));
            QCOMPARE(ini.ReadString("S", "L", ""), QString("3"));
            // The write during the hold builds on the held copy, so the outside K=2 is overwritten
            // with K=1 again.
            QCOMPARE(ReadBytes(Path()), QByteArray("[S]\r\nK=1\r\nL=3\r\n"));
        }
        WriteBytes(Path(), "[S]\r\nK=4\r\n");
        // Once the hold is gone, reads go to the file again.
        QCOMPARE(ini.ReadString("S", "K", ""), QString("4"));
    }

    void WindowsBytesSurviveAWrite() {
        const QByteArray original("[Vexlet]\r\nFont Name=Gar\xE7on \x9C\x81\r\n");
        WriteBytes(Path(), original);
        IniFile ini(Path());
        QVERIFY(ini.WriteString("Vexlet", "Level", "1"));
        // The new key is appended with CR LF, and the existing bytes, including 0x9C and the
        // undefined 0x81, stay as they were.
        QCOMPARE(ReadBytes(Path()), original + "Level=1\r\n");
    }

    void TextBeyondTheCodePageIsNotLost() {
        WriteBytes(Path(), "[Vexlet]\r\nFont Name=Caf\xE9\r\n");
        IniFile ini(Path());
        const QString name = QString::fromUtf8("Ελληνικά");
        QVERIFY(ini.WriteString("Vexlet", "CurrentPlayer", name));
        QCOMPARE(ini.ReadString("Vexlet", "CurrentPlayer", ""), name);
        QCOMPARE(ini.ReadString("Vexlet", "Font Name", ""), QString::fromUtf8("Café"));
        // The Greek text does not fit the code page, so the whole file is rewritten as UTF-8 with
        // a byte order mark, and the Café line must still read back as Café.
        QVERIFY(ReadBytes(Path()).startsWith("\xEF\xBB\xBF[Vexlet]\r\n"));
        // Once UTF-8, it stays UTF-8 even when later text would fit the code page.
        QVERIFY(ini.WriteString("Vexlet", "Level", "2"));
        QVERIFY(ReadBytes(Path()).startsWith("\xEF\xBB\xBF"));
        QCOMPARE(ini.ReadString("Vexlet", "CurrentPlayer", ""), name);
    }

    void ValuesCannotAddLinesAndBadNamesAreRefused() {
        IniFile ini(Path());
        QVERIFY(ini.WriteString("S", "K", "a\r\n[Vexlet]\nLevel=3"));
        // Each CR and each LF in a value becomes a blank, so the CR LF after a gives two blanks
        // and the LF before Level gives one; no line, and so no section, is added.
        QCOMPARE(ini.ReadString("S", "K", ""), QString("a  [Vexlet] Level=3"));
        QVERIFY(!ini.SectionExists("Vexlet"));
        // Names that would change the meaning of a line are refused: an equals sign, an empty key,
        // a leading semicolon, brackets in a key, and a closing bracket or a line break in a
        // section.
        QVERIFY(!ini.WriteString("S", "A=B", "1"));
        QVERIFY(!ini.WriteString("S", "", "1"));
        QVERIFY(!ini.WriteString("S", ";K", "1"));
        QVERIFY(!ini.WriteString("S", "[K]", "1"));
        QVERIFY(!ini.WriteString("S]x", "K", "1"));
        QVERIFY(!ini.WriteString("S\nT", "K", "1"));
        // None of the refused writes left a key behind.
        QCOMPARE(ini.ReadSection("S"), QStringList({"K"}));
    }

    void DeletesKeysAndSections() {
        const QByteArray original("[PhraseBooks]\r\nBook 1=A,a\r\nBook 2=B,b\r\n\r\n"
                                  "[Vexlet]\r\nLevel=1\r\n");
        WriteBytes(Path(), original);
        // DeleteIniKey matches section and key without case and removes only that line.
        DeleteIniKey(Path(), "phrasebooks", "BOOK 1");
        QCOMPARE(ReadBytes(Path()),
                 QByteArray("[PhraseBooks]\r\nBook 2=B,b\r\n\r\n[Vexlet]\r\nLevel=1\r\n"));

        const ino_t before = InodeOf(Path());
        DeleteIniKey(Path(), "PhraseBooks", "Book 9"); // not there: nothing is written
        DeleteIniKey(Path(), "Nowhere", "Book 2");
        // Deleting a key or section that is not there leaves the same inode, so the file was not
        // rewritten.
        QCOMPARE(InodeOf(Path()), before);

        IniFile ini(Path());
        QVERIFY(ini.EraseSection("PHRASEBOOKS"));
        // Erasing a section removes its header, its keys and the blank line that followed them.
        QCOMPARE(ReadBytes(Path()), QByteArray("[Vexlet]\r\nLevel=1\r\n"));
        // Erasing a section that does not exist still reports success.
        QVERIFY(ini.EraseSection("Missing"));
    }

    void DeletingFromAMissingFileCreatesNothing() {
        DeleteIniKey(Path(), "PhraseBooks", "Book 1");
        QVERIFY(!QFile::exists(Path()));
        IniFile ini(Path());
        QVERIFY(ini.EraseSection("PhraseBooks"));
        QVERIFY(ini.DeleteKey("PhraseBooks", "Book 1"));
        // Neither the free function nor the methods create a file just to delete from it, and both
        // report success.
        QVERIFY(!QFile::exists(Path()));
    }

    void EachWriteReplacesTheFileAndLeavesNoTemporary() {
        WriteBytes(Path(), "[S]\r\nK=0\r\n");
        IniFile ini(Path());
        for (int i = 1; i <= 3; ++i) {
            const ino_t before = InodeOf(Path());
            QVERIFY(ini.WriteInteger("S", "K", i));
            QVERIFY(InodeOf(Path()) != before); // a new file renamed over the old one
        }
        // Hidden entries are listed too, so a dot-named temporary left behind by the rename would
        // show up.
        QCOMPARE(
            QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"vexlet.ini"}));
        QCOMPARE(ini.ReadInteger("S", "K", -1), 3);
    }

    void BatchedWritesGoOutAsOne() {
        const QByteArray original("[Vexlet]\r\nLevel=0\r\n");
        WriteBytes(Path(), original);
        const ino_t before = InodeOf(Path());
        IniFile ini(Path());
        // Nested BeginUpdate calls are counted, and only the outermost EndUpdate writes.
        ini.BeginUpdate();
        QVERIFY(ini.WriteString("Vexlet", "Level", "2"));
        ini.BeginUpdate();
        QVERIFY(ini.WriteString("Vexlet", "Time Limit", "4"));
        QVERIFY(ini.EndUpdate()); // inner end: still pending
        QVERIFY(ini.WriteString("Vexlet", "Maximized", "T"));
        // Time Limit is written and deleted inside the batch, so it never reaches the file.
        QVERIFY(ini.DeleteKey("Vexlet", "Time Limit"));
        QCOMPARE(ini.ReadString("Vexlet", "Level", ""), QString("2")); // reads see pending
        QCOMPARE(ReadBytes(Path()), original);
        QCOMPARE(InodeOf(Path()), before);
        QVERIFY(ini.EndUpdate());
        QCOMPARE(ReadBytes(Path()), QByteArray("[Vexlet]\r\nLevel=2\r\nMaximized=T\r\n"));
        // The whole batch lands as one replacement.
        QVERIFY(InodeOf(Path()) != before);
    }

    void BatchWithoutChangesWritesNothing() {
        IniFile ini(Path());
        ini.BeginUpdate();
        // Deleting something that is not there is no change, so the batch ends without creating
        // the file.
        QVERIFY(ini.DeleteKey("S", "K"));
        QVERIFY(ini.EndUpdate());
        QVERIFY(!QFile::exists(Path()));
        QVERIFY(ini.EndUpdate()); // unmatched end is harmless
    }

    void UnwritablePlacesReportFailure() {
        IniFile missingFolder(dir_.filePath("no/such/folder/vexlet.ini"));
        // The writer does not create missing folders, and reads there still give the default.
        QVERIFY(!missingFolder.WriteString("S", "K", "1"));
        QCOMPARE(missingFolder.ReadString("S", "K", "d"), QString("d"));

        WriteBytes(Path("plain"), "x");
        IniFile underAFile(dir_.filePath("plain/vexlet.ini"));
        QVERIFY(!underAFile.WriteString("S", "K", "1"));
        underAFile.BeginUpdate();
        // Inside a batch the write only queues and succeeds; the failure comes from EndUpdate.
        QVERIFY(underAFile.WriteString("S", "K", "1"));
        QVERIFY(!underAFile.EndUpdate());
    }

    void ReadOnlyFolderReportsFailureAndKeepsTheFile() {
        const QString folder = dir_.filePath("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString name = folder + "/vexlet.ini";
        WriteBytes(name, "[S]\r\nK=1\r\n");
        const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // Owner write stays on the test folder so that it can still be cleaned up afterwards.
        QVERIFY(QFile::setPermissions(dir_.path(), readable | QFile::WriteOwner));
        // The file itself may be written; only the folder refuses the replacement.
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::WriteGroup |
                                                QFile::ReadOther | QFile::WriteOther));
        // The locked folder can be listed and entered but not written, so no new file can be
        // created or renamed in it.
        QVERIFY(QFile::setPermissions(folder, readable));
        // Starts as true so that only a reported failure passes the check.
        bool written = true;
        if (::geteuid() != 0) {
            written = IniFile(name).WriteString("S", "K", "2");
        } else {
            // Permissions do not bind the superuser: try it as an ordinary user in a child.
            const pid_t child = ::fork();
            if (child == 0) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
                ::_exit(IniFile(name).WriteString("S", "K", "2") ? 1 : 0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QVERIFY(WEXITSTATUS(status) != 3);
            written = WEXITSTATUS(status) != 0;
        }
        // Write permission is given back before the checks, so the folder can be cleaned up
        // whatever they find.
        QFile::setPermissions(folder, readable | QFile::WriteOwner);
        QVERIFY(!written);
        // The write must fail rather than overwrite the writable file in place, so its bytes stay
        // untouched.
        QCOMPARE(ReadBytes(name), QByteArray("[S]\r\nK=1\r\n"));
    }
};

QTEST_GUILESS_MAIN(IniFileTest)
#include "IniFileTest.moc"
