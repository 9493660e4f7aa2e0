#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The lines of a text. Lines end at CR LF, LF or a lone CR; a line end after the last line
// adds no empty line, and an empty text has no lines.
QStringList SplitLines(const QString& text);

// The same rule on bytes, each line keeping its own line end (the last may have none).
QList<QByteArrayView> SplitLinesKeepingEnds(QByteArrayView bytes);
// A line from SplitLinesKeepingEnds without its line end.
QByteArrayView WithoutLineEnd(QByteArrayView line);

// The same rule on UTF-16 bytes (no byte-order mark) of the given byte order: line ends are the
// 16-bit units CR and LF. A trailing odd byte stays with the last line.
QList<QByteArrayView> SplitUtf16LinesKeepingEnds(QByteArrayView bytes, bool bigEndian);
