/*
 * Checks WriteFileAtomically, and the modes of files that IniFile and Registry write, in a
 * temporary folder that is emptied before each test. A save returns an empty string on success or
 * a reason phrase, which CannotSaveMessage turns into a sentence. The tests read each file's own
 * mode with lstat to show that links are replaced rather than followed, that new files get private
 * permissions while replaced files keep theirs, that read-only files stay untouched, and that no
 * stray files remain.
 */
#include "platform/AtomicFile.h"
#include "FileBytes.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat reports a link's own mode rather than its target's; a failed call gives 0, which matches
// neither S_ISREG nor any expected permission.
mode_t ModeOf(const QString& fileName) {
    struct stat info {};
    return ::lstat(QFile::encodeName(fileName).constData(), &info) == 0 ? info.st_mode : 0;
}

} // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT

private:
    // Removed and recreated before each test by init.
    QTemporaryDir dir_;

private slots:
    // Runs before every test function, so files left by one test cannot show up in another's
    // folder listing.
    void init() {
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
    }

    // A link in the data folder to a file elsewhere: the save replaces the link, never the file
    // it points to.
    void SaveReplacesALinkNotItsTarget() {
        QVERIFY(QDir().mkpath(dir_.filePath("dat")));
        QVERIFY(QDir().mkpath(dir_.filePath("elsewhere")));
        const QString target = dir_.filePath("elsewhere/target.txt");
        const QString link = dir_.filePath("dat/link.dat");
        WriteBytes(target, "not the game's\n");
        QVERIFY(QFile::link(target, link));
        // An empty reason means the save succeeded.
        QCOMPARE(WriteFileAtomically(link, "saved\r\n"), QString());
        QCOMPARE(ReadBytes(target), QByteArray("not the game's\n"));
        // The path now holds a regular file of its own instead of the link.
        QVERIFY(S_ISREG(ModeOf(link)));
        QCOMPARE(ReadBytes(link), QByteArray("saved\r\n"));

        // The settings file saves the same way.
        const QString ini = dir_.filePath("dat/vexlet.ini");
        QVERIFY(QFile::link(target, ini));
        QVERIFY(IniFile(ini).WriteString("Vexlet", "Level", "2"));
        QCOMPARE(ReadBytes(target), QByteArray("not the game's\n"));
        QVERIFY(S_ISREG(ModeOf(ini)));
    }

    // New files are the player's alone, whatever the umask lets through; a replaced file keeps
    // the permissions it had.
    void NewFilesArePrivateAndReplacedFilesKeepTheirMode() {
        // The expected 0600 is tighter than this umask alone would give, which is 0644.
        const mode_t saved = ::umask(022);
        const QString plain = dir_.filePath("new.dat");
        const QString ini = dir_.filePath("vexlet.ini");
        const QString registry = Registry::FileNameIn(dir_.filePath("config"));
        const bool written = WriteFileAtomically(plain, "x").isEmpty() &&
                             IniFile(ini).WriteString("Vexlet", "Level", "1");
        Registry store(registry);
        const bool stored = store.OpenKey("Software\\Test", true) && store.WriteInteger("A", 1);
        ::umask(saved);
        // The umask was restored just before, ahead of any check, because a failed QVERIFY leaves
        // the test at once.
        QVERIFY(written);
        QVERIFY(stored);
        QCOMPARE(ModeOf(plain) & 07777, mode_t(0600));
        QCOMPARE(ModeOf(ini) & 07777, mode_t(0600));
        QCOMPARE(ModeOf(registry) & 07777, mode_t(0600));

        // Widened to 0644, which the replacement must keep.
        QVERIFY(QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadGroup | QFile::ReadOther));
        QCOMPARE(WriteFileAtomically(plain, "y"), QString());
        QCOMPARE(ModeOf(plain) & 07777, mode_t(0644));
        QCOMPARE(ReadBytes(plain), QByteArray("y"));
    }

    // A file the player made read-only stays as it is, even for the superuser, and the reason
    // reads as one sentence with the file's name.
    void ReadOnlyFileIsNotReplaced() {
        const QString path = dir_.filePath("ro.dat");
        WriteBytes(path, "kept\r\n");
        // Only read bits, for owner and group, with no write permission anywhere.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        const QString reason = WriteFileAtomically(path, "lost\r\n");
        QCOMPARE(reason, QStringLiteral("the file is read-only"));
        QCOMPARE(ReadBytes(path), QByteArray("kept\r\n"));
        QCOMPARE(CannotSaveMessage(path, reason),
                 QStringLiteral("Cannot save file \"%1\": the file is read-only.").arg(path));
        // No temporary file is left beside the kept one.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ro.dat"});
    }

    // %1 stands for the test folder's path.
    void FailuresNameTheirReason_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/book.dat"
                                        << "the folder \"%1/missing\" does not exist";
        QTest::newRow("folder in the file's place") << "folder"
                                                    << "a folder has its name";
    }

    void FailuresNameTheirReason() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // The folder is made for each row, so the file named "folder" collides with it.
        QVERIFY(QDir().mkpath(dir_.filePath("folder")));
        QCOMPARE(WriteFileAtomically(dir_.filePath(file), "x"), reason.arg(dir_.path()));
        // QDir::Files leaves out the folder itself, so an empty list shows that no stray file was
        // created.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "AtomicFileTest.moc"
