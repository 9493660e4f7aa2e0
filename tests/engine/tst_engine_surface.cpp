/*
 * Drives the banded 8-bit image surface through its public calls and checks the results byte by
 * byte. A TRV8Image owns the pixel segments. The TRV8ImageData made from it addresses rows
 * bottom-up across those segments, keeps a damage list of changed rectangles and sends rows to a
 * RecordingDevice, whose transfers and canvas the tests read back. Tests build surfaces through
 * Surface so the data is freed back to its image, fill them with Paint and Pattern, and use
 * ErrorMessage to capture the text of a thrown error. Rectangles are Left, Top, Right, Bottom,
 * with Right and Bottom exclusive, as the DrawImage and Damage checks show.
 */
#include "ErrorMessage.h"
#include "KelException.h"
#include "RV8Image.h"
#include "RV8ImageData.h"
#include "RecordingDevice.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// A blank image and a surface on it, as the library makes them.
struct Surface {
    // Makes the image first and then the data on it; the data is given info, which holds the
    // bitmap header that DisplayBandsFromTheBottom reads back.
    Surface(std::uint16_t width, std::uint16_t height) {
        image.NewImage("work", width, height);
        data = image.CreateImageData(&info);
    }
    // The data goes back to the image that made it; DisplayOnShowsReadyImagesOnly does the same by
    // hand before calling DisplayOn on the image.
    ~Surface() { image.FreeImageData(std::move(data)); }
    TRV8ImageData* operator->() { return data.get(); }
    TRV8ImageData& operator*() { return *data; }

    TRV8BitmapInfo info;
    TRV8Image image;
    std::unique_ptr<TRV8ImageData> data;
};

// Writes colour(x, y) into each pixel row by row. Each row is reached through StartLine and its
// segment released with UnlockSegment before the next row, so no segment stays locked. The damage
// list is cleared at the end, so a test sees only the damage its own calls add.
void Paint(TRV8ImageData& s, const std::function<std::uint8_t(int, int)>& colour) {
    for (int y = 0; y < s.Height; ++y) {
        std::uint8_t* p = s.StartLine(0, y);
        for (int x = 0; x < s.Width; ++x)
            p[x] = colour(x, y);
        s.UnlockSegment(0, y);
    }
    s.DamageList.Clear();
}

// Gives values from 1 to 251 and never 0, so a copied pattern pixel is never mistaken for the 0 of
// a blank surface; for example (2, 3) gives 14 + 39 + 1 = 54.
std::uint8_t Pattern(int x, int y) {
    return static_cast<std::uint8_t>((7 * x + 13 * y) % 251 + 1);
}

// Lists the damage rectangles in list order, so comparisons also check the order in which the list
// keeps them.
std::vector<TRect> Damage(TRV8ImageData& s) {
    std::vector<TRect> rects;
    for (TDamageNode* n = s.DamageList.First(); n; n = s.DamageList.Next(n))
        rects.push_back(n->Rect);
    return rects;
}

} // namespace

class TestEngineSurface : public QObject {
    Q_OBJECT
private slots:
    // 640 by 480 splits into 5 bands of 96 rows, each 96 * 640 bytes and all zero. The name is
    // compared on its first 8 bytes only, against the first 8 characters given.
    void NewImageIsBlankAndBanded() {
        TRV8Image image;
        image.NewImage("_WORK1_abc", 640, 480);
        QCOMPARE(image.State, TRV8Image::Ready);
        QCOMPARE(int(image.SegmentCount), 5);
        QCOMPARE(image.Segments.size(), std::size_t(5));
        QCOMPARE(image.Transparent, std::uint8_t(0));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.Name.data()), 8),
                 QByteArray("_WORK1_a"));
        for (auto& segment : image.Segments) {
            QCOMPARE(int(segment->Size()), 96 * 640);
            const std::uint8_t* p = segment->Lock();
            QVERIFY(std::all_of(p, p + segment->Size(), [](std::uint8_t b) { return b == 0; }));
            segment->Unlock();
        }
        image.DecodeAll(); // already ready: nothing to do
        QCOMPARE(image.State, TRV8Image::Ready);
    }

    // A zero width gives no segments but still yields data: filling does nothing, Display shows 0
    // lines and addressing any row throws. A width of 65280 is refused before any segment exists,
    // leaving the state NoSegments.
    void EmptyAndOversizedImages() {
        Surface empty(0, 10);
        QCOMPARE(empty.image.Segments.size(), std::size_t(0));
        QVERIFY(empty.data);
        empty->FillRect({0, 0, 5, 5}, 3);
        RecordingDevice dc;
        QCOMPARE(empty->Display(dc, {0, 0}, {0, 0, 5, 5}), 0);
        QCOMPARE(ErrorMessage([&] { empty->StartLine(0, 0); }),
                 QString("StartLine: co-ordinates outside drawing area"));

        TRV8Image tooBig;
        QCOMPARE(ErrorMessage([&] { tooBig.NewImage("big", 65280, 300); }),
                 QString("NewImage: image size not supported"));
        QCOMPARE(tooBig.State, TRV8Image::NoSegments);
    }

    // Rows are stored bottom-up: band 0 holds the lowest rows, and within a band the lowest row
    // comes first. For y = 0 on 640 by 480 the band is (479 - 0) / 96 = 4, at row offset 479 - 4 *
    // 96 = 95, so x = 5 lies at Pixels() + 95 * 640 + 5.
    void StartLineAddressesBottomUpRows() {
        Surface s(640, 480);
        std::uint8_t* bottom = s->StartLine(0, 479);
        QCOMPARE(bottom, s.image.Segments[0]->Pixels());
        std::uint8_t* top = s->StartLine(5, 0);
        QCOMPARE(top, s.image.Segments[4]->Pixels() + 95 * 640 + 5);
        std::uint8_t* band = s->StartLine(0, 383);
        QCOMPARE(band, s.image.Segments[1]->Pixels());
        QCOMPARE(ErrorMessage([&] { s->StartLine(640, 0); }),
                 QString("StartLine: co-ordinates outside drawing area"));
        QCOMPARE(ErrorMessage([&] { s->StartLine(0, -1); }),
                 QString("StartLine: co-ordinates outside drawing area"));

        // Walking down crosses from segment 1 into segment 0.
        std::int32_t y = 382;
        // NextStartLine increments y in place and returns the next row's address. Going from 382
        // to 383 stays in band 1 at its offset 0, and going from 383 to 384 moves to band 0, where
        // row 384 is the top row at offset 95.
        std::uint8_t* p = s->StartLine(3, y);
        p = s->NextStartLine(p, 3, y);
        QCOMPARE(y, 383);
        QCOMPARE(p, s.image.Segments[1]->Pixels() + 3);
        p = s->NextStartLine(p, 3, y);
        QCOMPARE(p, s.image.Segments[0]->Pixels() + 95 * 640 + 3);
        QCOMPARE(s.image.Segments[1]->Pixels(), nullptr); // the segment left behind is unlocked
        // 479 is the last row, so stepping past it throws with NextStartLine's own message.
        std::int32_t last = 479;
        QCOMPARE(ErrorMessage([&] { s->NextStartLine(p, 3, last); }),
                 QString("NextStartLine: co-ordinates outside drawing area"));
        QCOMPARE(ErrorMessage([&] { s->UnlockSegment(0, 480); }),
                 QString("UnlockSegment: co-ordinates outside drawing area"));
        // GetPixel reports the StartLine message, so it reaches pixels through StartLine and
        // shares its range check.
        QCOMPARE(ErrorMessage([&] {
                     s->GetPixel({-1, 0});
                 }),
                 QString("StartLine: co-ordinates outside drawing area"));
    }

    // FreeSegments drops the pixel storage while the data still refers to the image, so the next
    // StartLine reports a failed lock.
    void LostSegmentsFailToLock() {
        Surface s(8, 8);
        s.image.FreeSegments();
        QCOMPARE(ErrorMessage([&] { s->StartLine(0, 0); }), QString("StartLine: Lock failed"));
    }

    // A reversed rectangle is normalised before filling, so {10, 10, 0, 0} fills columns and rows
    // 0 to 9. A rectangle reaching past the surface is clipped, {15, -4, 40, 30} becoming {15, 0,
    // 20, 15}, and the clipped form is what lands in the damage list, after the earlier entry.
    void FillRectClampsAndRecordsDamage() {
        Surface s(20, 15);
        s->FillRect({10, 10, 0, 0}, 7);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(int(s->GetPixel({x, y})), x < 10 && y < 10 ? 7 : 0);
        QCOMPARE(Damage(*s), (std::vector<TRect>{{0, 0, 10, 10}}));

        s->FillRect({15, -4, 40, 30}, 9);
        QCOMPARE(int(s->GetPixel({19, 14})), 9);
        QCOMPARE(int(s->GetPixel({14, 0})), 0);
        QCOMPARE(Damage(*s), (std::vector<TRect>{{0, 0, 10, 10}, {15, 0, 20, 15}}));
    }

    // Each row gives where the source lands, the source rectangle, the destination area expected
    // to change and the offset from a destination pixel to its source pixel. In "source starts
    // left of 0" the source is clipped to x 0 and the destination moves right by 3, so dest x 3
    // shows source x 0 (shiftX -3). In "dest above left", dest x 0 shows source x 5.
    void DrawImage_data() {
        QTest::addColumn<int>("destX");
        QTest::addColumn<int>("destY");
        QTest::addColumn<TRect>("sourceRect");
        QTest::addColumn<TRect>("drawn"); // area of the destination that changes
        QTest::addColumn<int>("shiftX");  // source x = dest x + shiftX
        QTest::addColumn<int>("shiftY");
        QTest::newRow("inside") << 2 << 3 << TRect{4, 5, 10, 9} << TRect{2, 3, 8, 7} << 2 << 2;
        QTest::newRow("dest above left")
            << -5 << -5 << TRect{0, 0, 20, 20} << TRect{0, 0, 15, 15} << 5 << 5;
        QTest::newRow("source starts left of 0")
            << 0 << 0 << TRect{-3, 0, 10, 10} << TRect{3, 0, 13, 10} << -3 << 0;
        QTest::newRow("cut at right and bottom")
            << 25 << 28 << TRect{0, 0, 20, 20} << TRect{25, 28, 30, 30} << -25 << -28;
        QTest::newRow("source rect reversed")
            << 1 << 1 << TRect{6, 6, 2, 2} << TRect{1, 1, 5, 5} << 1 << 1;
        QTest::newRow("source rect past the source")
            << 0 << 0 << TRect{15, 15, 40, 40} << TRect{0, 0, 5, 5} << 15 << 15;
    }
    // The destination is filled with 200 and its damage cleared, so every pixel outside drawn must
    // still be 200 and the single damage entry must be exactly the drawn area.
    void DrawImage() {
        QFETCH(int, destX);
        QFETCH(int, destY);
        QFETCH(TRect, sourceRect);
        QFETCH(TRect, drawn);
        QFETCH(int, shiftX);
        QFETCH(int, shiftY);
        Surface source(20, 20);
        Paint(*source, Pattern);
        Surface dest(30, 30);
        dest->FillRect({0, 0, 30, 30}, 200);
        dest->DamageList.Clear();
        dest->DrawImage({destX, destY}, *source, sourceRect);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool inside =
                    x >= drawn.Left && x < drawn.Right && y >= drawn.Top && y < drawn.Bottom;
                QCOMPARE(int(dest->GetPixel({x, y})),
                         inside ? int(Pattern(x + shiftX, y + shiftY)) : 200);
            }
        QCOMPARE(Damage(*dest), (std::vector<TRect>{drawn}));
    }

    // Three draws that miss: one past the right edge, one wholly above and left, and one whose
    // source rectangle lies beyond the source's width. None of them touches a pixel or adds
    // damage.
    void DrawImageOutsideChangesNothing() {
        Surface source(10, 10);
        Paint(*source, Pattern);
        Surface dest(10, 10);
        dest->DrawImage({10, 0}, *source, {0, 0, 10, 10});
        dest->DrawImage({-10, -10}, *source, {0, 0, 10, 10});
        dest->DrawImage({0, 0}, *source, {10, 0, 20, 10});
        QVERIFY(dest->DamageList.Count() == 0);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(int(dest->GetPixel({x, y})), 0);
    }

    // With Transparent set, source pixels equal to TransparentIndex are skipped, so the even
    // columns holding 0 keep the destination's 9. Clearing Transparent copies those zeros too.
    void DrawImageTransparency() {
        Surface source(4, 1);
        Paint(*source, [](int x, int) { return std::uint8_t(x % 2 == 0 ? 0 : 5); });
        Surface dest(4, 1);
        dest->FillRect({0, 0, 4, 1}, 9);
        source.data->Transparent = 1;
        source.data->TransparentIndex = 0;
        dest->DrawImage({0, 0}, *source, {0, 0, 4, 1});
        QCOMPARE(int(dest->GetPixel({0, 0})), 9);
        QCOMPARE(int(dest->GetPixel({1, 0})), 5);
        QCOMPARE(int(dest->GetPixel({2, 0})), 9);
        source.data->Transparent = 0;
        dest->DrawImage({0, 0}, *source, {0, 0, 4, 1});
        QCOMPARE(int(dest->GetPixel({0, 0})), 0);
        QCOMPARE(int(dest->GetPixel({2, 0})), 0);
    }

    // Source and destination bands differ in height, so copied rows cross band edges on both sides
    // at different places; after the draw no segment of either image may stay locked.
    void DrawImageAcrossSegments() {
        Surface source(300, 700); // 4 segments of 175 lines
        QCOMPARE(source.image.Segments.size(), std::size_t(4));
        Paint(*source, Pattern);
        Surface dest(640, 480); // 5 segments of 96 lines
        dest->DrawImage({11, 150}, *source, {7, 100, 290, 400});
        for (auto& segment : source.image.Segments)
            QCOMPARE(segment->Pixels(), nullptr);
        for (auto& segment : dest.image.Segments)
            QCOMPARE(segment->Pixels(), nullptr);
        // Every 17th row is checked in full and other rows only at every 41st column, which keeps
        // the check short. The drawn area is 283 by 300 at (11, 150), and dest (11, 150) shows
        // source (7, 100), hence the shifts of -4 and -50.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; x += (y % 17 == 0 ? 1 : 41)) {
                const bool inside = x >= 11 && x < 294 && y >= 150 && y < 450;
                QCOMPARE(int(dest->GetPixel({x, y})), inside ? int(Pattern(x - 4, y - 50)) : 0);
            }
    }

    // Damage keeps rectangles normalised and cut to the 40 by 40 surface. A new rectangle inside
    // an earlier one is dropped, and one around an earlier one replaces it in place. Partial
    // overlaps and zero-width rectangles are both kept. In "around two" only the first enclosed
    // entry is replaced and the second stays.
    void DamageList_data() {
        QTest::addColumn<std::vector<TRect>>("added");
        QTest::addColumn<std::vector<TRect>>("kept");
        QTest::newRow("inside an earlier one") << std::vector<TRect>{{0, 0, 10, 10}, {2, 2, 5, 5}}
                                               << std::vector<TRect>{{0, 0, 10, 10}};
        QTest::newRow("around an earlier one") << std::vector<TRect>{{2, 2, 5, 5}, {0, 0, 10, 10}}
                                               << std::vector<TRect>{{0, 0, 10, 10}};
        QTest::newRow("partly overlapping") << std::vector<TRect>{{0, 0, 10, 10}, {5, 5, 20, 20}}
                                            << std::vector<TRect>{{0, 0, 10, 10}, {5, 5, 20, 20}};
        QTest::newRow("around two: first replaced")
            << std::vector<TRect>{{0, 0, 2, 2}, {4, 4, 6, 6}, {0, 0, 10, 10}}
            << std::vector<TRect>{{0, 0, 10, 10}, {4, 4, 6, 6}};
        QTest::newRow("cut to the surface")
            << std::vector<TRect>{{-5, 30, 8, 50}} << std::vector<TRect>{{0, 30, 8, 40}};
        QTest::newRow("reversed is normalised")
            << std::vector<TRect>{{8, 8, 3, 3}} << std::vector<TRect>{{3, 3, 8, 8}};
        QTest::newRow("empty is kept") << std::vector<TRect>{{0, 0, 10, 10}, {4, 4, 4, 9}}
                                       << std::vector<TRect>{{0, 0, 10, 10}, {4, 4, 4, 9}};
    }
    // After DamageAll the first entry is the whole surface.
    void DamageList() {
        QFETCH(std::vector<TRect>, added);
        QFETCH(std::vector<TRect>, kept);
        Surface s(40, 40);
        for (const TRect& r : added)
            s->AddDamage(r);
        QCOMPARE(Damage(*s), kept);
        s->DamageAll();
        QCOMPARE(Damage(*s).front(), (TRect{0, 0, 40, 40}));
    }

    // Source rows 90 to 99 span band 4 (rows 0 to 95) and band 3 (rows 96 to 191), and the
    // higher-numbered rows go first. Band 3's 4 rows, 96 to 99, land at 200 + (96 - 90) = 206, and
    // SourceY 92 is row 99's offset from band 3's bottom row, 191 - 99. Band 4 sends 6 rows from
    // offset 0 to y 200. Each transfer names the whole 96-line band and the device's selected
    // palette, and the header in info describes one band.
    void DisplayBandsFromTheBottom() {
        Surface s(640, 480);
        Paint(*s, Pattern);
        RecordingDevice dc;
        RV8ColourTable palette{};
        dc.SelectPalette(&palette);
        QCOMPARE(s->Display(dc, {100, 200}, {0, 90, 10, 100}), 10);
        QCOMPARE(dc.Transfers.size(), std::size_t(2));
        const RV8Transfer& first = dc.Transfers[0];
        QCOMPARE(first.Bits, s.image.Segments[3]->Lock());
        QCOMPARE(first.DestX, 100);
        QCOMPARE(first.DestY, 206);
        QCOMPARE(first.DestHeight, 4);
        QCOMPARE(first.SourceY, 92);
        QCOMPARE(first.Lines, 96);
        QCOMPARE(first.LineBytes, 640);
        QCOMPARE(first.Palette, &palette);
        const RV8Transfer& second = dc.Transfers[1];
        QCOMPARE(second.Bits, s.image.Segments[4]->Lock());
        QCOMPARE(second.DestY, 200);
        QCOMPARE(second.DestHeight, 6);
        QCOMPARE(second.SourceY, 0);
        QCOMPARE(s.info.biWidth, 640);
        QCOMPARE(s.info.biHeight, 96);
        QCOMPARE(s.info.biSizeImage, 96u * 640u);
        for (int y = 90; y < 100; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(dc.At(100 + x, 200 + y - 90), int(Pattern(x, y)));
    }

    // The rows cover a whole image, a rectangle that starts and ends inside bands, an odd width of
    // 301, and a single corner pixel.
    void DisplayShowsPixelsInPlace_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<TRect>("sourceRect");
        QTest::newRow("whole 640x480") << 640 << 480 << TRect{0, 0, 640, 480};
        QTest::newRow("band edges") << 640 << 480 << TRect{3, 95, 600, 289};
        QTest::newRow("odd width") << 301 << 700 << TRect{1, 170, 300, 530};
        QTest::newRow("one pixel") << 5 << 3 << TRect{4, 2, 5, 3};
    }
    // A negative destination x is passed through unchanged. The canvas size equals the rectangle's
    // area, so each pixel is shown exactly once. Display returns the number of rows and leaves
    // every segment unlocked.
    void DisplayShowsPixelsInPlace() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(TRect, sourceRect);
        Surface s(static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
        Paint(*s, Pattern);
        RecordingDevice dc;
        const TPoint dest{-7, 12};
        QCOMPARE(s->Display(dc, dest, sourceRect), sourceRect.Height());
        QCOMPARE(dc.Canvas.size(), std::size_t(sourceRect.Width() * sourceRect.Height()));
        for (int y = sourceRect.Top; y < sourceRect.Bottom; ++y)
            for (int x = sourceRect.Left; x < sourceRect.Right; ++x)
                QCOMPARE(dc.At(dest.X + x - sourceRect.Left, dest.Y + y - sourceRect.Top),
                         int(Pattern(x, y)));
        for (auto& segment : s.image.Segments)
            QCOMPARE(segment->Pixels(), nullptr);
    }

    // Data made without a bitmap header can be built and freed, but Display refuses to run on it.
    void DisplayNeedsBitmapInfo() {
        TRV8Image image;
        image.NewImage("x", 4, 4);
        auto data = image.CreateImageData(nullptr);
        RecordingDevice dc;
        QCOMPARE(ErrorMessage([&] {
                     data->Display(dc, {0, 0}, {0, 0, 4, 4});
                 }),
                 QString("PBMInfo not initialized for Display"));
        image.FreeImageData(std::move(data));
    }

    // With no damage nothing is sent. The fill adds {2, 3, 6, 8}, 4 by 5 pixels, and AddDamage
    // adds 5 by 8, so a 60-pixel canvas means each rectangle was shown once, offset by the
    // destination (100, 50); DisplayDamage then empties the list. At returns -1 where nothing was
    // drawn.
    void DisplayDamageShowsEachRectOnce() {
        Surface s(50, 40);
        Paint(*s, Pattern);
        RecordingDevice dc;
        s->DisplayDamage(dc, {0, 0});
        QVERIFY(dc.Transfers.empty());

        s->FillRect({2, 3, 6, 8}, 77);
        s->AddDamage({30, 30, 35, 38});
        s->DisplayDamage(dc, {100, 50});
        QCOMPARE(s->DamageList.Count(), 0);
        QCOMPARE(dc.Canvas.size(), std::size_t(4 * 5 + 5 * 8));
        QCOMPARE(dc.At(102, 53), 77);
        QCOMPARE(dc.At(105, 57), 77);
        QCOMPARE(dc.At(130, 80), int(Pattern(30, 30)));
        QCOMPARE(dc.At(134, 87), int(Pattern(34, 37)));
        QCOMPARE(dc.At(101, 53), -1);
        s->Display(dc, {0, 0}, {0, 0, 1, 1});
        QCOMPARE(s->DamageList.Count(), 0); // Display alone leaves damage as it is
    }

    // The pixels are painted through data that is then freed, and DisplayOn on the image alone
    // still shows all 5 bands. The bottom band goes first, at 4 + 384, and afterwards no segment
    // keeps its Showing flag set. An image never given NewImage sends nothing.
    void DisplayOnShowsReadyImagesOnly() {
        TRV8Image image;
        image.NewImage("x", 640, 480);
        auto data = image.CreateImageData(nullptr);
        Paint(*data, Pattern);
        image.FreeImageData(std::move(data));
        RecordingDevice dc;
        TRV8BitmapInfo info;
        image.DisplayOn(dc, {3, 4}, info);
        QCOMPARE(dc.Transfers.size(), std::size_t(5));
        QCOMPARE(dc.Transfers[0].DestY, 4 + 384);
        QCOMPARE(dc.Transfers[4].DestY, 4);
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x += 13)
                QCOMPARE(dc.At(3 + x, 4 + y), int(Pattern(x, y)));
        for (auto& segment : image.Segments)
            QCOMPARE(segment->Flags & RV8SegmentFlags::Showing, 0);

        TRV8Image none;
        RecordingDevice other;
        none.DisplayOn(other, {0, 0}, info);
        QVERIFY(other.Transfers.empty());
    }
};

QTEST_GUILESS_MAIN(TestEngineSurface)
#include "tst_engine_surface.moc"
