/*
 * Runs the rv8tool executable from the build's program folder as a child process and checks its
 * exit codes, standard output and standard error. initTestCase writes a text palette and two
 * indexed PNGs into a temporary folder and packs them into game.rv8, which the list, extract and
 * verify tests then read, so the setup must succeed before they mean anything. Run collects each
 * call's result. SaveIndexed makes pictures whose colour table matches palette.txt line for line,
 * and IndicesOf turns a PNG back into its bare index bytes for comparison. Exit code 0 means
 * success, 1 a rejected file and 2 a usage error.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// rv8tool as artists and scripts run it: a real process on files in a temporary folder.
class RV8ToolTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ListsRecordsInFileOrder();
    void ExtractsRawBytesAndIndexedPng();
    void VerifiesAGoodLibrary();
    void VerifyReportsTheEngineMessage_data();
    void VerifyReportsTheEngineMessage();
    void PacksUncodedAndWithAPalettePicture();
    void WrongArgumentsGiveUsage_data();
    void WrongArgumentsGiveUsage();

private:
    // A default-constructed Result reads as a failed run: exit code -1 and empty output.
    struct Result {
        int ExitCode = -1;
        QByteArray Out;
        QByteArray Err;
    };
    Result Run(const QStringList& args) const;
    QString Path(const QString& name) const { return dir_.filePath(name); }
    static void SaveIndexed(const QString& path, int w, int h, int seed, int transparent);
    static QByteArray IndicesOf(const QString& pngPath);

    QTemporaryDir dir_;
    QString tool_;
};

// Waits up to 60 seconds. A process that does not start or finish in time yields the default
// Result, and one that crashes reports -1 instead of its exit code, so the checks on ExitCode fail
// rather than hang.
RV8ToolTest::Result RV8ToolTest::Run(const QStringList& args) const {
    QProcess process;
    process.start(tool_, args);
    if (!process.waitForFinished(60000)) {
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Index i has colour (i, 255 - i, (i * 7) & 255), the same rows initTestCase writes to
// palette.txt. Every index is opaque except transparent, and -1 matches no index, so that picture
// has no transparent colour.
void RV8ToolTest::SaveIndexed(const QString& path, int w, int h, int seed, int transparent) {
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        table.append(qRgba(i, 255 - i, (i * 7) & 255, i == transparent ? 0 : 255));
    }
    image.setColorTable(table);
    for (int y = 0; y < h; ++y) {
        // With w = 37, columns 0 to 17 (x < 18) all hold seed, and the rest vary with x and y.
        for (int x = 0; x < w; ++x) {
            // Runs, repeats and a few stray values, so the coder has something to choose.
            image.scanLine(y)[x] = static_cast<uchar>(x < w / 2 ? seed : (x * y + seed) % 256);
        }
    }
    QVERIFY(image.save(path, "png"));
}

// Copies only width bytes of each scan line and drops the padding that rounds QImage lines up to
// 32 bits. A 37-pixel row therefore gives 37 bytes, which can be compared with raw extract output.
QByteArray RV8ToolTest::IndicesOf(const QString& pngPath) {
    const QImage image(pngPath);
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
    }
    return bytes;
}

void RV8ToolTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // VEXLET_PROGRAM_DIR must name the folder that holds the built tool; on failure the message
    // shows the path that was tried.
    tool_ = qEnvironmentVariable("VEXLET_PROGRAM_DIR") + "/rv8tool";
    QVERIFY2(QFile::exists(tool_), qPrintable(tool_));

    QFile palette(Path("palette.txt"));
    QVERIFY(palette.open(QIODevice::WriteOnly));
    palette.write("# r g b, one line per index\n");
    for (int i = 0; i < 256; ++i) {
        palette.write(QByteArray::number(i) + " " + QByteArray::number(255 - i) + " " +
                      QByteArray::number((i * 7) & 255) + "\n");
    }
    palette.close();
    // Title has no transparent index. glyphsheet makes index 7 fully transparent, and pack picks
    // this up from the PNG without a --transparent option, as the listing's 1 and 7 show.
    SaveIndexed(Path("Title.png"), 37, 21, 200, -1);
    SaveIndexed(Path("glyphsheet.png"), 9, 300, 4, 7);
    // Packed with the line coding; any text on stderr fails the setup even when the exit code is
    // 0.
    const Result packed = Run({"pack", "--coding", "lines", Path("game.rv8"), Path("palette.txt"),
                               Path("Title.png"), Path("glyphsheet.png")});
    QCOMPARE(packed.Err, QByteArray());
    QCOMPARE(packed.ExitCode, 0);
}

void RV8ToolTest::ListsRecordsInFileOrder() {
    const Result listed = Run({"list", Path("game.rv8")});
    QCOMPARE(listed.ExitCode, 0);
    // Names are cut to 8 characters, so glyphsheet becomes glyphshe. The last two columns are the
    // transparency flag and index.
    QCOMPARE(listed.Out, QByteArray("Title\t37\t21\t1\t1\t0\t0\n"
                                    "glyphshe\t9\t300\t1\t1\t1\t7\n"));
}

void RV8ToolTest::ExtractsRawBytesAndIndexedPng() {
    // Looked up as the game does: any letter case, first 8 characters.
    QCOMPARE(Run({"extract", Path("game.rv8"), "TITLE", Path("title.raw"), "--raw"}).ExitCode, 0);
    QFile raw(Path("title.raw"));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), IndicesOf(Path("Title.png")));

    // GLYPHSHEXX shares its first 8 letters with the stored glyphshe, so it matches. Without --raw
    // the output is an indexed PNG.
    QCOMPARE(Run({"extract", Path("game.rv8"), "GLYPHSHEXX", Path("out.png")}).ExitCode, 0);
    const QImage extracted(Path("out.png"));
    QCOMPARE(extracted.format(), QImage::Format_Indexed8);
    QCOMPARE(IndicesOf(Path("out.png")), IndicesOf(Path("glyphsheet.png")));
    // Index 200 maps to (200, 55, 1400 & 255 = 120), so the palette from palette.txt reaches the
    // PNG's colour table, and index 7 keeps its zero alpha.
    QCOMPARE(extracted.colorTable().value(200), qRgb(200, 55, (200 * 7) & 255));
    QCOMPARE(qAlpha(extracted.colorTable().value(7)), 0);
}

void RV8ToolTest::VerifiesAGoodLibrary() {
    const Result verified = Run({"verify", Path("game.rv8")});
    QCOMPARE(verified.ExitCode, 0);
    QCOMPARE(verified.Out.count('\n'), 1);
    QVERIFY(verified.Out.contains("2 images"));
    QVERIFY(verified.Err.isEmpty());
}

void RV8ToolTest::VerifyReportsTheEngineMessage_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("message");
    // Offsets in the packed file: the header, then Title's record at 1030 (18 header bytes,
    // one end table entry, 3 segment header bytes, then the first line's code).
    QTest::newRow("file header") << 4 << 3 << QByteArray("ValidateRV8FileHeader: header invalid");
    QTest::newRow("record format") << 1030 + 16 << 4 << QByteArray("Invalid RV8 image header");
    // 1030 + 18 + 4 + 3 = 1055 is the first code byte of Title's only segment.
    QTest::newRow("first line code")
        << 1030 + 18 + 4 + 3 << 7 << QByteArray("Decode: invalid line code");
}

void RV8ToolTest::VerifyReportsTheEngineMessage() {
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(QByteArray, message);
    QFile good(Path("game.rv8"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    // Only the copy is changed and written to bad.rv8; game.rv8, which the other tests read, stays
    // intact.
    bytes[offset] = static_cast<char>(value);
    QFile bad(Path("bad.rv8"));
    QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write(bytes);
    bad.close();

    const Result verified = Run({"verify", Path("bad.rv8")});
    QCOMPARE(verified.ExitCode, 1);
    // The message must be the whole of stderr on one line, with nothing on stdout.
    QCOMPARE(verified.Err, message + "\n");
    QVERIFY(verified.Out.isEmpty());
}

void RV8ToolTest::PacksUncodedAndWithAPalettePicture() {
    // The palette may also be given as a picture whose colour table it is.
    QCOMPARE(Run({"pack", "--coding", "uncoded", "--transparent", "9", Path("plain.rv8"),
                  Path("Title.png"), Path("Title.png")})
                 .ExitCode,
             0);
    // Uncoded storage shows as 2 in the fifth column, where game.rv8's line coding showed 1.
    // --transparent 9 sets the flag and index even though Title.png has no transparent colour.
    const Result listed = Run({"list", Path("plain.rv8")});
    QCOMPARE(listed.Out, QByteArray("Title\t37\t21\t1\t2\t1\t9\n"));
    // Lowercase title finds the record as well.
    QCOMPARE(Run({"extract", Path("plain.rv8"), "title", Path("plain.raw"), "--raw"}).ExitCode, 0);
    QFile raw(Path("plain.raw"));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), IndicesOf(Path("Title.png")));
}

// None of the files named here need exist. Each row must end with exit code 2 and exactly one
// stderr line that starts with the usage text, and the last row checks that 256 is out of range
// for an index.
void RV8ToolTest::WrongArgumentsGiveUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"show", "x.rv8"};
    QTest::newRow("list without file") << QStringList{"list"};
    QTest::newRow("extract missing out") << QStringList{"extract", "x.rv8", "title"};
    QTest::newRow("extract unknown option") << QStringList{"extract", "x.rv8", "t", "o", "--png"};
    QTest::newRow("pack without images") << QStringList{"pack", "x.rv8", "palette.txt"};
    QTest::newRow("pack unknown coding")
        << QStringList{"pack", "--coding", "zip", "x.rv8", "p.txt", "a.png"};
    QTest::newRow("pack bad index")
        << QStringList{"pack", "--transparent", "256", "x.rv8", "p.txt", "a.png"};
}

void RV8ToolTest::WrongArgumentsGiveUsage() {
    QFETCH(QStringList, args);
    const Result result = Run(args);
    QCOMPARE(result.ExitCode, 2);
    QVERIFY(result.Err.startsWith("usage: rv8tool "));
    QCOMPARE(result.Err.count('\n'), 1);
}

QTEST_GUILESS_MAIN(RV8ToolTest)
#include "RV8ToolTest.moc"
