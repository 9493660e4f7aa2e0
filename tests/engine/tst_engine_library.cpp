/*
 * Exercises TRV8Library on libraries that the fixture helpers build, both in memory and on disk.
 * It covers loading and refusing headers and records, and counted, case-insensitive acquisition of
 * image nodes. It also covers work images that shadow stored ones, counted pixel surfaces, and
 * segments that are either read lazily or decoded on acquire. Each slot builds its own library, so
 * the tests share no state. Each data-driven slot pairs a `_data` table of file bytes and expected
 * error text with a matching slot that fetches them. ErrorMessage captures the thrown text around
 * a lambda, and CheckClosed confirms that a refused load leaves the library empty and closed.
 */
#include "ErrorMessage.h"
#include "KelException.h"
#include "RV8Fixture.h"
#include "RV8Lib.h"
#include "RecordingDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

using namespace fixture;

// Registering Bytes as a metatype is what lets it be a QTest data column in addColumn<Bytes> and
// QFETCH.
Q_DECLARE_METATYPE(fixture::Bytes)

namespace {

// A coded image whose memory line k of segment i is filled with (i * 50 + k % 50).
Record CodedRecord(const std::string& name, std::uint16_t width, std::uint16_t height) {
    Record r;
    r.Name = name;
    r.Width = width;
    r.Height = height;
    // State 1 marks the record as a coded image; the malformed-image tests set 2 to present the
    // same bytes as a stored image.
    r.State = 1;
    for (std::uint32_t i = 0; i < RV8Banding::SegmentCount(width, height); ++i) {
        Segment s;
        s.Flags = RV8SegmentFlags::Coded;
        for (std::uint32_t k = 0; k < RV8Banding::SegmentLines(width, height, i); ++k) {
            s.Data.push_back(6);
            // The cast wraps the fill value modulo 256 once i * 50 passes 255, from segment 6 on.
            s.Data.push_back(static_cast<std::uint8_t>(i * 50 + k % 50));
        }
        r.Segments.push_back(std::move(s));
    }
    return r;
}

// Asserts every observable of a closed library: no name, no palette, zero size, no image nodes, a
// zero offset for any name, and GetHPal throwing.
void CheckClosed(TRV8Library& lib) {
    QVERIFY(lib.FileName().empty());
    QCOMPARE(lib.FilePalette(), nullptr);
    QCOMPARE(lib.FileSize(), 0);
    QCOMPARE(lib.Images().Count(), 0);
    QCOMPARE(lib.ImageOffset("title"), 0u);
    QCOMPARE(ErrorMessage([&] { lib.GetHPal(); }), QString("GetHPal: global palette unavailable"));
}

void WriteFile(const QString& path, const Bytes& bytes) {
    // Binary mode writes the fixture bytes unchanged; the stream flushes and closes when it leaves
    // scope.
    std::ofstream out(path.toStdString(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

class TestEngineLibrary : public QObject {
    Q_OBJECT
private slots:
    // Two spellings of one name must yield one node whose UseCount rises to 2. Each release lowers
    // the count, and the node leaves Images only when the count reaches zero.
    void AcquireIsCountedAndCaseInsensitive() {
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryBytes({StoredRecord("title", 5, 3)}), "mem.rv8");
        QCOMPARE(lib.FileName(), std::string("mem.rv8"));
        // A library loaded from bytes reports itself read-only.
        QVERIFY(lib.ReadOnly());
        TImageNode* a = lib.AcquireImage("title");
        TImageNode* b = lib.AcquireImage("TiTLE");
        QCOMPARE(a, b);
        QCOMPARE(a->UseCount, 2);
        QCOMPARE(a->Name, std::string("title"));
        std::uint16_t w = 0, h = 0;
        // GetImageSize is static and reads the dimensions from the node alone.
        TRV8Library::GetImageSize(a, w, h);
        QCOMPARE(int(w), 5);
        QCOMPARE(int(h), 3);
        lib.ReleaseImage(a);
        QCOMPARE(lib.Images().Count(), 1);
        QCOMPARE(a->UseCount, 1);
        lib.ReleaseImage(a);
        QCOMPARE(lib.Images().Count(), 0);
        // Releasing a null node is expected to do nothing and not throw.
        lib.ReleaseImage(nullptr);
    }

    // Names compare on their first eight characters without case, so "abcdefghij" and
    // "AbcdefghXYZ" both find the stored "ABCDEFGH". The node keeps the lower-cased cut name, and
    // error messages quote the cut name.
    void NamesAreCutToEight() {
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryBytes({StoredRecord("ABCDEFGH", 2, 2)}));
        QVERIFY(lib.ImageExists("abcdefgh"));
        TImageNode* node = lib.AcquireImage("abcdefghij");
        QCOMPARE(node->Name, std::string("abcdefgh"));
        QCOMPARE(lib.AcquireImage("AbcdefghXYZ"), node);
        QCOMPARE(ErrorMessage([&] { lib.AcquireImage("Missing12345"); }),
                 QString("Image \"Missing1\" does not exist"));
        QCOMPARE(ErrorMessage([&] { lib.CheckImageName("ABCDefgh!", false); }),
                 QString("Image name \"ABCDefgh\" is already in use"));
        // Checking a free name throws nothing and creates no node, so the count stays 1.
        lib.CheckImageName("other", false);
        QCOMPARE(lib.Images().Count(), 1);
    }

    // When two records differ only in case, lookup resolves to the first: the width is 4, not 9,
    // and the offset is FirstRecord.
    void DuplicateNamesFindTheFirstRecord() {
        TRV8Library lib;
        lib.LoadLibraryBytes(
            LibraryBytes({StoredRecord("tile", 4, 4), StoredRecord("TILE", 9, 2)}));
        std::uint16_t w = 0, h = 0;
        TRV8Library::GetImageSize(lib.AcquireImage("tile"), w, h);
        QCOMPARE(int(w), 4);
        QCOMPARE(lib.ImageOffset("Tile"), TRV8Library::FirstRecord);
    }

    void CreatedImagesShadowTheFile() {
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryBytes({StoredRecord("clock", 6, 6)}));
        // CreateImage returns a node with UseCount 0 and a lower-cased name, and AcquireImage
        // prefers it over the stored "clock" record.
        TImageNode* work = lib.CreateImage("Clock", 40, 20);
        QCOMPARE(work->UseCount, 0);
        QCOMPARE(work->Name, std::string("clock"));
        QCOMPARE(lib.AcquireImage("CLOCK"), work);
        QCOMPARE(work->UseCount, 1);
        // After the acquire raised UseCount to 1, this single release removes the node.
        lib.ReleaseImage(work);
        QCOMPARE(lib.Images().Count(), 0);

        TImageNode* other = lib.CreateImage("_WORK1_", 3, 3);
        lib.ReleaseImage(other); // UseCount 0: one release frees it
        QCOMPARE(lib.Images().Count(), 0);
    }

    // Pixel surfaces carry their own DataUseCount, separate from the node's UseCount; dropping the
    // last surface reference frees ImageData without losing the pixels.
    void SurfacesAreCountedAndKeepTheirPixels() {
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryBytes({}));
        TImageNode* node = lib.CreateImage("_work", 10, 10);
        QCOMPARE(lib.ReleaseImageData(node), node); // no surface yet: nothing
        TRV8ImageData* s = lib.AcquireImageData(node);
        QVERIFY(s);
        // The surface points at the library's shared bitmap description rather than its own.
        QCOMPARE(s->PBMInfo, lib.BitmapInfo());
        QCOMPARE(lib.AcquireImageData(node), s);
        QCOMPARE(node->DataUseCount, 2);
        // The expected pixels show the rect's right and bottom edges are exclusive: (3,3) becomes
        // 42 while (4,4) stays 0.
        s->FillRect({2, 2, 4, 4}, 42);
        lib.ReleaseImageData(node);
        QVERIFY(node->ImageData);
        lib.ReleaseImageData(node);
        QVERIFY(!node->ImageData);
        // Reacquiring rebuilds a surface with the earlier pixels, a DataUseCount of 1 and an empty
        // damage list.
        TRV8ImageData* again = lib.AcquireImageData(node);
        QCOMPARE(node->DataUseCount, 1);
        QCOMPARE(int(again->GetPixel({3, 3})), 42);
        QCOMPARE(int(again->GetPixel({4, 4})), 0);
        QCOMPARE(again->DamageList.Count(), 0);
    }

    // A stored 300x700 image has four segments, and none is read by AcquireImage or by
    // AcquireImageData. GetPixel loads only the segment that holds the requested row.
    void StoredImagesReadSegmentsOnFirstLock() {
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryBytes({StoredRecord("big", 300, 700)}));
        TImageNode* node = lib.AcquireImage("big");
        const auto& segments = node->Image->Segments;
        QCOMPARE(segments.size(), std::size_t(4));
        for (auto& segment : segments)
            QCOMPARE(segment->State(), TRV8ImageSegment::BufferState::Absent);
        TRV8ImageData* s = lib.AcquireImageData(node);
        for (auto& segment : segments)
            QCOMPARE(segment->State(), TRV8ImageSegment::BufferState::Absent);
        // The fixture pattern is (x + 3y) % 256. Row 20 coming from segment 3 and row 699 from
        // segment 0 shows the segments run from the bottom of the image upward.
        QCOMPARE(int(s->GetPixel({10, 20})), (10 + 3 * 20) % 256); // row 20: segment 3
        QCOMPARE(segments[3]->State(), TRV8ImageSegment::BufferState::Pixels);
        QCOMPARE(segments[0]->State(), TRV8ImageSegment::BufferState::Absent);
        QCOMPARE(int(s->GetPixel({299, 699})), (299 + 3 * 699) % 256);
        QCOMPARE(segments[0]->State(), TRV8ImageSegment::BufferState::Pixels);
        QCOMPARE(segments[1]->State(), TRV8ImageSegment::BufferState::Absent);
    }

    void CodedImagesDecodeWhenAcquired() {
        Record mixed = CodedRecord("mixed", 300, 400); // 2 segments of 200 lines
        // This swaps in a plain stored segment 1 while segment 0 stays coded.
        mixed.Segments[1] = StoredSegments(300, 400, Pattern(300, 400))[1];
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryBytes({CodedRecord("coded", 300, 400), mixed}));
        TImageNode* node = lib.AcquireImage("coded");
        QCOMPARE(node->Image->State, TRV8Image::Ready);
        TRV8ImageData* s = lib.AcquireImageData(node);
        QCOMPARE(int(s->GetPixel({0, 399})), 0);  // segment 0, memory line 0
        QCOMPARE(int(s->GetPixel({299, 0})), 99); // segment 1, memory line 199
        QCOMPARE(int(s->GetPixel({5, 150})), 99); // segment 1, memory line 49

        // In a coded image, a segment not marked coded stays unread until used.
        TImageNode* m = lib.AcquireImage("mixed");
        QCOMPARE(m->Image->Segments[0]->State(), TRV8ImageSegment::BufferState::Pixels);
        QCOMPARE(m->Image->Segments[1]->State(), TRV8ImageSegment::BufferState::Absent);
        // Reading (7,3) loads segment 1 from its stored Pattern bytes: 7 + 3 * 3 = 16.
        QCOMPARE(int(lib.AcquireImageData(m)->GetPixel({7, 3})), 7 + 9);
    }

    // Each row changes one byte of a valid header copy. The rows show the first three bytes are
    // checked and the version is a two-byte value at offsets 4 and 5, low byte first.
    void HeaderRefusals_data() {
        QTest::addColumn<Bytes>("file");
        QTest::addColumn<QString>("error");
        const QString invalid = "ValidateRV8FileHeader: header invalid";
        Bytes good = LibraryHeader();
        auto with = [&](std::size_t at, std::uint8_t v) {
            Bytes b = good;
            b[at] = v;
            return b;
        };
        QTest::newRow("not RV") << with(0, 'X') << invalid;
        QTest::newRow("lower case") << with(1, 'v') << invalid;
        QTest::newRow("not 8 bits") << with(2, 7) << invalid;
        QTest::newRow("version 3") << with(4, 3) << invalid;
        QTest::newRow("version high byte") << with(5, 1) << invalid;
        QTest::newRow("empty file") << Bytes{} << invalid;
        // Five bytes are too short to hold the header.
        QTest::newRow("header only") << Bytes(good.begin(), good.begin() + 5) << invalid;
        // Dropping only the last byte leaves the header intact but the palette one byte short,
        // which gives a different message.
        QTest::newRow("palette cut")
            << Bytes(good.begin(), good.end() - 1) << "Invalid RV8 library: palette missing";
    }
    // Starts from a loaded library with an acquired image, so the check also shows that a failed
    // load closes the previous library.
    void HeaderRefusals() {
        QFETCH(Bytes, file);
        QFETCH(QString, error);
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryBytes({StoredRecord("old", 2, 2)}), "old.rv8");
        lib.AcquireImage("old");
        QCOMPARE(ErrorMessage([&] { lib.LoadLibraryBytes(file, "bad.rv8"); }), error);
        CheckClosed(lib);
    }

    // Byte 3 is changed yet the header still loads. A bare header gives a FileSize of 1030 and no
    // images.
    void ByteFourIsNotExamined() {
        Bytes file = LibraryHeader();
        file[3] = 0x5A;
        TRV8Library lib;
        lib.LoadLibraryBytes(file);
        QCOMPARE(lib.FileSize(), 1030);
        QVERIFY(!lib.ImageExists("title"));
    }

    // GetHPal builds the table once and returns the same object each call. Entry 0 is black, entry
    // 255 is white, and entry i in between packs red i, green 255 - i and blue i / 2 under an 0xFF
    // top byte. For example, i = 100 gives 0xFF649B32.
    void PaletteForADisplayWithoutPalette() {
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryHeader());
        const RV8ColourTable& table = lib.GetHPal();
        QCOMPARE(&lib.GetHPal(), &table);
        QCOMPARE(table[0], 0xFF000000u);
        QCOMPARE(table[255], 0xFFFFFFFFu);
        for (std::uint32_t i = 1; i < 255; ++i)
            QCOMPARE(table[i], 0xFF000000u | i << 16 | (255 - i) << 8 | i / 2);
        // The palette read from the file stays reachable beside the generated table.
        QCOMPARE(int((*lib.FilePalette())[255].Red), 255);
        lib.CloseLibrary();
        CheckClosed(lib);
    }

    // Every row puts a valid "ok" record first, so the refusal comes from a record after it and
    // the load still fails as a whole.
    void MalformedFilesAreRefused_data() {
        QTest::addColumn<Bytes>("file");
        QTest::addColumn<QString>("error");
        const QString header = "Invalid RV8 image header";
        const QString outside = "Invalid RV8 image record: length outside the file";
        auto file = [](const Record& r) { return LibraryBytes({StoredRecord("ok", 3, 3), r}); };
        auto changed = [&](std::function<void(Record&)> change) {
            Record r = StoredRecord("bad", 4, 4);
            change(r);
            return file(r);
        };
        QTest::newRow("width 0") << changed([](Record& r) { r.Width = 0; }) << header;
        QTest::newRow("height 0") << changed([](Record& r) { r.Height = 0; }) << header;
        QTest::newRow("no segments") << changed([](Record& r) { r.SegmentCount = 0; }) << header;
        // States 0 and 3 are refused, which leaves 1 (coded) and 2 (stored) as the accepted
        // values.
        QTest::newRow("state 0") << changed([](Record& r) { r.State = 0; }) << header;
        QTest::newRow("state 3") << changed([](Record& r) { r.State = 3; }) << header;
        QTest::newRow("format 2") << changed([](Record& r) { r.Format = 2; }) << header;
        QTest::newRow("segment count differs")
            << changed([](Record& r) { r.SegmentCount = 2; })
            << "Invalid RV8 image record: segment count does not match the size";
        // A 65281-byte line cannot fit any band, so SegmentCount is 0 and no stored count can
        // match.
        QTest::newRow("too wide for any band")
            << changed([](Record& r) { r.Width = 65281; })
            << "Invalid RV8 image record: segment count does not match the size";

        // The offset is counted back from the end of the file to reach the record's length entry.
        Bytes zero = file(StoredRecord("bad", 4, 4));
        SetDWord(zero, zero.size() - (3 + 16) - 4, 0); // the end table entry
        QTest::newRow("record length 0") << zero << outside;
        Bytes tiny = zero;
        SetDWord(tiny, tiny.size() - (3 + 16) - 4, 5);
        QTest::newRow("record shorter than its table") << tiny << outside;
        Bytes past = zero;
        SetDWord(past, past.size() - (3 + 16) - 4, 18 + 4 + 3 + 16 + 1);
        QTest::newRow("record past the end") << past << outside;
        Bytes huge = zero;
        // A length near 4 GiB is still refused, so the bounds check does not wrap around.
        SetDWord(huge, huge.size() - (3 + 16) - 4, 0xFFFFFFF0u);
        QTest::newRow("record length near 4 GiB") << huge << outside;
        Bytes cut = file(StoredRecord("bad", 4, 4));
        // Cutting 25 bytes removes the end of the last record.
        cut.resize(cut.size() - 25);
        QTest::newRow("record header cut") << cut << outside;
        Bytes stray = LibraryHeader();
        // One byte after the palette is taken as the start of a record and refused as too short.
        stray.push_back(1);
        QTest::newRow("a stray byte after the palette") << stray << outside;
    }
    void MalformedFilesAreRefused() {
        QFETCH(Bytes, file);
        QFETCH(QString, error);
        TRV8Library lib;
        QCOMPARE(ErrorMessage([&] { lib.LoadLibraryBytes(file, "bad.rv8"); }), error);
        // Every refusal must leave the library fully closed.
        CheckClosed(lib);
    }

    // These files pass the load checks. The faults are in segment tables or segment data, which
    // are examined only when the image is acquired.
    void MalformedImagesAreRefusedWhenAcquired_data() {
        QTest::addColumn<Bytes>("file");
        QTest::addColumn<QString>("error");
        const QString segment = "Invalid RV8 image record: segment outside the record";
        const QString shorter = "Invalid RV8 image record: segment data shorter than its lines";

        Record stored = StoredRecord("bad", 300, 400);
        Bytes swapped = LibraryBytes({stored});
        // The segment end table starts 18 bytes into the first record.
        const std::size_t table = TRV8Library::FirstRecord + 18;
        // This is segment 0's expected end for a 300x400 stored image: its header bytes plus 200
        // lines of 300 pixels.
        const std::uint32_t firstEnd = 18 + 8 + 3 + 200 * 300;
        SetDWord(swapped, table, firstEnd + 10); // segment 0 ends inside segment 1's header
        QTest::newRow("segment ends out of order") << [&] {
            Bytes b = swapped;
            SetDWord(b, table, 18 + 8 + 3 + 200 * 300 + 70000);
            return b;
        }() << segment;
        QTest::newRow("segment without its header") << [&] {
            Bytes b = LibraryBytes({stored});
            // This end falls one byte short of the header bytes that firstEnd counts before the
            // pixel data.
            SetDWord(b, table, 18 + 8 + 2);
            return b;
        }() << segment;

        Record shortStored = StoredRecord("bad", 5, 3);
        // Dropping one pixel byte makes the stored data one short of its lines.
        shortStored.Segments[0].Data.pop_back();
        QTest::newRow("stored segment short") << LibraryBytes({shortStored}) << shorter;
        Record shortRaw = CodedRecord("bad", 300, 400);
        shortRaw.Segments[1] = StoredSegments(300, 400, Pattern(300, 400))[1];
        shortRaw.Segments[1].Data.resize(1000);
        QTest::newRow("uncoded segment of a coded image short")
            << LibraryBytes({shortRaw}) << shorter;
        Record codedInStored = CodedRecord("bad", 4, 4);
        // Read as stored, the 4x4 coded record has 8 bytes of code and value pairs, which cannot
        // fill four pixel lines.
        codedInStored.State = 2;
        QTest::newRow("coded bytes in a stored image") << LibraryBytes({codedInStored}) << shorter;

        // Code 6, the code CodedRecord writes, is accepted; each listed code is expected to fail
        // decoding.
        for (std::uint8_t code : {2, 7, 8, 200}) {
            Record r = CodedRecord("bad", 300, 400);
            r.Segments[1].Data[0] = code; // first line of the second segment
            QTest::addRow("code %d on the first line of segment 1", code)
                << LibraryBytes({r}) << "Decode: invalid line code";
        }
        Record overflow = CodedRecord("bad", 300, 400);
        // Removing the last byte makes the decoder need data past the end of the segment.
        overflow.Segments[1].Data.resize(overflow.Segments[1].Data.size() - 1);
        QTest::newRow("coded segment runs out")
            << LibraryBytes({overflow}) << "Decode: source buffer overflow";
    }
    void MalformedImagesAreRefusedWhenAcquired() {
        QFETCH(Bytes, file);
        QFETCH(QString, error);
        TRV8Library lib;
        lib.LoadLibraryBytes(file);
        // The work image created first must be the only node left, showing that a failed acquire
        // adds nothing to Images.
        TImageNode* work = lib.CreateImage("_work", 2, 2);
        QCOMPARE(ErrorMessage([&] { lib.AcquireImage("bad"); }), error);
        QCOMPARE(lib.Images().Count(), 1);
        QCOMPARE(lib.Images().First(), work);
    }

    void FailedDecodeGivesNoSurface() {
        Record r = CodedRecord("bad", 4, 4);
        r.Segments[0].Data[0] = 7;
        // Drives TRV8Image directly from a memory source. A decode failure makes CreateImageData
        // return null, sets the state to NoSegments and empties Segments.
        auto source = std::make_shared<RV8MemorySource>(LibraryBytes({r}));
        TRV8Image image;
        image.LoadFromStream(source, TRV8Library::FirstRecord);
        QCOMPARE(image.State, TRV8Image::Coded);
        TRV8BitmapInfo info;
        QVERIFY(!image.CreateImageData(&info));
        QCOMPARE(image.State, TRV8Image::NoSegments);
        QVERIFY(image.Segments.empty());
    }

    void FilesOnDisk() {
        QTemporaryDir dir;
        const QString path = dir.filePath("vexlet.rv8");
        const Bytes bytes = LibraryBytes({StoredRecord("title", 6, 4)});
        WriteFile(path, bytes);
        TRV8Library lib;
        lib.LoadLibraryFile(path.toStdString(), true);
        QVERIFY(lib.ReadOnly());
        QCOMPARE(lib.FileSize(), std::int64_t(bytes.size()));
        // Pattern (x + 3y) at (5,3) gives 5 + 9 = 14.
        QCOMPARE(int(lib.AcquireImageData(lib.AcquireImage("title"))->GetPixel({5, 3})), 14);

        // Opened for writing, the file is put back to its size when the library closes.
        lib.LoadLibraryFile(path.toStdString(), false);
        QVERIFY(!lib.ReadOnly());
        // Reloading drops the nodes of the previous load.
        QCOMPARE(lib.Images().Count(), 0);
        {
            // Bytes are appended through another stream while the library has the file open for
            // writing.
            std::ofstream grow(path.toStdString(), std::ios::binary | std::ios::app);
            grow << "extra";
        }
        lib.CloseLibrary();
        // Closing truncates the file back to the size it had when loaded.
        QCOMPARE(std::filesystem::file_size(path.toStdString()), bytes.size());

        // Without write permission the file counts as read-only.
        std::filesystem::permissions(path.toStdString(), std::filesystem::perms::owner_read);
        lib.LoadLibraryFile(path.toStdString(), false);
        QVERIFY(lib.ReadOnly());
        lib.CloseLibrary();

        // Missing, a folder, or a FIFO nobody writes to: refused at once, never waited on.
        QVERIFY(QDir(dir.path()).mkdir("folder.rv8"));
        // The FIFO has no writer, so any open that waited for one would hang this loop.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.rv8")).constData(), 0600), 0);
        for (const char* name : {"none.rv8", "folder.rv8", "fifo.rv8"}) {
            QVERIFY2(!ErrorMessage([&] {
                          lib.LoadLibraryFile(dir.filePath(name).toStdString(), true);
                      }).isEmpty(),
                     name);
            // Each refused path must still leave the library closed.
            CheckClosed(lib);
        }
    }

    // RegisterReference stores the address of a pointer; on destruction only registered pointers
    // that still point at this library become null.
    void RegisteredReferencesAreClearedOnDestruction() {
        auto lib = std::make_unique<TRV8Library>();
        TRV8Library other;
        TRV8Library* held = lib.get();
        TRV8Library* kept = lib.get();
        TRV8Library* elsewhere = &other;
        lib->RegisterReference(&held);
        lib->RegisterReference(&kept);
        lib->RegisterReference(&elsewhere); // holds another library: not remembered
        lib->UnregisterReference(&kept);
        lib.reset();
        QCOMPARE(held, nullptr);
        QVERIFY(kept != nullptr);
        QCOMPARE(elsewhere, &other);
    }

    void DisplayImageShowsTheWholeImage() {
        TRV8Library lib;
        lib.LoadLibraryBytes(LibraryBytes({StoredRecord("title", 300, 700)}));
        TImageNode* node = lib.AcquireImage("title");
        RecordingDevice dc;
        lib.DisplayImage(dc, {10, 20}, node);
        // One transfer per segment reaches the device, and together they cover all 300x700 pixels
        // at the offset.
        QCOMPARE(dc.Transfers.size(), std::size_t(4));
        QCOMPARE(dc.Canvas.size(), std::size_t(300 * 700));
        for (int y = 0; y < 700; y += 11)
            for (int x = 0; x < 300; x += 7)
                QCOMPARE(dc.At(10 + x, 20 + y), (x + 3 * y) % 256);
        QCOMPARE(lib.BitmapInfo()->biWidth, 0); // the shared description is left alone
        // A null node is expected to draw nothing.
        lib.DisplayImage(dc, {0, 0}, nullptr);
    }
};

// Runs without a GUI application object; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestEngineLibrary)
#include "tst_engine_library.moc"
