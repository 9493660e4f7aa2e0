#include "ContentFiles.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class EmblemPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void ColumnMarkerMatchesItsTable();
    void EmblemIsSquareWithSoftCorners();
    void SameBytesOnEveryRun();
};

// The column marker, pixel by pixel: an upward pyramid on the board's backdrop colour.
void EmblemPicturesTest::ColumnMarkerMatchesItsTable() {
    static const char* const rows[] = {
        ".....W.....", "....Wkk....", "....Wkk....", "...WgkWk...", "...WgkWk...", "..WggkWgk..",
        "..WggkWgk..", ".WgggkWggk.", ".WgggkWggk.", "WggggkWgggk", "WggggkWgggk", "Wkkkkkkkkkk",
    };
    const auto colour = [](char c) {
        switch (c) {
        case '.':
            return qRgb(255, 235, 217);
        case 'W':
            return qRgb(255, 255, 255);
        case 'g':
            return qRgb(128, 128, 128);
        default:
            return qRgb(13, 13, 13);
        }
    };
    const QImage marker(ProgramFile(QStringLiteral("cursor.png")));
    QCOMPARE(marker.size(), QSize(11, 12));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 11; ++x)
            QVERIFY2(marker.pixel(x, y) == colour(rows[y][x]),
                     qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
}

void EmblemPicturesTest::EmblemIsSquareWithSoftCorners() {
    const QImage emblem(ProgramFile(QStringLiteral("vexlet.png")));
    QCOMPARE(emblem.size(), QSize(64, 64));
    QVERIFY(emblem.hasAlphaChannel());
    QCOMPARE(qAlpha(emblem.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(emblem.pixel(63, 63)), 0);
    QCOMPARE(qAlpha(emblem.pixel(32, 32)), 255);
    // The point of the V is the yellow settled tile.
    const QRgb point = emblem.pixel(27, 41);
    QVERIFY(qRed(point) > 200 && qGreen(point) > 180 && qBlue(point) < 120);
}

void EmblemPicturesTest::SameBytesOnEveryRun() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList args = {SourceFile(QStringLiteral("assets/emblem/cursor.txt")), dir.path()};
    QCOMPARE(QProcess::execute(ProgramFile(QStringLiteral("emblemforge")), args), 0);
    for (const char* name : {"vexlet.png", "cursor.png"})
        QVERIFY2(ReadAll(dir.filePath(name)) == ReadAll(ProgramFile(name)), name);
}

QTEST_GUILESS_MAIN(EmblemPicturesTest)
#include "EmblemPicturesTest.moc"
