/*
 * Encodes generated 8-bit pictures with RV8Writer under each coding, then decodes them through
 * TRV8Library to check that every pixel survives. MakePixels builds repeatable pictures of several
 * kinds, and DecodeThroughEngine reads one image back row by row. SegmentHeaders parses a written
 * record's segment table, so the tests can check escape bytes, flags and data sizes directly.
 * Further tests pin exact data sizes for small cases, the fallback when a coding would overflow a
 * segment, names, palette and transparency in a whole file, and the images the writer must refuse.
 */
#include "KelException.h"
#include "RV8Lib.h"
#include "RV8Writer.h"

#include <QTest>

#include <cstring>
#include <random>

// Lets QTest columns and QFETCH carry RV8Coding values.
Q_DECLARE_METATYPE(RV8Coding)

namespace {

// Each kind favours different coder choices: fresh values, horizontal runs, copies of the line
// below, mixes of these, XOR-ed copies, every byte value, and a single colour.
enum class Content { Noise, Runs, RepeatedLines, Patches, XorStripes, AllValues, Flat };

// Pictures that push the encoder down each of its paths.
std::vector<std::uint8_t> MakePixels(Content content, std::uint16_t width, std::uint16_t height,
                                     std::uint32_t seed) {
    // The generator is seeded, so each data row draws the same picture on every run; draw(n) gives
    // a value in 0..n-1.
    std::mt19937 random(seed);
    auto draw = [&](int below) {
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
    auto at = [&](std::size_t x, std::size_t y) -> std::uint8_t& { return pixels[y * width + x]; };
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // The row below is the line before for the coder (lines are stored bottom-up), so
            // rows are built from the bottom: y from the top mirrors it.
            const std::size_t row = height - 1 - y;
            // For y = 0, the bottom row, below is null, so RepeatedLines, Patches and XorStripes
            // draw fresh values there.
            const std::uint8_t* below = y > 0 ? &at(x, row + 1) : nullptr;
            std::uint8_t& p = at(x, row);
            switch (content) {
            case Content::Noise:
                p = static_cast<std::uint8_t>(draw(256));
                break;
            case Content::Runs:
                // A run continues with chance 299/300; a new run starts at one of 0, 60, 120 or
                // 180.
                p = (x > 0 && draw(300) != 0) ? at(x - 1, row)
                                              : static_cast<std::uint8_t>(draw(4) * 60);
                break;
            case Content::RepeatedLines:
                // Every seventh row, and the bottom one, is fresh noise; all other rows copy the
                // row beneath exactly.
                p = (below && y % 7 != 0) ? *below : static_cast<std::uint8_t>(draw(256));
                break;
            case Content::Patches:
                // Copies from below 19 times in 20. Otherwise it copies from the left 2 times in
                // 3, and otherwise it draws a fresh value.
                if (below && draw(20) != 0) {
                    p = *below;
                } else if (x > 0 && draw(3) != 0) {
                    p = at(x - 1, row);
                } else {
                    p = static_cast<std::uint8_t>(draw(256));
                }
                break;
            case Content::XorStripes:
                // Each row is the one beneath with 0x55 or 0x01 flipped, so it is close to a copy
                // but never equal to one.
                p = below ? static_cast<std::uint8_t>(*below ^ (y % 3 == 0 ? 0x55 : 0x01))
                          : static_cast<std::uint8_t>(draw(256));
                break;
            case Content::AllValues:
                // Every byte value, singles, pairs and long runs of each: the escape values the
                // coder picks are always among the pixels.
                p = static_cast<std::uint8_t>((x / (1 + (y % 5) * 3) + y * 7) & 0xFF);
                break;
            case Content::Flat:
                p = 0xF0;
                break;
            }
        }
    }
    return pixels;
}

// Every pixel of the named image, read through a drawing surface of a library loaded from bytes.
std::vector<std::uint8_t> DecodeThroughEngine(std::vector<std::uint8_t> file,
                                              const std::string& name) {
    // Reads the image as drawing code would: acquire the node, get its surface, walk the rows,
    // then release in reverse order.
    TRV8Library library;
    library.LoadLibraryBytes(std::move(file), "roundtrip.rv8");
    TImageNode* node = library.AcquireImage(name);
    TRV8ImageData* surface = library.AcquireImageData(node);
    if (surface == nullptr) {
        throw RV8Exception("no surface");
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(surface->Width) * surface->Height);
    std::int32_t y = 0;
    std::uint8_t* row = surface->StartLine(0, 0);
    std::memcpy(pixels.data(), row, surface->Width);
    // The loop changes y only through NextStartLine, so the copy goes to the row y names after
    // that call; UnlockSegment then receives the final y.
    while (y + 1 < surface->Height) {
        row = surface->NextStartLine(row, 0, y);
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * surface->Width, row,
                    surface->Width);
    }
    surface->UnlockSegment(0, y);
    library.ReleaseImageData(node);
    library.ReleaseImage(node);
    return pixels;
}

// Little-endian. The top byte is widened first because b[at + 3] << 24 done in int would pass
// INT_MAX for bytes of 128 or more.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Holds the three bytes that open each segment, plus the size of the data after them.
struct SegmentHeader {
    std::uint8_t EscapeA, EscapeB, Flags;
    std::size_t DataBytes;
};

// Byte 12 holds the segment count, and from byte 18 there is a 4-byte end offset per segment.
// Segment i runs from the previous end (the first from 18 + 4 * count) to its own end. With one
// segment, start is 22 and DataBytes is end - 22 - 3.
std::vector<SegmentHeader> SegmentHeaders(const std::vector<std::uint8_t>& record) {
    const std::size_t count = record[12];
    std::vector<SegmentHeader> result;
    std::size_t start = 18 + 4 * count;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = U32(record, 18 + 4 * i);
        result.push_back({record[start], record[start + 1], record[start + 2], end - start - 3});
        start = end;
    }
    return result;
}

// Shared by the data tables, so each row tag names its coding.
const std::vector<std::pair<const char*, RV8Coding>> AllCodings{
    {"best", RV8Coding::Best},           {"uncoded", RV8Coding::Uncoded},
    {"raw", RV8Coding::RawLines},        {"lines", RV8Coding::LineCodes},
    {"escapes", RV8Coding::EscapesOnly}, {"continuous", RV8Coding::Continuous}};

// The name Probe is read back as probe in RoundTrip, which depends on case-insensitive lookup;
// transparency keeps the RV8WriterImage defaults.
RV8WriterImage MakeImage(std::uint16_t w, std::uint16_t h, std::vector<std::uint8_t> pixels,
                         RV8Coding coding) {
    RV8WriterImage image;
    image.Name = "Probe";
    image.Width = w;
    image.Height = h;
    image.Pixels = std::move(pixels);
    image.Coding = coding;
    return image;
}

} // namespace

class RV8WriterRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void RoundTrip_data();
    void RoundTrip();
    void CompactCodes_data();
    void CompactCodes();
    void OversizedLineCodesFallBackToRawLines();
    void WholeFileKeepsImagesPaletteAndTransparency();
    void RefusesImagesTheFormatCannotHold_data();
    void RefusesImagesTheFormatCannotHold();
};

void RV8WriterRoundTripTest::RoundTrip_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("content");
    QTest::addColumn<RV8Coding>("coding");
    // 11 sizes by 7 contents by 6 codings give 462 rows. They range from a single pixel to tall
    // pictures like 4x40000, which OversizedLineCodesFallBackToRawLines shows spans three
    // segments.
    const std::vector<std::pair<int, int>> sizes{{1, 1},     {1, 9},     {3, 2},     {7, 5},
                                                 {33, 17},   {255, 40},  {640, 480}, {1, 20000},
                                                 {301, 300}, {1021, 97}, {4, 40000}};
    const std::vector<std::pair<const char*, Content>> contents{
        {"noise", Content::Noise},
        {"runs", Content::Runs},
        {"repeated", Content::RepeatedLines},
        {"patches", Content::Patches},
        {"xor", Content::XorStripes},
        {"allvalues", Content::AllValues},
        {"flat", Content::Flat}};
    for (const auto& [w, h] : sizes) {
        for (const auto& [contentName, content] : contents) {
            for (const auto& [codingName, coding] : AllCodings) {
                const QByteArray tag = QByteArray::number(w) + "x" + QByteArray::number(h) + " " +
                                       contentName + " " + codingName;
                QTest::newRow(tag.constData()) << w << h << static_cast<int>(content) << coding;
            }
        }
    }
}

void RV8WriterRoundTripTest::RoundTrip() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, content);
    QFETCH(RV8Coding, coding);
    const auto w = static_cast<std::uint16_t>(width);
    const auto h = static_cast<std::uint16_t>(height);
    const std::vector<std::uint8_t> pixels =
        MakePixels(static_cast<Content>(content), w, h, static_cast<std::uint32_t>(w * 7919 + h));
    const RV8WriterImage image = MakeImage(w, h, pixels, coding);

    const std::vector<std::uint8_t> record = RV8Writer::WriteRecord(image);
    // Byte 13 of the record is 2 for Uncoded and 1 for every other coding.
    QCOMPARE(record[13], coding == RV8Coding::Uncoded ? 2 : 1);
    for (const SegmentHeader& segment : SegmentHeaders(record)) {
        // Every segment needs two distinct escape values, data that fits a 16-bit size, and flag
        // bit 8 exactly when the image is coded.
        QVERIFY(segment.EscapeA != segment.EscapeB);
        QVERIFY(segment.DataBytes <= 65535);
        QCOMPARE(segment.Flags & 8, coding == RV8Coding::Uncoded ? 0 : 8);
    }

    // Engine errors caught as KelException become a test failure with their message instead of
    // ending the run.
    try {
        const std::vector<std::uint8_t> decoded =
            DecodeThroughEngine(RV8Writer::Write(RV8Palette{}, {image}), "probe");
        QVERIFY(decoded == pixels);
    } catch (const KelException& e) {
        QFAIL(e.what());
    }
}

void RV8WriterRoundTripTest::CompactCodes_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("content");
    QTest::addColumn<RV8Coding>("coding");
    QTest::addColumn<int>("dataBytes");
    // One colour: a fill line (code 6 and the value), then a one-byte copy per line.
    QTest::newRow("flat lines") << 10 << 12 << int(Content::Flat) << RV8Coding::LineCodes << 2 + 11;
    // Escapes only, no references: a fill code and its value on every line.
    QTest::newRow("flat escapes") << 10 << 12 << int(Content::Flat) << RV8Coding::EscapesOnly
                                  << 12 * 2;
    // One stream: 120 pixels of one value are one run item.
    QTest::newRow("flat continuous")
        << 10 << 12 << int(Content::Flat) << RV8Coding::Continuous << 3;
    // A wide line of noise is best stored as it is.
    QTest::newRow("noise raw") << 33 << 4 << int(Content::Noise) << RV8Coding::RawLines << 33 * 4;
}

void RV8WriterRoundTripTest::CompactCodes() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, content);
    QFETCH(RV8Coding, coding);
    QFETCH(int, dataBytes);
    const auto w = static_cast<std::uint16_t>(width);
    const auto h = static_cast<std::uint16_t>(height);
    const RV8WriterImage image =
        MakeImage(w, h, MakePixels(static_cast<Content>(content), w, h, 1), coding);
    // Seed 1 makes each row repeatable. The expected sizes assume a single segment, which the next
    // check enforces.
    const std::vector<SegmentHeader> segments = SegmentHeaders(RV8Writer::WriteRecord(image));
    QCOMPARE(segments.size(), std::size_t{1});
    QCOMPARE(segments[0].DataBytes, static_cast<std::size_t>(dataBytes));
    // Best never does worse than any single coding.
    const std::vector<SegmentHeader> best =
        SegmentHeaders(RV8Writer::WriteRecord(MakeImage(w, h, image.Pixels, RV8Coding::Best)));
    QVERIFY(best[0].DataBytes <= segments[0].DataBytes);
}

void RV8WriterRoundTripTest::OversizedLineCodesFallBackToRawLines() {
    // 4 pixels wide: 3 segments of 13334 lines; coded as literal lines they would need 5 bytes
    // each, more than a segment's 65535 data bytes.
    const std::uint16_t w = 4, h = 40000;
    const RV8WriterImage image =
        MakeImage(w, h, MakePixels(Content::Noise, w, h, 5), RV8Coding::LineCodes);
    const std::vector<SegmentHeader> segments = SegmentHeaders(RV8Writer::WriteRecord(image));
    // Literal lines would take 13334 * 5 = 66670 bytes per segment, over 65535, so each line is
    // stored raw: flags 8 | 1 and 13334 * 4 = 53336 data bytes. Three segments of 13334 cover
    // 40000 lines, with the last one two short.
    QCOMPARE(segments.size(), std::size_t{3});
    QCOMPARE(segments[0].Flags, std::uint8_t{8 | 1});
    QCOMPARE(segments[0].DataBytes, std::size_t{13334 * 4});
}

void RV8WriterRoundTripTest::WholeFileKeepsImagesPaletteAndTransparency() {
    // Palette entry i is (i, 255 - i, i / 2), so entry 200 reads back as 200, 55, 100.
    RV8Palette palette{};
    for (int i = 0; i < 256; ++i) {
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                      static_cast<std::uint8_t>(i / 2)};
    }
    RV8WriterImage first = MakeImage(5, 3, MakePixels(Content::Noise, 5, 3, 9), RV8Coding::Best);
    // Names keep only their first 8 characters and are looked up regardless of case: longerth,
    // LongerThanEight and TWO all find their images.
    first.Name = "LongerThanEight";
    first.Transparent = true;
    first.TransparentIndex = 17;
    RV8WriterImage second = MakeImage(2, 2, {1, 2, 3, 4}, RV8Coding::Uncoded);
    second.Name = "two";
    const std::vector<std::uint8_t> file = RV8Writer::Write(palette, {first, second});

    TRV8Library library;
    library.LoadLibraryBytes(file);
    QVERIFY(library.ImageExists("longerth"));
    QVERIFY(library.ImageExists("TWO"));
    QCOMPARE(library.FilePalette()->at(200).Red, std::uint8_t{200});
    QCOMPARE(library.FilePalette()->at(200).Green, std::uint8_t{55});
    QCOMPARE(library.FilePalette()->at(200).Blue, std::uint8_t{100});
    TImageNode* node = library.AcquireImage("LongerThanEight");
    // Transparency set on the writer image comes back unchanged in the engine's image.
    QCOMPARE(node->Image->Transparent, std::uint8_t{1});
    QCOMPARE(node->Image->TransparentIndex, std::uint8_t{17});
    library.ReleaseImage(node);
    // Both images decode from the same file: the uncoded 2x2 and the best-coded noise.
    QVERIFY(DecodeThroughEngine(file, "two") == second.Pixels);
    QVERIFY(DecodeThroughEngine(file, "longerth") == first.Pixels);
}

void RV8WriterRoundTripTest::RefusesImagesTheFormatCannotHold_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixels");
    // Each row breaks one limit: zero width, a pixel buffer one short of 4 * 4, a single
    // 65535-pixel line, and a 65000 by 300 picture.
    QTest::newRow("empty") << 0 << 5 << 0;
    QTest::newRow("pixel count") << 4 << 4 << 15;
    QTest::newRow("line wider than a segment") << 65535 << 1 << 65535;
    QTest::newRow("more than 255 segments") << 65000 << 300 << 65000 * 300;
}

void RV8WriterRoundTripTest::RefusesImagesTheFormatCannotHold() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pixels);
    const RV8WriterImage image =
        MakeImage(static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height),
                  std::vector<std::uint8_t>(static_cast<std::size_t>(pixels)), RV8Coding::Best);
    // Write must throw RV8Exception for every row; returning any file instead fails the test.
    QVERIFY_THROWS_EXCEPTION(RV8Exception, RV8Writer::Write(RV8Palette{}, {image}));
}

QTEST_APPLESS_MAIN(RV8WriterRoundTripTest)
#include "RV8WriterRoundTripTest.moc"
