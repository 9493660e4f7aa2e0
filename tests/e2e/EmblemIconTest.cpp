// The window icon's emblem: which sizes it carries, from the build tree's layout and the installed
// one, and what a damaged picture does.
#include "AppIdentity.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

using Sizes = QList<int>;

// Writes the emblem at each size under folder/theme; a size listed in damaged gets bytes that are
// no picture at all.
void WriteEmblems(const QString& folder, const Sizes& sizes, const Sizes& damaged = {}) {
    for (const int size : sizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        QVERIFY(QDir().mkpath(dir));
        const QString file = dir + QLatin1Char('/') + AppId + QStringLiteral(".png");
        if (damaged.contains(size)) {
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("\x89PNG\r\n\x1a\nnot really");
            continue;
        }
        QImage picture(size, size, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(file, "PNG"));
    }
}

Sizes SidesOf(const QIcon& icon) {
    Sizes sides;
    for (const QSize& size : icon.availableSizes())
        sides.append(size.width());
    std::sort(sides.begin(), sides.end());
    return sides;
}

} // namespace

class EmblemIconTest : public QObject {
    Q_OBJECT

private slots:
    void SizesUpToTheLargestAsked_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<Sizes>("shipped");
        QTest::addColumn<Sizes>("damaged");
        QTest::addColumn<int>("largest");
        QTest::addColumn<Sizes>("expected");
        const Sizes all{16, 24, 32, 48, 64, 128, 256, 512};
        QTest::newRow("build tree, small ones first")
            << "program/icons/hicolor" << all << Sizes{} << SmallEmblemSize
            << Sizes{16, 24, 32, 48, 64};
        QTest::newRow("build tree, every size")
            << "program/icons/hicolor" << all << Sizes{} << 512 << all;
        QTest::newRow("installed beside the program folder")
            << "icons/hicolor" << all << Sizes{} << SmallEmblemSize << Sizes{16, 24, 32, 48, 64};
        QTest::newRow("a missing size is left out") << "program/icons/hicolor" << Sizes{16, 48, 256}
                                                    << Sizes{} << 512 << Sizes{16, 48, 256};
        QTest::newRow("a damaged picture is left out")
            << "program/icons/hicolor" << all << Sizes{24, 512} << 512
            << Sizes{16, 32, 48, 64, 128, 256};
    }

    void SizesUpToTheLargestAsked() {
        QFETCH(QString, theme);
        QFETCH(Sizes, shipped);
        QFETCH(Sizes, damaged);
        QFETCH(int, largest);
        QFETCH(Sizes, expected);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("program")));
        WriteEmblems(root.filePath(theme), shipped, damaged);

        const QIcon icon = EmblemIcon(root.filePath(QStringLiteral("program")), largest);

        QCOMPARE(SidesOf(icon), expected);
    }

    // The small sizes are built into the program for the first window; they must be the icons
    // the desktop gets, pixel for pixel.
    void BuiltInSmallSizesAreTheShippedIcons() {
        const QList<QImage> builtIn = SmallEmblemPictures();
        const QList<QImage> shipped =
            EmblemPictures(QStringLiteral(VEXLET_PROGRAM_FOLDER), SmallEmblemSize);
        QCOMPARE(builtIn.size(), 5);
        QCOMPARE(builtIn.size(), shipped.size());
        for (qsizetype i = 0; i < builtIn.size(); ++i)
            QCOMPARE(builtIn[i], shipped[i].convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(SidesOf(EmblemIcon(builtIn)), (Sizes{16, 24, 32, 48, 64}));
    }
};

QTEST_MAIN(EmblemIconTest)
#include "EmblemIconTest.moc"
