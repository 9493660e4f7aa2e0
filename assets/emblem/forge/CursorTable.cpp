/*
 * Turns a text pixel table into an RGB picture in one pass. Colour lines fill a map from a
 * character to a colour, and every other kept line becomes a pixel row. Each row is checked
 * against the first row's width and against the colours known so far, so a colour must come before
 * any row that uses it. The first failure returns a null picture with a message that names its
 * line.
 */
#include "CursorTable.h"

#include <QList>
#include <QMap>

namespace {

CursorTableResult Failure(const QString& why) {
    return {QImage(), why};
}

} // namespace

CursorTableResult ParseCursorTable(const QByteArray& text) {
    QMap<char, QRgb> colours;
    QList<QByteArray> rows;
    int lineNumber = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++lineNumber;
        // trimmed() also drops the '\r' of CRLF files. A row whose first pixel is '#' is skipped
        // as a comment.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("colour ")) {
            // simplified() folds runs of spaces, so "colour  x 1  2 3" still splits into five
            // parts.
            const QList<QByteArray> parts = line.simplified().split(' ');
            bool okR = false, okG = false, okB = false;
            if (parts.size() != 5 || parts[1].size() != 1)
                return Failure(
                    QStringLiteral("line %1: expected colour CHAR R G B").arg(lineNumber));
            const int r = parts[2].toInt(&okR), g = parts[3].toInt(&okG), b = parts[4].toInt(&okB);
            if (!okR || !okG || !okB || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
                return Failure(
                    QStringLiteral("line %1: colour values must be 0 to 255").arg(lineNumber));
            // A repeated character replaces its colour, and painting happens after the loop, so
            // earlier rows take the new colour too.
            colours.insert(parts[1][0], qRgb(r, g, b));
            continue;
        }
        // The first row fixes the width: after "ab", a row "abc" fails.
        if (!rows.isEmpty() && line.size() != rows.first().size())
            return Failure(QStringLiteral("line %1: rows differ in width").arg(lineNumber));
        for (char c : line)
            if (!colours.contains(c))
                return Failure(
                    QStringLiteral("line %1: unknown pixel '%2'").arg(lineNumber).arg(c));
        rows.append(line);
    }
    if (rows.isEmpty())
        return Failure(QStringLiteral("no pixel rows"));

    QImage picture(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()),
                   QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colours.value(rows[y][x]));
    return {picture, QString()};
}
