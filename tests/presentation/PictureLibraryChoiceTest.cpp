// Which picture library a screen gets, and that a larger one is read only when needed.
#include "PictureLibraryChoice.h"
#include "LibraryFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes a library holding one square image named "tile", every pixel index 20, so libraries of
// different sides are told apart by the tile's width.
void WriteLibrary(const QString& fileName, int side) {
    const std::vector<std::uint8_t> bytes = RV8Writer::Write(
        fixture::Palette(), {fixture::Image("tile", side, side, [](int, int) { return 20; })});
    QFile file(fileName);
    // QVERIFY returns only from this helper, so a failed open skips the write but does not stop
    // the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

} // namespace

class PictureLibraryChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void ScaleForRatio_data();
    void ScaleForRatio();
    void FileNames();
    void LanguageLibraryOrEnglish_data();
    void LanguageLibraryOrEnglish();
    void LargerLibraryReadOnlyWhenNeeded();
};

void PictureLibraryChoiceTest::ScaleForRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.0000001") << 1.0000001 << 1; // a whole ratio read from dots per inch
    // Any ratio above a whole number rounds up, 1.25 to 2 and 2.5 to 3, except the tiny excess of
    // the row above; 4 is capped at 3 and 0.75 is raised to 1.
    QTest::newRow("1.25") << 1.25 << 2;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("1.75") << 1.75 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("4: the largest there is") << 4.0 << 3;
    QTest::newRow("0.75: never below 1x") << 0.75 << 1;
}

void PictureLibraryChoiceTest::ScaleForRatio() {
    QFETCH(qreal, ratio);
    QFETCH(int, scale);
    QCOMPARE(PictureLibraryChoice::ScaleFor(ratio), scale);
}

// FileNameFor inserts @Nx before the file name's suffix, and scale 1 leaves the name unchanged.
void PictureLibraryChoiceTest::FileNames() {
    QCOMPARE(PictureLibraryChoice::FileNameFor("/usr/share/vexlet/vexlet.rv8", 1),
             QStringLiteral("/usr/share/vexlet/vexlet.rv8"));
    QCOMPARE(PictureLibraryChoice::FileNameFor("/usr/share/vexlet/vexlet.rv8", 2),
             QStringLiteral("/usr/share/vexlet/vexlet@2x.rv8"));
    QCOMPARE(PictureLibraryChoice::FileNameFor("vexlet.rv8", 3), QStringLiteral("vexlet@3x.rv8"));
    // A dot in a folder name is not the file's suffix.
    QCOMPARE(PictureLibraryChoice::FileNameFor("/opt/v.1/vexlet", 2),
             QStringLiteral("/opt/v.1/vexlet@2x"));
}

void PictureLibraryChoiceTest::LanguageLibraryOrEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present"); // beside vexlet.rv8
    QTest::addColumn<QString>("chosen");
    // Only German libraries are written besides the English base, so "fr" finds nothing of its
    // own.
    const QStringList german{QStringLiteral("vexlet.de.rv8"), QStringLiteral("vexlet.de@2x.rv8")};
    QTest::newRow("de") << "de" << german << "vexlet.de.rv8";
    QTest::newRow("en") << "en" << german << "vexlet.rv8";
    QTest::newRow("fr, not shipped") << "fr" << german << "vexlet.rv8";
    QTest::newRow("de, missing") << "de" << QStringList() << "vexlet.rv8";
    QTest::newRow("de, only the larger one")
        << "de" << QStringList{QStringLiteral("vexlet.de@2x.rv8")} << "vexlet.rv8";
}

// A language's pictures when they are there, else the English ones, never a failure; the larger
// libraries follow the name chosen.
void PictureLibraryChoiceTest::LanguageLibraryOrEnglish() {
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The English base is written in every row, so the fallback always exists.
    for (const QString& name : present + QStringList{QStringLiteral("vexlet.rv8")})
        WriteLibrary(folder.filePath(name), 4);
    const QString base = folder.filePath(QStringLiteral("vexlet.rv8"));
    const QString file = PictureLibraryChoice::LanguageFileName(base, language);
    QCOMPARE(file, folder.filePath(chosen));
    QCOMPARE(PictureLibraryChoice::FileNameFor(file, 2),
             folder.filePath(chosen).replace(QStringLiteral(".rv8"), QStringLiteral("@2x.rv8")));
}

void PictureLibraryChoiceTest::LargerLibraryReadOnlyWhenNeeded() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.filePath("vexlet.rv8");
    // Sides 4 and 8 let the 1x and 2x tiles be told apart by width.
    WriteLibrary(base, 4);
    WriteLibrary(dir.filePath("vexlet@2x.rv8"), 8);
    { // a 3x library that is not one
        QFile broken(dir.filePath("vexlet@3x.rv8"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
    }
    auto oneX = std::make_unique<TRV8Library>();
    oneX->LoadLibraryFile(base.toStdString(), true);
    PictureLibraryChoice choice(*oneX, base);

    PictureLibraryChoice::Choice chosen = choice.For(1.0);
    // For(1.0) must hand back the very library passed in, not a second copy read from the same
    // file.
    QCOMPARE(chosen.Library, oneX.get());
    QCOMPARE(chosen.Scale, 1);
    // IsOpen reports whether the library of that scale has been read; a 1x request must read
    // neither.
    QVERIFY(!choice.IsOpen(2)); // a 1x screen reads nothing more
    QVERIFY(!choice.IsOpen(3));

    chosen = choice.For(1.5);
    QCOMPARE(chosen.Scale, 2);
    QVERIFY(chosen.Library != oneX.get());
    std::uint16_t w = 0;
    std::uint16_t h = 0;
    TImageNode* tile = chosen.Library->AcquireImage("tile");
    TRV8Library::GetImageSize(tile, w, h);
    // Each acquired image is released before the width is checked.
    chosen.Library->ReleaseImage(tile);
    QCOMPARE(int(w), 8);
    // Reading the 2x library must not touch the 3x file.
    QVERIFY(!choice.IsOpen(3));

    // The unreadable 3x library: the 2x one stands in, now and after.
    const PictureLibraryChoice::Choice twice = chosen;
    // Running twice shows that the fallback holds on a second request as well as on the failed
    // read, and that 3x never counts as open.
    for (int i = 0; i < 2; ++i) {
        chosen = choice.For(3.0);
        QCOMPARE(chosen.Library, twice.Library);
        QCOMPARE(chosen.Scale, 2);
        QVERIFY(!choice.IsOpen(3));
    }
}

QTEST_MAIN(PictureLibraryChoiceTest)
#include "PictureLibraryChoiceTest.moc"
