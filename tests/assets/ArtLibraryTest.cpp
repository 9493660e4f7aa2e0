// The image library the build ships: every image the game asks for, with sizes its layout can
// use, all decoding, glyph sheets cut as the game cuts them, and the same bytes on every build;
// and its copies with the captions painted in each language.
#include "RV8Lib.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

// The directory of the built program and its libraries, taken from the VEXLET_PROGRAM_DIR
// environment variable in local 8-bit encoding.
QString ProgramDir() {
    return QString::fromLocal8Bit(qgetenv("VEXLET_PROGRAM_DIR"));
}
QString LibraryPath() {
    return ProgramDir() + QStringLiteral("/vexlet.rv8");
}
// The twin painted for screens of scale factor scale.
QString TwinPath(int scale) {
    return ProgramDir() + QStringLiteral("/vexlet@%1x.rv8").arg(scale);
}
// The library of a language ("" for English) at a scale.
QString LanguagePath(const QString& language, int scale) {
    const QString dot = language.isEmpty() ? QString() : QLatin1Char('.') + language;
    const QString at = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return ProgramDir() + QStringLiteral("/vexlet") + dot + at + QStringLiteral(".rv8");
}

// The glyph widths of metric table 7, six rows of 32.
constexpr std::array<int, 192> Widths = {
    4,  3,  5,  10, 8,  20, 14, 3,  6,  5,  9,  12, 4,  6,  4,  9,  11, 11, 11, 11, 11, 11, 11, 11,
    11, 11, 5,  5,  14, 13, 13, 7,  17, 13, 9,  12, 14, 9,  9,  15, 14, 3,  7,  12, 8,  18, 14, 16,
    10, 16, 12, 8,  12, 14, 12, 21, 12, 11, 10, 5,  8,  5,  14, 11, 5,  9,  10, 8,  11, 9,  6,  10,
    10, 3,  4,  10, 3,  16, 10, 12, 10, 10, 7,  6,  5,  9,  10, 16, 9,  10, 9,  7,  9,  7,  15, 8,
    5,  3,  9,  11, 11, 13, 4,  8,  8,  15, 7,  6,  14, 6,  15, 7,  6,  12, 6,  6,  4,  12, 11, 4,
    6,  4,  7,  7,  17, 15, 17, 6,  13, 13, 13, 13, 13, 13, 13, 13, 9,  9,  9,  9,  5,  4,  5,  5,
    14, 14, 16, 16, 16, 16, 16, 11, 16, 13, 13, 13, 13, 11, 9,  9,  8,  8,  8,  8,  8,  8,  15, 7,
    8,  8,  8,  8,  4,  5,  4,  5,  11, 10, 11, 11, 11, 11, 11, 13, 11, 9,  9,  9,  9,  9,  10, 9,
};
// Table 7's values: six rows 25 apart give the 150-pixel sheet height the layout test expects.
constexpr int LineHeight = 25, RowPitch = 25;

struct Box {
    int Left, Top, Width; // Left is the glyph's X - 1
};

// Glyph boxes as the game computes them: first X is 1, each next X is X + width + 2.
std::array<Box, 192> GlyphBoxes() {
    std::array<Box, 192> boxes{};
    for (int row = 0; row < 6; ++row) {
        int x = 1;
        for (int i = row * 32; i < row * 32 + 32; ++i) {
            // The box adds both margin columns to the glyph width: glyph 0 gets Left 0, Width 6,
            // and glyph 1 gets Left 6, Width 5.
            boxes[i] = {x - 1, row * RowPitch, Widths[i] + 2};
            x += Widths[i] + 2;
        }
    }
    return boxes;
}

// One decoded image: palette indices in row-major order, plus its transparency flag and
// transparent index.
struct Picture {
    int Width = 0, Height = 0;
    bool Transparent = false;
    int TransparentIndex = 0;
    std::vector<std::uint8_t> Pixels;
    // In an opaque picture every pixel is ink. In a transparent one, every pixel whose index
    // differs from the transparent index is ink.
    bool Ink(int x, int y) const {
        return !Transparent || Pixels[std::size_t(y) * Width + x] != TransparentIndex;
    }
};

// Copies a library image pixel by pixel and releases the data and node it acquired. When no
// surface comes back the picture stays 0 by 0 with no pixels, which the decode test treats as a
// failure.
Picture Load(TRV8Library& library, const std::string& name) {
    TImageNode* node = library.AcquireImage(name);
    TRV8ImageData* surface = library.AcquireImageData(node);
    Picture picture;
    if (surface) {
        picture.Width = surface->Width;
        picture.Height = surface->Height;
        picture.Transparent = surface->Transparent != 0;
        picture.TransparentIndex = surface->TransparentIndex;
        for (int y = 0; y < picture.Height; ++y)
            for (int x = 0; x < picture.Width; ++x)
                picture.Pixels.push_back(surface->GetPixel({x, y}));
        library.ReleaseImageData(node);
    }
    library.ReleaseImage(node);
    return picture;
}

// Record headers in file order: name, storage state and the flags of every segment.
struct Record {
    std::string Name;
    int State = 0;
    std::vector<int> SegmentFlags;
};

// Walks the chain of record headers: the name is at +0, the segment count at +12, the storage
// state at +13, and one little-endian offset per segment at +18, each relative to the record. A
// segment's flags byte is 2 bytes into it. The first segment follows the offset table, and each
// later one starts at the previous entry. The last entry leads to the next record; a zero count, a
// zero last offset or too few bytes for a header ends the walk.
std::vector<Record> Records(const QByteArray& bytes) {
    // Assembles an unsigned 32-bit value from four bytes, least significant first.
    auto u32 = [&](qsizetype at) {
        return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 |
               quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
    };
    std::vector<Record> records;
    qsizetype at = 1030;
    while (at + 18 <= bytes.size()) {
        const int n = quint8(bytes[at + 12]);
        const char* name = bytes.constData() + at; // up to 8 bytes, ended by NUL when shorter
        Record record{std::string(name, std::find(name, name + 8, '\0')),
                      quint8(bytes[at + 13]),
                      {}};
        // Segment 0 lies just after the header's 18 bytes and n four-byte offsets. Before reading
        // segment i + 1, the loop replaces start with entry i.
        qsizetype start = 18 + 4 * n;
        for (int i = 0; i < n; ++i) {
            record.SegmentFlags.push_back(quint8(bytes[at + start + 2]));
            start = u32(at + 18 + 4 * i);
        }
        records.push_back(record);
        if (n == 0 || start == 0)
            break;
        at += start;
    }
    return records;
}

// Runs assetforge under Qt's offscreen platform with output as its first argument and returns the
// file it wrote. Any of these gives an empty array: not finishing within 120 seconds, a non-zero
// exit code, or an output that cannot be read.
QByteArray RunForge(const QString& output, const QStringList& options = {}) {
    QProcess forge;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    forge.setProcessEnvironment(env);
    forge.start(ProgramDir() + QStringLiteral("/assetforge"), QStringList{output} + options);
    if (!forge.waitForFinished(120000) || forge.exitCode() != 0)
        return {};
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ArtLibraryTest : public QObject {
    Q_OBJECT

private slots:
    // Every test function starts from a freshly loaded main library. A missing build fails with
    // the path in the message before loading is tried.
    void init() {
        QVERIFY2(QFile::exists(LibraryPath()), qPrintable(LibraryPath() + " was not built"));
        library_.LoadLibraryFile(LibraryPath().toStdString(), true);
    }
    // Closing after every test lets the next init load the same object again.
    void cleanup() { library_.CloseLibrary(); }

    // Each row gives inclusive width and height bounds and the transparency flag an image must
    // have.
    void imageFitsTheLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("minHeight");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<bool>("transparent");
        // Between the plaques, inside the 66-pixel band above the board.
        QTest::newRow("title") << "title" << 100 << 260 << 30 << 60 << false;
        // The initials field runs from x 68, 76 wide, from y 3, 25 high.
        QTest::newRow("plaque1") << "plaque1" << 150 << 200 << 31 << 60 << false;
        QTest::newRow("plaque2") << "plaque2" << 150 << 200 << 31 << 60 << false;
        QTest::newRow("tile") << "tile" << 8 << 256 << 8 << 256 << false;
        // Kind 0 draws digits from x 9 to 66; 23-pixel digits stand 8 below the top.
        QTest::newRow("clock") << "clock" << 76 << 120 << 31 << 60 << false;
        // The two LED strips must be exactly 164 by 23.
        QTest::newRow("LEDdgts") << "LEDdgts" << 164 << 164 << 23 << 23 << false;
        QTest::newRow("LEDblue") << "LEDblue" << 164 << 164 << 23 << 23 << false;
        // The gaps the layout leaves before each clock.
        QTest::newRow("hints_tx") << "hints_tx" << 1 << 113 << 1 << 60 << true;
        QTest::newRow("time_tx") << "time_tx" << 1 << 113 << 1 << 60 << true;
        QTest::newRow("score_tx") << "score_tx" << 1 << 66 << 1 << 60 << true;
        QTest::newRow("best_tx") << "best_tx" << 1 << 226 << 1 << 60 << true;
        // Six rows of glyphs 25 apart; as wide as the widest row of the cut.
        QTest::newRow("07ma16be") << "07ma16be" << 439 << 439 << 150 << 150 << true;
        QTest::newRow("07ma16bh") << "07ma16bh" << 439 << 439 << 150 << 150 << true;
        // All six buttons share one range; imagesThatBelongTogetherMatch then requires them to be
        // equal.
        for (const char* button :
             {"strt_btn", "next_btn", "exit_btn", "hint_btn", "opts_btn", "help_btn"})
            QTest::newRow(button) << button << 40 << 175 << 30 << 240 << false;
    }
    // The image must exist, lie within its row's bounds on both axes and match the expected
    // transparency.
    void imageFitsTheLayout() {
        QFETCH(QString, name);
        QFETCH(int, minWidth);
        QFETCH(int, maxWidth);
        QFETCH(int, minHeight);
        QFETCH(int, maxHeight);
        QFETCH(bool, transparent);
        QVERIFY(library_.ImageExists(name.toStdString()));
        const Picture picture = Load(library_, name.toStdString());
        QVERIFY(picture.Width >= minWidth && picture.Width <= maxWidth);
        QVERIFY(picture.Height >= minHeight && picture.Height <= maxHeight);
        QCOMPARE(picture.Transparent, transparent);
    }

    void imagesThatBelongTogetherMatch() {
        const Picture plaque1 = Load(library_, "plaque1"), plaque2 = Load(library_, "plaque2");
        QCOMPARE(plaque2.Width, plaque1.Width);
        const Picture clock = Load(library_, "clock");
        // A label's top stands 15 below its clock's top and must not hang below the clock.
        for (const char* label : {"hints_tx", "time_tx", "score_tx", "best_tx"})
            QVERIFY2(15 + Load(library_, label).Height <= clock.Height, label);
        // Three frames of one size, all six buttons alike.
        const Picture start = Load(library_, "strt_btn");
        // The height must split into three equal frames: 90 gives three frames of 30, while 91
        // fails.
        QCOMPARE(start.Height % 3, 0);
        for (const char* button : {"next_btn", "exit_btn", "hint_btn", "opts_btn", "help_btn"}) {
            const Picture other = Load(library_, button);
            QCOMPARE(other.Width, start.Width);
            QCOMPARE(other.Height, start.Height);
        }
    }

    // Kinds 1 and 2 stretch the face by repeating its middle, so those columns must agree.
    void clockFaceStretchesWithoutSeams() {
        const Picture clock = Load(library_, "clock");
        // In each row, every column from 10 up to width − 10 must equal column 9. Only the first 9
        // and last 9 columns may carry detail.
        for (int y = 0; y < clock.Height; ++y)
            for (int x = 10; x < clock.Width - 9; ++x)
                QCOMPARE(clock.Pixels[std::size_t(y) * clock.Width + x],
                         clock.Pixels[std::size_t(y) * clock.Width + 9]);
    }

    void everyImageDecodesInTheArtColours() {
        QFile file(LibraryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::vector<Record> records = Records(file.readAll());
        // The shipped library holds exactly 19 records, so a lost or extra image fails here.
        QCOMPARE(records.size(), std::size_t(19));
        const RV8FilePalette& palette = *library_.FilePalette();
        // Palette entry 0 must be black and entry 255 white.
        QCOMPARE(palette[0].Red + palette[0].Green + palette[0].Blue, 0);
        QCOMPARE(palette[255].Red + palette[255].Green + palette[255].Blue, 3 * 255);
        for (const Record& record : records) {
            const Picture picture = Load(library_, record.Name);
            QVERIFY2(!picture.Pixels.empty(), record.Name.c_str());
            for (int y = 0; y < picture.Height; ++y)
                for (int x = 0; x < picture.Width; ++x) {
                    const int index = picture.Pixels[std::size_t(y) * picture.Width + x];
                    // Visible pixels may use only indices 10 to 245. Pixels showing the
                    // transparent index of a transparent picture are exempt.
                    QVERIFY2((index >= 10 && index <= 245) || !picture.Ink(x, y),
                             record.Name.c_str());
                }
        }
    }

    // The shipped file makes the decoder take every road: uncoded storage, raw lines, the
    // continuous stream and line-coded segments.
    void libraryUsesEveryStorageForm() {
        QFile file(LibraryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Storage state 2 counts as uncoded. In state-1 records, flag bit 0 marks raw lines, bit 1
        // the continuous stream, and neither bit a line-coded segment; each form must occur at
        // least once.
        bool uncoded = false, rawLines = false, continuous = false, lineCoded = false;
        for (const Record& record : Records(file.readAll())) {
            uncoded |= record.State == 2;
            for (int flags : record.SegmentFlags)
                if (record.State == 1) {
                    rawLines |= (flags & 1) != 0;
                    continuous |= (flags & 2) != 0;
                    lineCoded |= (flags & 3) == 0;
                }
        }
        QVERIFY(uncoded);
        QVERIFY(rawLines);
        QVERIFY(continuous);
        QVERIFY(lineCoded);
    }

    void glyphsStayInTheirBoxes_data() {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("07ma16be") << "07ma16be";
        QTest::newRow("07ma16bh") << "07ma16bh";
    }
    void glyphsStayInTheirBoxes() {
        QFETCH(QString, sheet);
        const Picture picture = Load(library_, sheet.toStdString());
        const auto boxes = GlyphBoxes();
        // Marks every pixel some box covers, so the final pass can find ink that lies in no box at
        // all.
        std::vector<bool> inBox(picture.Pixels.size(), false);
        for (int i = 0; i < 192; ++i) {
            const Box& box = boxes[i];
            int ink = 0;
            // Each box spans the full line height from its row's top.
            for (int y = box.Top; y < box.Top + LineHeight; ++y) {
                for (int x = box.Left; x < box.Left + box.Width; ++x) {
                    inBox[std::size_t(y) * picture.Width + x] = true;
                    ink += picture.Ink(x, y);
                }
                // The margin columns stay clear, so no stroke runs into a neighbour's box.
                QVERIFY2(!picture.Ink(box.Left, y) && !picture.Ink(box.Left + box.Width - 1, y),
                         qPrintable(QStringLiteral("glyph %1 touches its margin").arg(i)));
            }
            // The space is empty; every other glyph has ink.
            QVERIFY2((i == 0) == (ink == 0), qPrintable(QStringLiteral("glyph %1").arg(i)));
        }
        for (int y = 0; y < picture.Height; ++y)
            for (int x = 0; x < picture.Width; ++x)
                QVERIFY2(
                    inBox[std::size_t(y) * picture.Width + x] || !picture.Ink(x, y),
                    qPrintable(QStringLiteral("ink outside every box at %1,%2").arg(x).arg(y)));
    }

    // Two runs into separate temporary directories must give identical non-empty bytes, equal to
    // the library the build placed in the program directory.
    void forgeWritesTheSameBytesEveryTime() {
        QTemporaryDir first, second;
        QVERIFY(first.isValid() && second.isValid());
        const QByteArray a = RunForge(first.filePath(QStringLiteral("vexlet.rv8")));
        const QByteArray b = RunForge(second.filePath(QStringLiteral("vexlet.rv8")));
        QVERIFY(!a.isEmpty());
        QVERIFY(a == b);
        QFile built(LibraryPath());
        QVERIFY(built.open(QIODevice::ReadOnly));
        QVERIFY(built.readAll() == a);
    }

    void twinLibraryHoldsTheSamePicturesLarger_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }
    // Every picture again, exactly scale times as wide and high, in the very palette of the 1x
    // library, and repainted rather than enlarged: strokes, letters and gradients drawn at the
    // new size differ from the 1x pixels blown up into blocks.
    void twinLibraryHoldsTheSamePicturesLarger() {
        QFETCH(int, scale);
        QVERIFY2(QFile::exists(TwinPath(scale)), qPrintable(TwinPath(scale) + " was not built"));
        TRV8Library twin;
        twin.LoadLibraryFile(TwinPath(scale).toStdString(), true);
        const RV8FilePalette& palette = *library_.FilePalette();
        const RV8FilePalette& twinPalette = *twin.FilePalette();
        // The twin must keep all 256 palette entries of the 1x library, so indices mean the same
        // colours at every scale.
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(twinPalette[i].Red, palette[i].Red);
            QCOMPARE(twinPalette[i].Green, palette[i].Green);
            QCOMPARE(twinPalette[i].Blue, palette[i].Blue);
        }
        QFile file(LibraryPath()), twinFile(TwinPath(scale));
        QVERIFY(file.open(QIODevice::ReadOnly) && twinFile.open(QIODevice::ReadOnly));
        const std::vector<Record> records = Records(file.readAll());
        const std::vector<Record> twinRecords = Records(twinFile.readAll());
        QCOMPARE(twinRecords.size(), records.size());
        // Running totals for the whole-library check after the per-picture loop.
        std::size_t differingInAll = 0, pixelsInAll = 0;
        for (std::size_t r = 0; r < records.size(); ++r) {
            const std::string& name = records[r].Name;
            QCOMPARE(twinRecords[r].Name, name);
            const Picture small = Load(library_, name), large = Load(twin, name);
            QCOMPARE(large.Width, scale * small.Width);
            QCOMPARE(large.Height, scale * small.Height);
            QCOMPARE(large.Transparent, small.Transparent);
            std::size_t differing = 0;
            for (int y = 0; y < large.Height; ++y)
                for (int x = 0; x < large.Width; ++x) {
                    const int index = large.Pixels[std::size_t(y) * large.Width + x];
                    QVERIFY2((index >= 10 && index <= 245) || !large.Ink(x, y), name.c_str());
                    differing +=
                        index != small.Pixels[std::size_t(y / scale) * small.Width + x / scale];
                }
            // Quantising alone changes almost nothing; the soft parchment changes least.
            differingInAll += differing;
            pixelsInAll += large.Pixels.size();
            // At least 1 pixel in 25 must differ in each picture; a 200 by 200 twin picture needs
            // 1600 differing pixels.
            QVERIFY2(differing * 25 >= large.Pixels.size(),
                     qPrintable(QStringLiteral("%1 is an enlargement: %2 of %3 pixels differ")
                                    .arg(QString::fromStdString(name))
                                    .arg(differing)
                                    .arg(large.Pixels.size())));
        }
        // Across all pictures together, at least 1 pixel in 5 must differ.
        QVERIFY(differingInAll * 5 >= pixelsInAll);
        // The game stretches the face and cuts the glyph sheets by the same rules at every
        // scale, counted in the twin's pixels.
        const Picture clock = Load(twin, "clock");
        // The stretch rule scaled: at scale 2, columns from 20 up to width − 19 must match column
        // 18.
        for (int y = 0; y < clock.Height; ++y)
            for (int x = 10 * scale; x < clock.Width - 9 * scale; ++x)
                QCOMPARE(clock.Pixels[std::size_t(y) * clock.Width + x],
                         clock.Pixels[std::size_t(y) * clock.Width + 9 * scale]);
        const auto boxes = GlyphBoxes();
        for (const char* sheet : {"07ma16be", "07ma16bh"}) {
            const Picture glyphs = Load(twin, sheet);
            for (int i = 0; i < 192; ++i)
                for (int y = boxes[i].Top * scale; y < (boxes[i].Top + LineHeight) * scale; ++y)
                    for (int m = 0; m < scale; ++m)
                        QVERIFY2(
                            !glyphs.Ink(boxes[i].Left * scale + m, y) &&
                                !glyphs.Ink((boxes[i].Left + boxes[i].Width) * scale - 1 - m, y),
                            qPrintable(QStringLiteral("%1 glyph %2").arg(sheet).arg(i)));
        }
        // Closed explicitly because twin is local to this test and not covered by cleanup.
        twin.CloseLibrary();
    }

    // Only the 2x twin is rebuilt, and it must match the file the build shipped byte for byte.
    void forgeWritesTheSameTwinEveryTime() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray twin = RunForge(folder.filePath(QStringLiteral("vexlet@2x.rv8")),
                                         {QStringLiteral("--scale"), QStringLiteral("2")});
        QVERIFY(!twin.isEmpty());
        QFile built(TwinPath(2));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QVERIFY(built.readAll() == twin);
    }

    void languageLibraryRepaintsOnlyItsCaptions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("scale");
        // The pictures whose words that language shares with English.
        QTest::addColumn<QStringList>("sameWords");
        // An empty list means every captioned picture must change.
        const QStringList none;
        QTest::newRow("de") << QStringLiteral("de") << 1 << none;
        QTest::newRow("fr") << QStringLiteral("fr") << 1
                            << QStringList{QStringLiteral("plaque2"), QStringLiteral("score_tx"),
                                           QStringLiteral("opts_btn")};
        QTest::newRow("es") << QStringLiteral("es") << 1 << none;
        QTest::newRow("de 3x") << QStringLiteral("de") << 3 << none;
    }
    // The same pictures in the same order, sizes, storage and palette as the English library of
    // that scale; those with words are repainted, every other one keeps its very pixels.
    void languageLibraryRepaintsOnlyItsCaptions() {
        QFETCH(QString, language);
        QFETCH(int, scale);
        QFETCH(QStringList, sameWords);
        // Only these twelve pictures carry words. Every other picture must keep its pixels
        // exactly.
        const std::set<std::string> captioned = {
            "plaque1",  "plaque2",  "hints_tx", "time_tx",  "score_tx", "best_tx",
            "strt_btn", "next_btn", "exit_btn", "hint_btn", "opts_btn", "help_btn"};
        const QString englishPath = LanguagePath({}, scale), path = LanguagePath(language, scale);
        QVERIFY2(QFile::exists(path), qPrintable(path + " was not built"));
        TRV8Library english, translated;
        english.LoadLibraryFile(englishPath.toStdString(), true);
        translated.LoadLibraryFile(path.toStdString(), true);
        for (int i = 0; i < 256; ++i) {
            QCOMPARE((*translated.FilePalette())[i].Red, (*english.FilePalette())[i].Red);
            QCOMPARE((*translated.FilePalette())[i].Green, (*english.FilePalette())[i].Green);
            QCOMPARE((*translated.FilePalette())[i].Blue, (*english.FilePalette())[i].Blue);
        }
        QFile englishFile(englishPath), file(path);
        QVERIFY(englishFile.open(QIODevice::ReadOnly) && file.open(QIODevice::ReadOnly));
        const std::vector<Record> englishRecords = Records(englishFile.readAll());
        const std::vector<Record> records = Records(file.readAll());
        QCOMPARE(records.size(), englishRecords.size());
        for (std::size_t r = 0; r < records.size(); ++r) {
            const std::string& name = englishRecords[r].Name;
            QCOMPARE(records[r].Name, name);
            // Storage state must match too, so a translation may not switch a picture between
            // storage forms.
            QCOMPARE(records[r].State, englishRecords[r].State);
            const Picture a = Load(english, name), b = Load(translated, name);
            QCOMPARE(b.Width, a.Width);
            QCOMPARE(b.Height, a.Height);
            QCOMPARE(b.Transparent, a.Transparent);
            // A picture must differ exactly when it is captioned and not listed in sameWords. The
            // French plaque2 is captioned but must keep its English pixels.
            const bool repainted = captioned.count(name) > 0 &&
                                   !sameWords.contains(QString::fromStdString(name));
            QVERIFY2((b.Pixels != a.Pixels) == repainted,
                     qPrintable(QStringLiteral("%1 %2").arg(QString::fromStdString(name))
                                    .arg(repainted ? "kept its English words"
                                                   : "changed without new words")));
        }
        english.CloseLibrary();
        translated.CloseLibrary();
    }

private:
    // Loaded by init and closed by cleanup around every test function.
    TRV8Library library_;
};

// Builds a QCoreApplication instead of a GUI one and runs each private slot as a test.
QTEST_GUILESS_MAIN(ArtLibraryTest)
#include "ArtLibraryTest.moc"
