#include "ContentFiles.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

class EmblemPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void ColumnMarkerMatchesItsTable();
    void EmblemIsSquareWithSoftCorners();
    void DenseCopiesAreRepaints_data();
    void DenseCopiesAreRepaints();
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

void EmblemPicturesTest::DenseCopiesAreRepaints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const char* name : {"vexlet", "cursor"})
        for (int scale : {2, 3})
            QTest::newRow(qPrintable(QStringLiteral("%1@%2x").arg(name).arg(scale)))
                << QString::fromLatin1(name) << scale;
}

// Each copy for dense screens is painted at its size: the same picture, in the same colours,
// but no enlargement of the 1x one.
void EmblemPicturesTest::DenseCopiesAreRepaints() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage base =
        QImage(ProgramFile(name + QStringLiteral(".png"))).convertToFormat(QImage::Format_ARGB32);
    const QImage copy = QImage(ProgramFile(name + QStringLiteral("@%1x.png").arg(scale)))
                            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(copy.size(), base.size() * scale);
    const QImage enlarged =
        base.scaled(base.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage smoothed =
        base.scaled(base.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(copy != enlarged);
    QVERIFY(copy != smoothed);
    // Yet the same picture: sampled at the middle of each 1x pixel's block, the copy keeps to
    // the 1x colours on average.
    long long difference = 0;
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x) {
            const QRgb a = base.pixel(x, y);
            const QRgb b = copy.pixel(x * scale + scale / 2, y * scale + scale / 2);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    const double perPixel = double(difference) / (base.width() * base.height());
    QVERIFY2(perPixel < 60, qPrintable(QString::number(perPixel)));
    // The corners stay what they are at 1x: see-through for the emblem, backdrop for the marker.
    QCOMPARE(copy.pixel(0, 0), base.pixel(0, 0));
    QCOMPARE(copy.pixel(copy.width() - 1, 0), base.pixel(base.width() - 1, 0));
}

void EmblemPicturesTest::SameBytesOnEveryRun() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList args = {SourceFile(QStringLiteral("assets/emblem/cursor.txt")), dir.path()};
    QCOMPARE(QProcess::execute(ProgramFile(QStringLiteral("emblemforge")), args), 0);
    for (const char* name : {"vexlet.png", "cursor.png", "vexlet@2x.png", "cursor@2x.png",
                             "vexlet@3x.png", "cursor@3x.png"})
        QVERIFY2(ReadAll(dir.filePath(name)) == ReadAll(ProgramFile(name)), name);
}

QTEST_GUILESS_MAIN(EmblemPicturesTest)
#include "EmblemPicturesTest.moc"
