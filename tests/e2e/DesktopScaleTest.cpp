// The real program on an X desktop whose font setting asks for a larger scale (Xft.dpi through
// xrdb, as a desktop's "150 %" does): the game takes the scale asked for, and its board letters
// keep their size in points. Read from what the window shows.
#include "ProcessFixture.h"

#include <QImage>
#include <QtTest>

#include <cmath>

using namespace processfixture;

namespace {

// What the main window shows: its size in device pixels, and the height of the ink of the
// letters in the answer row (the yellow row of the start prompt).
struct Drawn {
    QSize Size;
    int InkHeight = 0;
};

bool Yellow(QRgb c) {
    return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) < 30;
}

bool Dark(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c) < 240;
}

Drawn Measure(const QImage& shot) {
    Drawn drawn{shot.size(), 0};
    // The band of rows that are mostly yellow cells, and its horizontal extent.
    QRect band;
    for (int y = 0; y < shot.height(); ++y) {
        int count = 0;
        int first = -1;
        int last = -1;
        for (int x = 0; x < shot.width(); ++x)
            if (Yellow(shot.pixel(x, y))) {
                ++count;
                first = first < 0 ? x : first;
                last = x;
            }
        if (count > shot.width() / 4)
            band |= QRect(QPoint(first, y), QPoint(last, y));
    }
    if (band.isEmpty())
        return drawn;
    // The cells' outlines are dark from the band's top to its bottom; letters are not.
    int top = -1;
    int bottom = -1;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool outline = true;
        for (int y = band.top(); y <= band.bottom() && outline; ++y)
            outline = Dark(shot.pixel(x, y));
        if (outline)
            continue;
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (Dark(shot.pixel(x, y))) {
                top = top < 0 ? y : std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    drawn.InkHeight = top < 0 ? 0 : bottom - top + 1;
    return drawn;
}

// Starts the game with the desktop's font setting at dpi and reads its window.
Drawn ShowAt(const WindowManagerScreen& screen, int dpi, QString* said) {
    screen.Run(QStringLiteral("xrdb"), {QStringLiteral("-merge")},
               QByteArrayLiteral("Xft.dpi: ") + QByteArray::number(dpi) + '\n');
    Sandbox box;
    QProcess* game = nullptr;
    const QString window = screen.ShowGame(box, game);
    if (window.isEmpty()) {
        *said = AllOutput(game);
        return {};
    }
    QTest::qWait(1000); // the first paint
    const QImage shot =
        QImage::fromData(screen.Run(QStringLiteral("import"),
                                    {QStringLiteral("-window"), window, QStringLiteral("png:-")}),
                         "PNG");
    Terminate(game);
    *said = AllOutput(game);
    return Measure(shot.convertToFormat(QImage::Format_RGB32));
}

} // namespace

class DesktopScaleTest : public QObject {
    Q_OBJECT
private slots:
    void fontSettingOf144ShowsTheGameAtOneAndAHalf();
};

void DesktopScaleTest::fontSettingOf144ShowsTheGameAtOneAndAHalf() {
    WindowManagerScreen screen(QStringLiteral("1600x1200x24"));
    for (const char* tool : {"xrdb", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("needs xrdb and import");
    if (screen.Display().isEmpty())
        QSKIP("needs Xvfb, openbox and xdotool");
    QString said;
    const Drawn normal = ShowAt(screen, 96, &said);
    QVERIFY2(normal.InkHeight > 0, qPrintable(said));
    const Drawn dense = ShowAt(screen, 144, &said);
    QVERIFY2(dense.InkHeight > 0, qPrintable(said));

    // The same window, one and a half times the device pixels (not twice: no rounding up).
    const QString sizes = QStringLiteral("96 dpi: %1x%2, 144 dpi: %3x%4")
                              .arg(normal.Size.width())
                              .arg(normal.Size.height())
                              .arg(dense.Size.width())
                              .arg(dense.Size.height());
    qInfo("%s", qPrintable(sizes));
    QVERIFY2(std::abs(dense.Size.width() - normal.Size.width() * 1.5) <= 2, qPrintable(sizes));
    QVERIFY2(std::abs(dense.Size.height() - normal.Size.height() * 1.5) <= 2, qPrintable(sizes));
    // Letters of the same point size: one and a half times the ink, within a pixel or two of
    // hinting (letters made for 72 dots per inch would have three quarters of that).
    const QString ink =
        QStringLiteral("ink %1 and %2 pixels high").arg(normal.InkHeight).arg(dense.InkHeight);
    qInfo("%s", qPrintable(ink));
    QVERIFY2(std::abs(dense.InkHeight - normal.InkHeight * 1.5) <= 2.5, qPrintable(ink));
}

QTEST_MAIN(DesktopScaleTest)
#include "DesktopScaleTest.moc"
