// Feeds arbitrary bytes to the phrase-file reader, from a buffer and from a file, and checks that
// what it reads is written back and read again unchanged.
#include "FuzzScratch.h"
#include "PhraseFile.h"
#include "PhraseFileError.h"

namespace {

bool HasLoneSurrogate(const QStringList& lines) {
    for (const QString& line : lines)
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                return true;
        }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const QStringList lines = PhraseFile::DecodeLines(bytes);
    for (const QString& line : lines)
        FuzzCheck(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')) &&
                  !line.contains(QChar(u'\0')));

    const QStringList phrases = PhraseFile::PhrasesFromLines(lines);
    FuzzCheck(phrases.size() <= lines.size());

    // UTF-8 cannot carry a lone surrogate of a UTF-16 file; everything else comes back.
    if (!HasLoneSurrogate(lines))
        FuzzCheck(PhraseFile::DecodeLines(PhraseFile::EncodeLines(lines)) == lines);

    const QString path = FuzzFolder() + QStringLiteral("book.dat");
    WriteFuzzFile(path, bytes);
    try {
        FuzzCheck(PhraseFile::ReadLines(path) == lines);
        PhraseFile::WriteLines(path, phrases);
        if (!HasLoneSurrogate(phrases))
            FuzzCheck(PhraseFile::ReadLines(path) == phrases);
    } catch (const PhraseFileError&) {
        FuzzCheck(false); // a small regular file of ours is always readable and writable
    }
    return 0;
}
