#pragma once

#include <QString>
#include <QStringList>

// The lines of a text. Lines end at CR LF, LF or a lone CR; a line end after the last line
// adds no empty line, and an empty text has no lines.
QStringList SplitLines(const QString& text);
