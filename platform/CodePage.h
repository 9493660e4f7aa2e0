#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every 8-bit text the game stores or puzzles with.
namespace CodePage {
// Characters the code page cannot hold become '?', as the platform conversion does.
QByteArray FromUnicode(const QString& text);
QString ToUnicode(const QByteArray& bytes);
// True when every character of text has a Windows-1252 byte.
bool CanEncode(const QString& text);
char16_t ToUnicode(unsigned char byte);
} // namespace CodePage
