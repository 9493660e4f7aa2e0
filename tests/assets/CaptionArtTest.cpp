// The forge's captions: read from a translation source, falling back to English where a
// translation is missing, and set smaller where they would not fit their picture.
#include "ArtStyle.h"
#include "CaptionTranslations.h"
#include "ForgeArt.h"
#include "ForgeFonts.h"

#include <QBuffer>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// Wraps the fixture text in a read-only in-memory device, so CaptionTranslations::Read reads it as
// a file named "fixture.ts". brokenSourceIsRefused expects that name at the head of every error
// message.
CaptionTranslations ReadTs(const QByteArray& text) {
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return CaptionTranslations::Read(buffer, QStringLiteral("fixture.ts"));
}

// The columns in which two pictures of the same size differ, as [first, last]; {-1, -1} when
// they are the same.
std::pair<int, int> DifferingColumns(const QImage& a, const QImage& b) {
    // A value of -1 means nothing was found yet. For identical pictures both values stay -1, which
    // callers catch with first >= 0 or first >= 3.
    int first = -1, last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // Rows are scanned top to bottom, so the first difference found need not be the
                // leftmost one. With differences at (9, 0) and (4, 2), first goes from 9 to 4 and
                // last stays 9. Only a's bounds are used, so b must be at least as large.
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// Any pixel with nonzero alpha counts as ink, so these checks see untouched pixels only if they
// are fully transparent.
bool InkInRow(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0)
            return true;
    return false;
}

// Same rule as InkInRow, applied down one column.
bool InkInColumn(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(x, y)) != 0)
            return true;
    return false;
}

} // namespace

class CaptionArtTest : public QObject {
    Q_OBJECT

private slots:
    // One font set is made before the first test and shared by every paint call below. The
    // unique_ptr frees it with the test object.
    void initTestCase() { fonts_ = std::make_unique<ForgeFonts>(); }

    // Each row pairs a picture name with the caption expected from the German fixture. The "&"
    // that marks the underlined letter is kept as it appears in the source.
    void captionsComeFromTheTranslationSource_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("caption");
        QTest::newRow("finished, marks kept") << "strt_btn"
                                              << "Runde &starten";
        QTest::newRow("finished label") << "time_tx"
                                        << "Zeit";
        // From here on the rows expect the English text, because a translation marked unfinished,
        // vanished or obsolete, or left empty, is not used.
        QTest::newRow("unfinished") << "next_btn"
                                    << "&Next phrase";
        QTest::newRow("vanished") << "exit_btn"
                                  << "&Exit round";
        QTest::newRow("obsolete") << "hint_btn"
                                  << "&Use hint";
        QTest::newRow("empty") << "opts_btn"
                               << "&Options";
        // "&Help" is translated only under TFormVexlet, so the PictureCaption context does not
        // supply it and the English stays.
        QTest::newRow("only in another context") << "help_btn"
                                                 << "&Help";
        // plaque1 has no message in the fixture and still gets its English caption. tile expects
        // an empty caption.
        QTest::newRow("missing") << "plaque1"
                                 << "Player";
        QTest::newRow("no words") << "tile"
                                  << "";
    }
    void captionsComeFromTheTranslationSource() {
        QFETCH(QString, image);
        QFETCH(QString, caption);
        const CaptionTranslations german = ReadTs(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TFormVexlet</name>
    <message><source>&amp;Help</source><translation>&amp;Hilfe (Fenster)</translation></message>
</context>
<context>
    <name>PictureCaption</name>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="14"/>
        <source>&amp;Start round</source>
        <translatorcomment>underlined letter differs from English</translatorcomment>
        <translation>Runde &amp;starten</translation>
    </message>
    <message><source>Time</source><translation>Zeit</translation></message>
    <message><source>&amp;Next phrase</source><translation type="unfinished">&amp;Nächster</translation></message>
    <message><source>&amp;Exit round</source><translation type="vanished">Runde &amp;beenden</translation></message>
    <message><source>&amp;Use hint</source><translation type="obsolete">&amp;Tipp nutzen</translation></message>
    <message><source>&amp;Options</source><translation></translation></message>
</context>
</TS>
)");
        // Caption takes a std::string key, so the QString picture name is converted here.
        QCOMPARE(german.Caption(image.toStdString()), caption);
    }

    // Each row is a source the reader must refuse: truncated XML, well-formed XML without a TS
    // root, and no bytes at all.
    void brokenSourceIsRefused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("cut short") << QByteArray("<TS version=\"2.1\"><context><name>Pic");
        QTest::newRow("not a translation") << QByteArray("<html><body/></html>");
        QTest::newRow("empty") << QByteArray();
    }
    // A build with a damaged translation stops, naming the file, rather than ship English
    // pictures under a language's name.
    void brokenSourceIsRefused() {
        QFETCH(QByteArray, text);
        try {
            ReadTs(text);
            // This line is reached only if Read returned, and QFAIL ends the test here. Exceptions
            // of types other than std::runtime_error are not caught in this slot.
            QFAIL("read without complaint");
        } catch (const std::runtime_error& error) {
            // The message must begin with the source name and a colon, so the error points at the
            // broken file.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(QStringLiteral("fixture.ts:")),
                     error.what());
        }
    }

    // The button's caption is set smaller to stay clear of the slab's ends; its words are
    // painted, not left out.
    void longButtonCaptionIsSetSmaller() {
        using namespace ArtStyle;
        const QString caption = QStringLiteral("Prendre un indice tout de suite");
        // The button is first painted with no caption, so the columns where the two pictures
        // differ are exactly the caption's ink.
        const QImage blank = PaintButton(*fonts_, "hint_btn", QString(), -1).Picture;
        const QImage painted = PaintButton(*fonts_, "hint_btn", caption, 11).Picture;
        const auto [first, last] = DifferingColumns(blank, painted);
        QVERIFY(first >= 0);
        // Ink must start at column 8 or later and end before ButtonWidth - 8, which leaves 8 clear
        // columns at each end.
        QVERIFY2(first >= 8 && last < ButtonWidth - 8,
                 qPrintable(QStringLiteral("ink from %1 to %2").arg(first).arg(last)));
        // Wide enough to be the whole caption, not a part of it.
        QVERIFY(last - first > ButtonWidth / 2);
    }

    void longOrTallLabelStaysInside_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("long") << "Meilleure partie";
        QTest::newRow("descenders") << "Tipps";
        QTest::newRow("long, descenders") << "Spielpunktzahl";
    }
    // Clock labels stand on the parchment: no ink in the label's first column or bottom row,
    // where the word would be cut.
    void longOrTallLabelStaysInside() {
        QFETCH(QString, word);
        // Column 0 and the bottom row must be clear while column 60 still holds ink, so the word
        // is set to fit rather than cut off or left unpainted.
        const QImage label = PaintLabel(*fonts_, "score_tx", word, 66, 61).Picture;
        QVERIFY(!InkInColumn(label, 0));
        QVERIFY(!InkInRow(label, label.height() - 1));
        QVERIFY(InkInColumn(label, 60));
    }

    void longPlaqueCaptionStaysOnTheWood() {
        using namespace ArtStyle;
        // As with the button, a plaque with no caption gives the background to compare against.
        // The ink must leave the first 3 columns clear, stop before FieldLeft - 2, and span more
        // than half of that width.
        const QImage blank = PaintPlaque(*fonts_, "plaque1", QString()).Picture;
        const QImage painted = PaintPlaque(*fonts_, "plaque1", QStringLiteral("Spielerin")).Picture;
        const auto [first, last] = DifferingColumns(blank, painted);
        QVERIFY(first >= 3);
        QVERIFY(last < FieldLeft - 2);
        QVERIFY(last - first > (FieldLeft - 2) / 2);
    }

private:
    std::unique_ptr<ForgeFonts> fonts_;
};

QTEST_MAIN(CaptionArtTest)
#include "CaptionArtTest.moc"
