// The About screen's emblem on a screen of the scale in QT_SCALE_FACTOR (CTest runs it at
// several): it is drawn from the copy painted for that scale, stretched to fill its place to the
// device pixel, and copies that cannot serve are passed over.
#include "AboutScreen.h"
#include "DensePictureLabel.h"
#include "DensePictures.h"
#include "PictureLibraryChoice.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>

namespace {

const std::array<QColor, 4> CopyColours = {QColor(), QColor(200, 0, 0), QColor(0, 200, 0),
                                           QColor(0, 0, 200)};

// "vexlet.png" in dir and its copies of the scales given, each of its own colour and size side
// times the scale (unless sizes says otherwise).
QString WriteEmblems(const QTemporaryDir& dir, const QList<int>& scales,
                     const QList<int>& sides = {}) {
    const QString base = dir.filePath(QStringLiteral("vexlet.png"));
    for (qsizetype i = 0; i < scales.size(); ++i) {
        const int scale = scales[i];
        const int side = i < sides.size() ? sides[i] : 64 * scale;
        QImage copy(side, side, QImage::Format_RGB32);
        copy.fill(CopyColours[static_cast<std::size_t>(scale)]);
        copy.save(PictureLibraryChoice::FileNameFor(base, scale), "PNG");
    }
    return base;
}

} // namespace

class AboutEmblemScaleTest : public QObject {
    Q_OBJECT
private slots:
    void emblemFillsItsPlaceFromTheCopyThatFits();
    void copiesThatCannotServeArePassedOver_data();
    void copiesThatCannotServeArePassedOver();
};

void AboutEmblemScaleTest::emblemFillsItsPlaceFromTheCopyThatFits() {
    QTemporaryDir dir;
    bool showSplash = true;
    AboutServices services;
    services.ShowSplash = &showSplash;
    services.EmblemFile = WriteEmblems(dir, {1, 2, 3});
    TDlgAbout dialog(services);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const qreal ratio = dialog.devicePixelRatioF();
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    const QColor expected =
        CopyColours[static_cast<std::size_t>(PictureLibraryChoice::ScaleFor(ratio))];

    QImage shot = dialog.grab().toImage();
    shot.setDevicePixelRatio(1);
    const auto edge = [ratio](int logical) {
        return static_cast<int>(std::lround(logical * ratio));
    };
    const QRect place = dialog.ProgramIcon->geometry();
    QCOMPARE(place, QRect(20, 20, 65, 57));
    const QRect filled(
        QPoint(edge(place.left()), edge(place.top())),
        QPoint(edge(place.left() + place.width()) - 1, edge(place.top() + place.height()) - 1));
    for (int y = filled.top() - 2; y <= filled.bottom() + 2; ++y)
        for (int x = filled.left() - 2; x <= filled.right() + 2; ++x)
            if ((shot.pixelColor(x, y) == expected) != filled.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("emblem at device (%1,%2)").arg(x).arg(y)));
}

void AboutEmblemScaleTest::copiesThatCannotServeArePassedOver_data() {
    QTest::addColumn<QList<int>>("scales");
    QTest::addColumn<QList<int>>("sides");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("chosen");
    QTest::newRow("1x") << QList<int>{1, 2, 3} << QList<int>{} << 1.0 << 1;
    QTest::newRow("1.25 from 2x") << QList<int>{1, 2, 3} << QList<int>{} << 1.25 << 2;
    QTest::newRow("2x") << QList<int>{1, 2, 3} << QList<int>{} << 2.0 << 2;
    QTest::newRow("2.5 from 3x") << QList<int>{1, 2, 3} << QList<int>{} << 2.5 << 3;
    QTest::newRow("above 3 from 3x") << QList<int>{1, 2, 3} << QList<int>{} << 4.0 << 3;
    QTest::newRow("3x missing: 2x") << QList<int>{1, 2} << QList<int>{} << 3.0 << 2;
    QTest::newRow("3x of the wrong size: 2x")
        << QList<int>{1, 2, 3} << QList<int>{64, 128, 190} << 3.0 << 2;
    QTest::newRow("no copies: 1x") << QList<int>{1} << QList<int>{} << 2.0 << 1;
}

void AboutEmblemScaleTest::copiesThatCannotServeArePassedOver() {
    QFETCH(QList<int>, scales);
    QFETCH(QList<int>, sides);
    QFETCH(qreal, ratio);
    QFETCH(int, chosen);
    QTemporaryDir dir;
    const QString base = WriteEmblems(dir, scales, sides);
    DensePictures pictures(QImage(base), base);
    const DensePictures::Choice choice = pictures.For(ratio);
    QCOMPARE(choice.Scale, chosen);
    QCOMPARE(choice.Picture.size(), QSize(64, 64) * chosen);
    QCOMPARE(choice.Picture.pixelColor(0, 0), CopyColours[static_cast<std::size_t>(chosen)]);
    // Asked again, the copy read first serves: nothing is read twice or changes its mind.
    QCOMPARE(pictures.For(ratio).Scale, chosen);
}

QTEST_MAIN(AboutEmblemScaleTest)
#include "AboutEmblemScaleTest.moc"
