/*
 * Reads and writes the plain-text phrase lists used for import and export. Read takes a
 * size-limited regular file, decodes it by its mark or by trying UTF-8 before the code page,
 * rejects control characters and splits the lines. Each failure becomes a PhraseFileError whose
 * message names the file and the reason. Write encodes as UTF-8 with LF endings and replaces the
 * file atomically.
 */
#include "PhraseTextFile.h"

#include "PhraseFile.h"
#include "PhraseFileError.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/RegularFile.h"
#include "platform/TextLines.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("TFormPhrases", text);
}

bool StartsWith(const QByteArray& bytes, QByteArrayView mark) {
    return bytes.startsWith(mark);
}

// UTF-16 after its mark; false when a byte is left over or a surrogate has no partner.
bool FromUtf16(QByteArrayView bytes, bool bigEndian, QString& text) {
    // An odd count leaves half a unit, so three bytes after the mark are refused.
    if (bytes.size() % 2 != 0)
        return false;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // The little-endian bytes 41 00 give U+0041; big-endian takes the first byte as the high
        // one.
        text.append(
            QChar(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first)));
    }
    // A second pass checks the pairs: a high surrogate must be followed by a low one, and any
    // other surrogate fails.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

bool FromUtf8(QByteArrayView bytes, QString& text) {
    // Stateless and keeping a second mark: only the file's own mark was taken off.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    text = decoder(bytes);
    return !decoder.hasError();
}

bool HoldsControlCharacters(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Only C0 controls other than tab, CR and LF count, so DEL is allowed and a NUL anywhere
        // rejects the file.
        if (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n')
            return true;
    }
    return false;
}

QString ImportMessage(const QString& path, const QString& reason) {
    return Tr(QT_TRANSLATE_NOOP("TFormPhrases",
                                "Cannot import phrases from \"%1\": %2. Nothing was added."))
        .arg(path, ReasonClause(reason));
}

QString ProblemReason(PhraseTextFile::Problem problem) {
    switch (problem) {
    case PhraseTextFile::Problem::ControlCharacters:
        return Tr(QT_TRANSLATE_NOOP("TFormPhrases",
                                    "it is not a text file (it holds control characters)"));
    case PhraseTextFile::Problem::BadUtf16:
        return Tr(QT_TRANSLATE_NOOP("TFormPhrases",
                                    "it is marked as UTF-16 text but is not valid UTF-16"));
    case PhraseTextFile::Problem::BadUtf8:
        return Tr(
            QT_TRANSLATE_NOOP("TFormPhrases", "it is marked as UTF-8 text but is not valid UTF-8"));
    case PhraseTextFile::Problem::None:
        break;
    }
    return {};
}

} // namespace

namespace PhraseTextFile {

Decoded Decode(const QByteArray& bytes) {
    Decoded decoded;
    QString text;
    const QByteArrayView all(bytes);
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        // The first byte gives the order: FE FF is big-endian.
        if (!FromUtf16(all.sliced(2), bytes[0] == '\xFE', text))
            decoded.problem = Problem::BadUtf16;
    } else if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        if (!FromUtf8(all.sliced(3), text))
            decoded.problem = Problem::BadUtf8;
    } else if (!FromUtf8(all, text)) {
        text = CodePage::ToUnicode(bytes);
    }
    // The control check runs on the decoded text, so it applies to every encoding.
    if (decoded.problem == Problem::None && HoldsControlCharacters(text))
        decoded.problem = Problem::ControlCharacters;
    if (decoded.problem == Problem::None)
        decoded.lines = SplitLines(text);
    return decoded;
}

QStringList Read(const QString& path) {
    const RegularFileRead read = ReadRegularFile(path, PhraseFile::LargestFile);
    if (!read.Ok())
        throw PhraseFileError(ImportMessage(path, read.reason));
    Decoded decoded = Decode(read.bytes);
    if (decoded.problem != Problem::None)
        throw PhraseFileError(ImportMessage(path, ProblemReason(decoded.problem)));
    return std::move(decoded.lines);
}

QByteArray Encode(const QStringList& phrases) {
    QByteArray bytes;
    for (const QString& phrase : phrases) {
        // Each phrase, the last one included, ends with LF; an empty list gives an empty file.
        bytes.append(phrase.toUtf8());
        bytes.append('\n');
    }
    return bytes;
}

void Write(const QString& path, const QStringList& phrases) {
    // An empty reason means the write succeeded.
    const QString reason = WriteFileAtomically(path, Encode(phrases));
    if (!reason.isEmpty())
        throw PhraseFileError(CannotSaveMessage(path, reason));
}

} // namespace PhraseTextFile
