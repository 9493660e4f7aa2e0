#include "CellPainting.h"

#include <QtTest>

class CellPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void FillColour_data();
    void FillColour();
    void CellOutlineFillAndLetter();
    void GridWithoutGaps_data();
    void GridWithoutGaps();
};

void CellPaintingTest::FillColour_data() {
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<bool>("answerRow");
    QTest::addColumn<char>("letter");
    QTest::addColumn<char>("answerLetter");
    QTest::addColumn<char>("mark");
    QTest::addColumn<QColor>("colour");

    const QColor yellow = CellColours::Yellow;
    const QColor aqua = CellColours::Aqua;
    const QColor white = CellColours::White;
    // The phrase's letter in this column is always 'E'.
    // During a round: other rows aqua, answer row yellow exactly where settled.
    QTest::newRow("round, other row holds the letter")
        << false << false << 'E' << 'X' << ' ' << aqua;
    QTest::newRow("round, answer row right, unsettled")
        << false << true << 'E' << 'E' << ' ' << white;
    QTest::newRow("round, answer row settled") << false << true << 'E' << 'E' << '*' << yellow;
    QTest::newRow("round, answer row wrong") << false << true << 'X' << 'X' << ' ' << white;
    // After a round, answer row right: only that cell lights up.
    QTest::newRow("after, answer row right") << true << true << 'E' << 'E' << ' ' << yellow;
    QTest::newRow("after, other row same letter, answer right")
        << true << false << 'E' << 'E' << ' ' << aqua;
    // After a round, answer row wrong: every row holding the letter lights up.
    QTest::newRow("after, other row holds it") << true << false << 'E' << 'X' << ' ' << yellow;
    QTest::newRow("after, other row other letter") << true << false << 'Q' << 'X' << ' ' << aqua;
    QTest::newRow("after, answer row wrong, unmarked")
        << true << true << 'X' << 'X' << ' ' << white;
    QTest::newRow("after, answer row wrong, marked") << true << true << 'X' << 'X' << '*' << yellow;
    QTest::newRow("letter case counts") << true << false << 'e' << 'X' << ' ' << aqua;
}

void CellPaintingTest::FillColour() {
    QFETCH(bool, startEnabled);
    QFETCH(bool, answerRow);
    QFETCH(char, letter);
    QFETCH(char, answerLetter);
    QFETCH(char, mark);
    QFETCH(QColor, colour);
    CellState cell;
    cell.StartEnabled = startEnabled;
    cell.IsAnswerRow = answerRow;
    cell.Letter = letter;
    cell.PhraseLetter = 'E';
    cell.AnswerRowLetter = answerLetter;
    cell.ColumnMark = mark;
    QCOMPARE(CellFillColour(cell), colour);
}

void CellPaintingTest::CellOutlineFillAndLetter() {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    {
        QPainter painter(&image);
        PaintCellOn(painter, QRect(10, 10, 22, 25), CellColours::Aqua, QStringLiteral("I"), font,
                    Qt::black);
        PaintCellOn(painter, QRect(32, 10, 22, 25), CellColours::Yellow, QStringLiteral("W"), font,
                    Qt::black);
    }
    // Each cell keeps its own outline; neighbouring outlines lie side by side.
    QCOMPARE(QColor(image.pixel(10, 10)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(31, 34)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(32, 20)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(11, 11)), CellColours::Aqua);
    QCOMPARE(QColor(image.pixel(52, 33)), CellColours::Yellow);
    // Nothing outside the cells.
    QCOMPARE(QColor(image.pixel(9, 9)), QColor(Qt::gray));
    QCOMPARE(QColor(image.pixel(54, 20)), QColor(Qt::gray));
    QCOMPARE(QColor(image.pixel(20, 35)), QColor(Qt::gray));
    // The letter is drawn somewhere inside the first cell, around its middle column.
    int dark = 0;
    for (int y = 11; y < 34; ++y)
        if (qGray(image.pixel(20, y)) < 100 || qGray(image.pixel(21, y)) < 100)
            ++dark;
    QVERIFY(dark > 5);
}

void CellPaintingTest::GridWithoutGaps_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

void CellPaintingTest::GridWithoutGaps() {
    // A board of 4 x 3 cells at an odd place, painted at the screen's scale; every device pixel
    // must take the colour of the logical pixel its centre lies in (either one when the centre
    // lies on their border): the outline on each cell's edge pixels, the fill inside, nothing
    // missing at the joints and nothing spilling over.
    QFETCH(qreal, ratio);
    constexpr int Columns = 4;
    constexpr int Rows = 3;
    const QRect board(7, 5, Columns * 22, Rows * 25);
    const QSize logical(board.right() + 4, board.bottom() + 4);
    const QSize device(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::gray);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    {
        QPainter painter(&image);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Columns; ++c)
                PaintCellOn(painter, QRect(board.x() + c * 22, board.y() + r * 25, 22, 25),
                            CellColours::Aqua, QString(), font, Qt::black);
    }
    auto expected = [&](int x, int y) {
        if (!board.contains(x, y))
            return QColor(Qt::gray);
        const int cx = (x - board.x()) % 22;
        const int cy = (y - board.y()) % 25;
        const bool edge = cx == 0 || cx == 21 || cy == 0 || cy == 24;
        return edge ? QColor(Qt::black) : CellColours::Aqua;
    };
    // The logical pixels whose area holds a device pixel's centre: one, or two on a border.
    auto owners = [ratio](int d) {
        const qreal centre = (d + 0.5) / ratio;
        const int inside = qFloor(centre);
        return centre == inside ? QList<int>{inside - 1, inside} : QList<int>{inside};
    };
    for (int dy = 0; dy < device.height(); ++dy)
        for (int dx = 0; dx < device.width(); ++dx) {
            const QColor shown(image.pixel(dx, dy));
            bool matches = false;
            for (const int x : owners(dx))
                for (const int y : owners(dy))
                    matches = matches || shown == expected(x, y);
            const int x = qFloor((dx + 0.5) / ratio);
            const int y = qFloor((dy + 0.5) / ratio);
            if (!matches)
                QFAIL(qPrintable(QStringLiteral("device (%1,%2), logical (%3,%4)")
                                     .arg(dx)
                                     .arg(dy)
                                     .arg(x)
                                     .arg(y)));
        }
}

QTEST_MAIN(CellPaintingTest)
#include "CellPaintingTest.moc"
