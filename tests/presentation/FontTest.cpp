/*
 * Checks a bitmap font whose glyphs are copied from a sheet image held in a library: widths and
 * text rectangles measured from the metrics alone, the errors raised for bad names, glyph boxes
 * copied onto a work image, the sheet shared between fonts by use count, and the plaques that
 * carry centred names. Fonts that only measure are built with a null library. Drawing tests load
 * FontLibrary, draw onto a created work image and then release each image data and image node they
 * acquired.
 */
#include "BoardPainting.h"
#include "LibraryFixture.h"
#include "RV8Font.h"

#include <QtTest>

namespace {

// Every sheet pixel tells where it came from.
int SheetPixel(int x, int y) {
    // Ranges from 1 to 250 and is never 0, so a copied sheet pixel can't be mistaken for an
    // untouched work pixel, which these tests read as 0.
    return (x * 7 + y * 13) % 250 + 1;
}

// Both font names get sheets of the same size. Each plaque is one flat index, 40 or 41, so a
// plaque pixel shows which plaque it was copied from.
std::unique_ptr<TRV8Library> FontLibrary() {
    return fixture::Library({
        fixture::Image("07ma16be", 600, 150, SheetPixel),
        fixture::Image("07ma16bh", 600, 150, SheetPixel),
        fixture::Image("plaque1", 160, 31, [](int, int) { return 40; }),
        fixture::Image("plaque2", 160, 31, [](int, int) { return 41; }),
    });
}

} // namespace

class FontTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TRV8Font::RegisterGameFontMetrics(); }
    void TextWidths_data();
    void TextWidths();
    void TextRectAtPosition();
    void BadNames_data();
    void BadNames();
    void DrawsGlyphBoxesWhereTextRectSays();
    void CaronLettersAndSkippedCharacters();
    void SheetIsSharedAndReleased();
    void PlaquesCarryCentredText();
};

// An empty string measures 0. Each character the table does not cover, a tab and a C1 control
// included, adds 2; the caron letters are measured as the codes the row names give.
void FontTest::TextWidths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("A") << QStringLiteral("A") << 15;
    QTest::newRow("AB") << QStringLiteral("AB") << 26;
    QTest::newRow("space and tilde") << QStringLiteral(" ~") << 6 + 17;
    QTest::newRow("tab counts 2") << QStringLiteral("\t") << 2;
    QTest::newRow("C1 control counts 2") << QString(QChar(0x85)) << 2;
    QTest::newRow("S caron is code 127") << QString(QChar(0x160)) << 10;
    QTest::newRow("s caron is code 160") << QString(QChar(0x161)) << 7;
    QTest::newRow("y diaeresis, last glyph") << QString(QChar(0xFF)) << 11;
    QTest::newRow("outside the table counts 2") << QString(QChar(0x4E00)) << 2;
}

void FontTest::TextWidths() {
    QFETCH(QString, text);
    QFETCH(int, width);
    // No library is needed to measure, because the width comes from the registered metrics and not
    // from the sheet.
    const TRV8Font font(nullptr, "07ma16be");
    QCOMPARE(font.TextWidth(text), width);
}

void FontTest::TextRectAtPosition() {
    const TRV8Font font(nullptr, "07ma16be");
    // Right is 5 + 26, the width of "AB"; bottom is 7 + 25, one line height.
    QCOMPARE(font.TextRect({5, 7}, QStringLiteral("AB")), (TRect{5, 7, 31, 32}));
    // Empty text gives an empty rectangle at the pen.
    QCOMPARE(font.TextRect({5, 7}, QString()), (TRect{5, 7, 5, 7}));
    QCOMPARE(font.LineHeight, 25);
    QCOMPARE(font.RowPitch, 25);
}

// The first two characters are read as the font number. A non-number fails the integer parse, a
// number outside 0 to 40 is rejected, and a number with no metrics is reported as not loaded.
void FontTest::BadNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "7xma16be"
                                  << "'7x' is not a valid integer value";
    QTest::newRow("empty") << ""
                           << "'' is not a valid integer value";
    QTest::newRow("above 40") << "41abcdef"
                              << "Invalid font name";
    QTest::newRow("negative") << "-1abcdef"
                              << "Invalid font name";
    QTest::newRow("empty slot") << "05ma16be"
                                << "Font not loaded";
}

void FontTest::BadNames() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    try {
        TRV8Font font(nullptr, name.toStdString());
        // Reached only if the constructor returned without throwing.
        QFAIL("no error raised");
    } catch (const KelFontException& e) {
        QCOMPARE(QString::fromStdString(e.what()), message);
    }
    // A missing sheet raises the library's own error.
    auto library = fixture::Library({fixture::Image("other", 4, 4, [](int, int) { return 1; })});
    // With a library and a valid number, a sheet name missing from the library raises the
    // library's exception, not the font's.
    QVERIFY_THROWS_EXCEPTION(RV8Exception, TRV8Font(library.get(), "07nosuch"));
}

void FontTest::DrawsGlyphBoxesWhereTextRectSays() {
    auto library = FontLibrary();
    const TRV8Font font(library.get(), "07ma16be");
    TImageNode* work = library->CreateImage("_test", 200, 40);
    TRV8ImageData* surface = library->AcquireImageData(work);

    // DrawText moves the pen by the drawn width: 68 + 15 + 11 = 94.
    TPoint pen{68, 3};
    font.DrawText(pen, *surface, QStringLiteral("AB"));
    QCOMPARE(pen.X, 94);
    QCOMPARE(font.TextRect({68, 3}, QStringLiteral("AB")), (TRect{68, 3, 94, 28}));
    // "A" is glyph 33: its box is the sheet's 15 x 25 at (19, 25); "B" is 11 wide at (34, 25).
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 15; ++x)
            QCOMPARE(int(surface->GetPixel({68 + x, 3 + y})), SheetPixel(19 + x, 25 + y));
        for (int x = 0; x < 11; ++x)
            QCOMPARE(int(surface->GetPixel({83 + x, 3 + y})), SheetPixel(34 + x, 25 + y));
    }
    // The pixels just right of "B", just left of "A" and one row below the boxes stay 0: nothing
    // is drawn outside the boxes.
    QCOMPARE(int(surface->GetPixel({94, 3})), 0);
    QCOMPARE(int(surface->GetPixel({67, 3})), 0);
    QCOMPARE(int(surface->GetPixel({70, 28})), 0);
    library->ReleaseImageData(work);
    library->ReleaseImage(work);
}

void FontTest::CaronLettersAndSkippedCharacters() {
    auto library = FontLibrary();
    const TRV8Font font(library.get(), "07ma16be");
    TImageNode* work = library->CreateImage("_test", 100, 30);
    TRV8ImageData* surface = library->AcquireImageData(work);

    // Code 127 is glyph 95: the last of row 2; code 160 is glyph 96, the first of row 3.
    const TRV8Glyph g95 = FontMetrics07().Glyphs[95];
    TPoint pen{0, 0};
    // The pen ends glyph 95's width plus 2 from its start.
    font.DrawText(pen, *surface, QString(QChar(0x160)) + QChar('\t') + QChar(0x85));
    QCOMPARE(pen.X, g95.Width + 2);
    QCOMPARE(int(surface->GetPixel({0, 0})), SheetPixel(g95.X - 1, 50));

    pen = {0, 0};
    font.DrawText(pen, *surface, QString(QChar(0x161)));
    QCOMPARE(pen.X, 7);
    QCOMPARE(int(surface->GetPixel({0, 0})), SheetPixel(0, 75));
    library->ReleaseImageData(work);
    library->ReleaseImage(work);
}

void FontTest::SheetIsSharedAndReleased() {
    auto library = FontLibrary();
    {
        const TRV8Font a(library.get(), "07ma16be");
        // The upper-case name finds the same sheet, so both fonts hold one node and its use count
        // is 2.
        const TRV8Font b(library.get(), "07MA16BE");
        TImageNode* node = library->FindLoadedImage("07ma16be");
        QVERIFY(node != nullptr);
        QCOMPARE(node->UseCount, 2);
    }
    // Once both fonts are gone, the sheet is unloaded.
    QVERIFY(library->FindLoadedImage("07ma16be") == nullptr);

    // A font outliving its library forgets it instead of touching freed memory.
    auto font = std::make_unique<TRV8Font>(library.get(), "07ma16be");
    library.reset();
    // Measuring still works after the library is gone, since widths come from the metrics.
    QCOMPARE(font->TextWidth(QStringLiteral("A")), 15);
    font.reset();
}

void FontTest::PlaquesCarryCentredText() {
    auto library = FontLibrary();
    const TRV8Font font(library.get(), "07ma16be");
    const TRV8Font alt(library.get(), "07ma16bh");
    TImageNode* p1 = library->AcquireImage("plaque1");
    TImageNode* p2 = library->AcquireImage("plaque2");
    TImageNode* w1 = library->CreateImage("_WORK1_", 160, 31);
    TImageNode* w2 = library->CreateImage("_WORK2_", 160, 31);
    // The order is the two plaques and then the two work images they are copied into.
    const PlaqueSurfaces plaques{*library->AcquireImageData(p1), *library->AcquireImageData(p2),
                                 *library->AcquireImageData(w1), *library->AcquireImageData(w2)};

    // No record for this level and limit: the record plaque is a plain copy.
    QVERIFY(!UpdatePlaques(plaques, font, alt, QStringLiteral("AB"), std::nullopt));
    QCOMPARE(int(plaques.RecordWork.GetPixel({93, 3})), 41);
    // "AB" is 26 wide: it starts at 68 + 25 = 93.
    QCOMPARE(PlaqueTextPos(26), (TPoint{93, 3}));
    QCOMPARE(int(plaques.PlayerWork.GetPixel({93, 3})), SheetPixel(19, 25));
    // One pixel left of the text, the player work image still shows plaque1's index 40.
    QCOMPARE(int(plaques.PlayerWork.GetPixel({92, 3})), 40);

    // With a record holder given, UpdatePlaques returns true.
    QVERIFY(UpdatePlaques(plaques, font, alt, QStringLiteral("AB"), QStringLiteral("A")));
    // "A" is 15 wide: 68 + 30.
    QCOMPARE(int(plaques.RecordWork.GetPixel({98, 3})), SheetPixel(19, 25));
    // (76 - 15) / 2 = 30 in integer division, so pixel 97 still shows plaque2.
    QCOMPARE(int(plaques.RecordWork.GetPixel({97, 3})), 41);
    for (TImageNode* n : {p1, p2, w1, w2}) {
        library->ReleaseImageData(n);
        library->ReleaseImage(n);
    }
}

QTEST_GUILESS_MAIN(FontTest)
#include "FontTest.moc"
