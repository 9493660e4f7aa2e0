#pragma once

#include <QImage>
#include <QString>

// Reads a pixel table: "colour CHAR R G B" lines name the colours, then one line per pixel row,
// one character per pixel. Lines starting with '#' and blank lines are skipped.
struct CursorTableResult {
    QImage Picture; // null when the table is malformed
    QString Error;
};

CursorTableResult ParseCursorTable(const QByteArray& text);
