/*
 * Checks ReadPngPicture against Qt's own decoder. The shipped PNGs in the folder named by
 * VEXLET_PROGRAM_DIR must match what QImage reads from them, converted to ARGB32. A freshly saved
 * PNG that is cut short, replaced by garbage or deleted must give a null image.
 */
#include "PngPicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Pictures read through libpng match what Qt's own reader makes of the same files, and files
// that are not whole PNGs give nothing.
class PngPictureTest : public QObject {
    Q_OBJECT

private slots:
    void ShippedPicturesReadAsQtReadsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("column marker") << QStringLiteral("cursor.png");
        QTest::newRow("emblem with transparent corners") << QStringLiteral("vexlet.png");
    }
    void ShippedPicturesReadAsQtReadsThem() {
        QFETCH(QString, name);
        const QString file = qEnvironmentVariable("VEXLET_PROGRAM_DIR") + u'/' + name;
        // ReadPngPicture is expected to give Format_ARGB32, and QImage equality also compares
        // formats, so Qt's result is converted first.
        const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!expected.isNull(), qPrintable(file));
        QCOMPARE(ReadPngPicture(file), expected);
    }

    void BrokenFilesGiveNothing_data() {
        QTest::addColumn<int>("keep"); // bytes of a good file kept; -1: garbage, -2: no file
        QTest::newRow("missing") << -2;
        QTest::newRow("empty") << 0;
        QTest::newRow("signature only") << 8;
        QTest::newRow("header only") << 33;
        QTest::newRow("cut in the pixels") << 60;
        QTest::newRow("not a picture") << -1;
    }
    void BrokenFilesGiveNothing() {
        QFETCH(int, keep);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        QImage good(40, 30, QImage::Format_RGB32);
        good.fill(qRgb(10, 200, 30));
        // y stays below 30, inside both the 40-pixel width and the 30-pixel height.
        for (int y = 0; y < 30; ++y)
            good.setPixel(y, y, qRgb(y * 8, 0, 255 - y));
        QVERIFY(good.save(file, "PNG", 100)); // uncompressed, so a cut lands in the pixels
        QFile out(file);
        QVERIFY(out.open(QIODevice::ReadWrite));
        const QByteArray bytes = out.readAll();
        // With more than 60 bytes, every row that keeps bytes cuts the file short rather than
        // keeping it whole.
        QVERIFY(bytes.size() > 60);
        // The undamaged file must read correctly first, so a null result later comes from the
        // damage and not from the reader.
        QVERIFY(ReadPngPicture(file) == good.convertToFormat(QImage::Format_ARGB32));
        // Truncating and rewinding makes the kept prefix replace the whole file instead of
        // overwriting only its start.
        out.resize(0);
        out.seek(0);
        if (keep >= 0)
            out.write(bytes.left(keep));
        else
            out.write(QByteArray(500, 'x'));
        out.close();
        // The file is removed only after it is closed, giving the "missing" row a path with no
        // file.
        if (keep == -2)
            QFile::remove(file);
        QVERIFY(ReadPngPicture(file).isNull());
    }
};

QTEST_GUILESS_MAIN(PngPictureTest)
#include "PngPictureTest.moc"
