#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Plain text lists of phrases that the phrase editor imports and exports: text files from
// anywhere, not the game's own phrase files. The byte-level rules work on buffers; Read and
// Write are a thin layer around them and throw PhraseFileError with a message for the player.
namespace PhraseTextFile {

// Why bytes are not a text the editor reads.
enum class Problem {
    None,
    ControlCharacters, // a NUL or another control character: a program, a picture, an archive
    BadUtf16,          // marked as UTF-16 but cut in half a character or with broken pairs
    BadUtf8,           // marked as UTF-8 but not valid UTF-8
};

struct Decoded {
    Problem problem = Problem::None;
    QStringList lines;
};

// The lines of a text file. A mark chooses UTF-8 or UTF-16 (either byte order); without one the
// bytes are UTF-8 when they are valid UTF-8, otherwise Windows-1252. Lines end at CR LF, LF or a
// lone CR. Tab, CR and LF are the only control characters a text may hold.
Decoded Decode(const QByteArray& bytes);

// The lines of the file at path: a regular file of at most the phrase-file limit, and a text.
QStringList Read(const QString& path);

// Every phrase followed by LF, in UTF-8 without a mark.
QByteArray Encode(const QStringList& phrases);
// Replaces the file at path atomically with Encode(phrases).
void Write(const QString& path, const QStringList& phrases);

} // namespace PhraseTextFile
