#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The phrase file: plain text, one phrase a line. The byte-level rules work on buffers; the two
// file functions are a thin layer around them and throw PhraseFileError with the reason.
namespace PhraseFile {

// Every line of the text, empty and repeated lines included. A byte-order mark (FF FE, FE FF,
// EF BB BF) selects UTF-16 LE, UTF-16 BE or UTF-8; without one the bytes are Windows-1252.
// Lines end at CR LF, lone CR or lone LF; a NUL ends the text.
QStringList DecodeLines(const QByteArray& bytes);

// Every line followed by CR LF. Windows-1252 without a mark when every line fits and the text
// cannot be mistaken for a marked one; otherwise UTF-8 with its mark, so nothing is lost.
QByteArray EncodeLines(const QStringList& lines);

// The phrases of a book: each distinct line once, at its first place, empty lines left out.
// Blanks are kept: a line of blanks is a phrase.
QStringList PhrasesFromLines(const QStringList& lines);

// The largest phrase file read: far beyond any real phrasebook (a few hundred phrases take a few
// kilobytes), small enough that a file of junk cannot exhaust memory.
inline constexpr qint64 LargestFile = 16 * 1024 * 1024;

// The bytes WriteLines writes: EncodeLines, or UTF-16 with its mark where that alone keeps the
// file within LargestFile.
QByteArray EncodeFile(const QStringList& lines);

// Reads a regular file only (never a FIFO or a device) of at most LargestFile bytes.
QStringList ReadLines(const QString& path);
// Replaces the file whole and atomically: the old contents stay until the new ones are complete.
// Lines that would make a file larger than LargestFile, which ReadLines refuses, write nothing.
void WriteLines(const QString& path, const QStringList& lines);

} // namespace PhraseFile
