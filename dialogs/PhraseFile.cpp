#include "PhraseFile.h"

#include "PhraseFileError.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/RegularFile.h"
#include "platform/TextLines.h"

#include <QSet>
#include <QStringDecoder>

#include <initializer_list>
#include <utility>

namespace {

bool StartsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < static_cast<qsizetype>(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char byte : mark)
        if (static_cast<unsigned char>(bytes[i++]) != byte)
            return false;
    return true;
}

bool StartsWithMark(const QByteArray& bytes) {
    return StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0xFE, 0xFF}) ||
           StartsWith(bytes, {0xEF, 0xBB, 0xBF});
}

// A trailing odd byte has no partner and is dropped.
QString FromUtf16(const QByteArray& bytes, qsizetype from, bool bigEndian) {
    QString text;
    text.reserve((bytes.size() - from) / 2);
    for (qsizetype i = from; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        const char16_t unit =
            bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
        text.append(QChar(unit));
    }
    return text;
}

QString DecodeText(const QByteArray& bytes) {
    QString text;
    if (StartsWith(bytes, {0xFF, 0xFE}))
        text = FromUtf16(bytes, 2, false);
    else if (StartsWith(bytes, {0xFE, 0xFF}))
        text = FromUtf16(bytes, 2, true);
    else if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        // Only our own mark goes: a second one is a character of the first phrase.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        text = decoder(QByteArrayView(bytes).sliced(3));
    } else
        text = CodePage::ToUnicode(bytes);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// UTF-16 little-endian with its mark: two bytes a unit, where UTF-8 takes three for most of the
// world's scripts.
QByteArray EncodeAsUtf16(const QStringList& lines) {
    QByteArray bytes("\xFF\xFE");
    const auto append = [&bytes](QStringView text) {
        for (const QChar c : text) {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
    };
    for (const QString& line : lines) {
        append(line);
        append(u"\r\n");
    }
    return bytes;
}

QByteArray EncodeAs(const QStringList& lines, bool utf8) {
    QByteArray bytes;
    if (utf8 && !lines.isEmpty())
        bytes.append("\xEF\xBB\xBF");
    for (const QString& line : lines) {
        bytes.append(utf8 ? line.toUtf8() : CodePage::FromUnicode(line));
        bytes.append("\r\n");
    }
    return bytes;
}

} // namespace

namespace PhraseFile {

QStringList DecodeLines(const QByteArray& bytes) {
    return SplitLines(DecodeText(bytes));
}

QByteArray EncodeLines(const QStringList& lines) {
    bool fits = true;
    for (const QString& line : lines)
        fits = fits && CodePage::CanEncode(line);
    if (fits) {
        // A first line such as "ÿþ..." would read back as a marked file; keep it in UTF-8.
        QByteArray bytes = EncodeAs(lines, false);
        if (!StartsWithMark(bytes))
            return bytes;
    }
    return EncodeAs(lines, true);
}

QStringList PhrasesFromLines(const QStringList& lines) {
    QStringList phrases;
    QSet<QString> seen;
    for (const QString& line : lines) {
        if (line.isEmpty() || seen.contains(line))
            continue;
        seen.insert(line);
        phrases.append(line);
    }
    return phrases;
}

QStringList ReadLines(const QString& path) {
    const RegularFileRead read = ReadRegularFile(path, LargestFile);
    switch (read.failure) {
    case RegularFileRead::Failure::None:
        return DecodeLines(read.bytes);
    case RegularFileRead::Failure::Read:
        throw PhraseFileError(PhraseFileError::ReadMessage(path, read.reason));
    default:
        throw PhraseFileError(PhraseFileError::OpenMessage(path, read.reason));
    }
}

QByteArray EncodeFile(const QStringList& lines) {
    QByteArray bytes = EncodeLines(lines);
    // A book read from UTF-16 can grow by half in UTF-8 and pass the reader's limit.
    if (bytes.size() > LargestFile) {
        QByteArray wide = EncodeAsUtf16(lines);
        if (wide.size() < bytes.size())
            bytes = std::move(wide);
    }
    return bytes;
}

void WriteLines(const QString& path, const QStringList& lines) {
    // A file the reader would refuse is never written: the old one stays as it was.
    const QByteArray bytes = EncodeFile(lines);
    if (bytes.size() > LargestFile)
        throw PhraseFileError(PhraseFileError::TooLargeMessage(path, bytes.size(), LargestFile));
    const QString reason = WriteFileAtomically(path, bytes);
    if (!reason.isEmpty())
        throw PhraseFileError(CannotSaveMessage(path, reason));
}

} // namespace PhraseFile
