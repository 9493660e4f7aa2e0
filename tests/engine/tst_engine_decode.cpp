/*
 * Tests the segment decoder on hand-coded byte strings, and the buffer states of a
 * TRV8ImageSegment. DecodeSegment runs RV8DecodeSegment over each row of its data table with the
 * escape pair A and B. It compares either the unpadded pixel lines or the message of the
 * RV8Exception that was thrown. The other slots take one segment through allocating, locking,
 * decoding and freeing, and check State(), Size() and the Coded flag after each step, including
 * after a decode that fails.
 */
#include "KelException.h"
#include "RV8Banding.h"
#include "RV8Decoder.h"
#include "RV8Segment.h"

#include <QTest>

#include <vector>

namespace {

// Every decode in this file uses this escape pair.
constexpr std::uint8_t A = 0xF0;
constexpr std::uint8_t B = 0xF1;

// Taking ints lets rows mix escape constants with small literals; each value is cut to one byte.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

QByteArray Repeat(int value, int count) {
    return QByteArray(count, static_cast<char>(value));
}

} // namespace

class TestEngineDecode : public QObject {
    Q_OBJECT
private slots:
    // Each case: a segment of `lines` lines of `width` pixels coded as `coded`; `expected` is
    // the lines bottom first without padding, or `error` the message of the refusal.
    void DecodeSegment_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("coded");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("error");
        // An empty error means the row expects the decode to succeed; none fills the expected
        // column of rows that expect a refusal.
        const QString ok;
        const QByteArray none;
        const QString sourceOverflow = "Decode: source buffer overflow";
        const QString lineOverflow = "Decode: output line overflow";
        const QString invalidCode = "Decode: invalid line code";

        // Traced through the 9-wide row: line code 1, literal 0x41, then A 5 0x42 gives five 0x42
        // and B 0x43 gives three 0x43, so 1 + 5 + 3 fills the 9 pixels exactly. The same bytes
        // need one pixel too many at width 8, which gives the line overflow.
        const QByteArray example = Bytes({1, 0x41, A, 5, 0x42, B, 0x43});
        QTest::newRow("escape example, 9 wide")
            << 9 << 1 << 0 << example << Bytes({0x41}) + Repeat(0x42, 5) + Repeat(0x43, 3) << ok;
        QTest::newRow("escape example, 8 wide") << 8 << 1 << 0 << example << none << lineOverflow;
        QTest::newRow("every escape item")
            << 13 << 1 << 0 << Bytes({1, B, A, B, B, B, 7, A, 0, A, 1, A, 4, 9})
            << Bytes({B, B, B, 7, 7, 7, A, A, A, 9, 9, 9, 9}) << ok;
        QTest::newRow("codes 3, 4 and 5 escape like 1")
            << 3 << 3 << 0 << Bytes({3, A, 3, 5, 4, 6, B, B, 5, B, A, 1, 2})
            << Bytes({5, 5, 5, 6, B, B, B, 1, 2}) << ok;
        // After code 0 the next width bytes are the line itself: 0, 1, 2, 3 gives 1, 2, 3.
        QTest::newRow("code 0 takes the rest of the line")
            << 3 << 1 << 0 << Bytes({0, 1, 2, 3}) << Bytes({1, 2, 3}) << ok;
        // Code 6 with one value fills the whole line: 6 9 gives five 9s.
        QTest::newRow("code 6 fills in two bytes")
            << 5 << 2 << 0 << Bytes({6, 9, 6, 8}) << Repeat(9, 5) + Repeat(8, 5) << ok;
        // The first line comes from code 0; the lone 7 then makes the second line equal to it.
        QTest::newRow("code 7 repeats the line below in one byte")
            << 4 << 2 << 0 << Bytes({0, 1, 2, 3, 4, 7}) << Bytes({1, 2, 3, 4, 1, 2, 3, 4}) << ok;
        QTest::newRow("code 8 then code 6")
            << 10 << 2 << 0 << Bytes({0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 6, 0x55})
            << Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 0x55, 0x55}) << ok;
        // The second line takes the literals 0x20 and 0x21, then A 2 0 copies the remaining four
        // pixels from the same columns of the line below: 12 to 15.
        QTest::newRow("A 2 0 copies the rest from below")
            << 6 << 2 << 0 << Bytes({0, 10, 11, 12, 13, 14, 15, 1, 0x20, 0x21, A, 2, 0})
            << Bytes({10, 11, 12, 13, 14, 15, 0x20, 0x21, 12, 13, 14, 15}) << ok;
        // A 2 3 copies three pixels from the line below (10, 11, 12), and the literals 0x33 to
        // 0x35 finish the line.
        QTest::newRow("A 2 k copies k from below")
            << 6 << 2 << 0 << Bytes({0, 10, 11, 12, 13, 14, 15, 1, A, 2, 3, 0x33, 0x34, 0x35})
            << Bytes({10, 11, 12, 13, 14, 15, 10, 11, 12, 0x33, 0x34, 0x35}) << ok;
        // Each byte after code 2 is XORed with the pixel below it: 1^0 = 1, 2^0xFF = 0xFD, 3^3 =
        // 0, 4^0 = 4.
        QTest::newRow("code 2 XORs, 0 leaves the pixel")
            << 4 << 2 << 0 << Bytes({0, 1, 2, 3, 4, 2, 0, 0xFF, 3, 0})
            << Bytes({1, 2, 3, 4, 1, 0xFD, 0, 4}) << ok;
        QTest::newRow("width 1, codes 0 and 2")
            << 1 << 3 << 0 << Bytes({0, 7, 2, 5, 2, 0}) << Bytes({7, 2, 2}) << ok;
        // With flags 1 the bytes are the lines themselves, with no line codes.
        QTest::newRow("raw lines read no codes")
            << 3 << 2 << 1 << Bytes({1, 2, 3, 4, 5, 6}) << Bytes({1, 2, 3, 4, 5, 6}) << ok;
        QTest::newRow("raw lines too short")
            << 3 << 2 << 1 << Bytes({1, 2, 3, 4, 5}) << none << sourceOverflow;
        // With flags 2 a run can cross line ends: 255 + 45 = 300 bytes of 0x66, which is exactly
        // two lines of 150.
        QTest::newRow("continuous run across lines")
            << 150 << 2 << 2 << Bytes({A, 255, 0x66, A, 45, 0x66}) << Repeat(0x66, 300) << ok;
        QTest::newRow("continuous literals and A items")
            << 5 << 1 << 2 << Bytes({0x11, A, 0, A, 1, B}) << Bytes({0x11, A, A, A, B}) << ok;
        QTest::newRow("continuous runs out")
            << 20 << 1 << 2 << Bytes({A, 10, 5}) << none << sourceOverflow;
        QTest::newRow("continuous ends inside an item")
            << 4 << 1 << 2 << Bytes({1, 2, A}) << none << sourceOverflow;

        // Rows from here on expect a refusal; each checks one way the source can end too early or
        // overrun a line.
        QTest::newRow("empty source") << 4 << 1 << 0 << QByteArray() << none << sourceOverflow;
        QTest::newRow("line codes run out")
            << 3 << 2 << 0 << Bytes({6, 1}) << none << sourceOverflow;
        QTest::newRow("code 0 short") << 4 << 1 << 0 << Bytes({0, 1, 2}) << none << sourceOverflow;
        QTest::newRow("escape item cut after A")
            << 3 << 1 << 0 << Bytes({1, 5, A}) << none << sourceOverflow;
        QTest::newRow("run item cut after count")
            << 3 << 1 << 0 << Bytes({1, A, 3}) << none << sourceOverflow;
        QTest::newRow("run longer than the line")
            << 5 << 1 << 0 << Bytes({1, A, 9, 1}) << none << lineOverflow;
        QTest::newRow("B pair past the end of the line")
            << 1 << 1 << 0 << Bytes({1, B, B}) << none << lineOverflow;
        QTest::newRow("copy count longer than the line")
            << 5 << 2 << 0 << Bytes({6, 1, 8}) << none << lineOverflow;
        QTest::newRow("A 2 k longer than the line")
            << 5 << 2 << 0 << Bytes({6, 1, 1, A, 2, 6}) << none << lineOverflow;

        // These codes are refused when the segment's first line is being decoded.
        for (int code : {2, 7, 8, 255})
            QTest::addRow("code %d on the first line", code)
                << 4 << 2 << 0 << Bytes({code, 1, 2, 3, 4}) << none << invalidCode;
        QTest::newRow("A 2 on the first line")
            << 4 << 1 << 0 << Bytes({1, A, 2, 0}) << none
            << "Decode: copy from the line before on the first line";
    }

    void DecodeSegment() {
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(int, flags);
        QFETCH(QByteArray, coded);
        QFETCH(QByteArray, expected);
        QFETCH(QString, error);
        // The table holds width as an int, while the decoder and RV8Banding take 16 bits.
        const auto w = static_cast<std::uint16_t>(width);
        // Rows are compared line by line, lineBytes apart, because the decoder writes padded
        // lines.
        const std::uint32_t lineBytes = RV8Banding::LineBytes(w);
        // Poisoned output shows any byte the decoder forgets to write.
        std::vector<std::uint8_t> pixels(lines * lineBytes, 0xCD);
        // Exactly sized source copy, so a read past the end shows under the sanitizers.
        std::vector<std::uint8_t> source(coded.begin(), coded.end());
        try {
            // A refusal has to be this exception, and its message has to match the row's error
            // exactly; any other exception escapes and fails the test.
            RV8DecodeSegment(source, pixels, w, static_cast<std::uint32_t>(lines), A, B,
                             static_cast<std::uint8_t>(flags));
        } catch (const RV8Exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
            return;
        }
        // Reached only when decoding succeeded, so a row that expected an error fails here.
        QVERIFY2(error.isEmpty(), qPrintable("expected " + error));
        QByteArray got;
        // The first width bytes of each line are gathered for comparison. The padding has to be
        // zero, so a pad byte the decoder left untouched would still show 0xCD.
        for (int k = 0; k < lines; ++k) {
            const std::uint8_t* line = pixels.data() + k * lineBytes;
            got.append(reinterpret_cast<const char*>(line), width);
            for (std::uint32_t pad = w; pad < lineBytes; ++pad)
                QCOMPARE(int(line[pad]), 0);
        }
        // Comparing the hex with spaces makes the failure output show which byte differs.
        QCOMPARE(got.toHex(' '), expected.toHex(' '));
    }

    void SegmentStates() {
        // A segment built with a null buffer and size 0 starts in None, and Lock() on it throws.
        TRV8ImageSegment segment(nullptr, 0);
        QCOMPARE(segment.State(), TRV8ImageSegment::BufferState::None);
        QVERIFY_THROWS_EXCEPTION(RV8Exception, segment.Lock());
        try {
            segment.Lock();
        } catch (const RV8Exception& e) {
            QCOMPARE(QString(e.what()), QString("Segment Lock: segment buffer not allocated"));
        }
        // Allocate(16, true) returns the size it took and puts the segment in the Pixels state.
        QCOMPARE(segment.Allocate(16, true), std::uint16_t(16));
        QCOMPARE(segment.State(), TRV8ImageSegment::BufferState::Pixels);
        std::uint8_t* pixels = segment.Lock();
        QVERIFY(pixels);
        QCOMPARE(segment.Lock(), pixels); // locks are not counted
        segment.Unlock();
        // After Unlock, Pixels() returns null.
        QCOMPARE(segment.Pixels(), nullptr);

        // SetAbsent records a size with no buffer behind it; Free then puts both state and size
        // back to None and 0.
        segment.SetAbsent(40);
        QCOMPARE(segment.State(), TRV8ImageSegment::BufferState::Absent);
        QCOMPARE(segment.Size(), std::uint16_t(40));
        segment.Free();
        QCOMPARE(segment.State(), TRV8ImageSegment::BufferState::None);
        QCOMPARE(segment.Size(), std::uint16_t(0));
    }

    // The four coded bytes are 6 3 followed by two 7s: a line filled with 3, then two copies of
    // the line below. At width 5 each line is padded to 8 bytes, so three lines take 3 * 8 = 24.
    void DecodeReplacesCodedBytes() {
        TRV8ImageSegment segment(nullptr, 0);
        segment.Allocate(4, false);
        std::uint8_t* bytes = segment.Lock();
        const std::uint8_t coded[] = {6, 3, 7, 7};
        std::copy(std::begin(coded), std::end(coded), bytes);
        segment.Unlock();
        // Setting the Coded flag on a buffer that is already allocated turns its state into Coded.
        segment.Flags = RV8SegmentFlags::Coded;
        QCOMPARE(segment.State(), TRV8ImageSegment::BufferState::Coded);
        segment.Decode(5, 3);
        QCOMPARE(segment.State(), TRV8ImageSegment::BufferState::Pixels);
        QCOMPARE(int(segment.Size()), 3 * 8);
        const std::uint8_t* pixels = segment.Lock();
        for (int k = 0; k < 3; ++k) {
            for (int x = 0; x < 5; ++x)
                QCOMPARE(int(pixels[k * 8 + x]), 3);
            for (int x = 5; x < 8; ++x)
                QCOMPARE(int(pixels[k * 8 + x]), 0);
        }
        segment.Decode(5, 3); // no longer coded: nothing happens
        QCOMPARE(int(segment.Lock()[0]), 3);
    }

    // A failed decode must throw, leave the segment in None and clear the Coded flag, so the same
    // bytes cannot be decoded a second time.
    void FailedDecodeLeavesNoBuffer() {
        TRV8ImageSegment segment(nullptr, 0);
        segment.Allocate(2, false);
        segment.Lock()[0] = 7; // a copy from below on the first line
        segment.Flags = RV8SegmentFlags::Coded;
        QVERIFY_THROWS_EXCEPTION(RV8Exception, segment.Decode(4, 2));
        QCOMPARE(segment.State(), TRV8ImageSegment::BufferState::None);
        QCOMPARE(segment.Flags & RV8SegmentFlags::Coded, 0);
    }
};

// The tests create no widgets, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestEngineDecode)
#include "tst_engine_decode.moc"
