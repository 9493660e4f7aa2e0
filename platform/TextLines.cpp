/*
 * Splits text into lines at CR LF, LF or a lone CR, for a QString, for raw bytes and for UTF-16
 * bytes. The byte versions return views into the caller's buffer, which must outlive the result.
 * Each one scans once, emits a line at every line end and adds the remainder only when it is
 * non-empty.
 */
#include "platform/TextLines.h"

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // For "a\r\nb": at i=1 this emits "a", i moves to 2 and start becomes 3, and "b" comes
        // from the tail.
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // With "a\n", start equals the size here, so no empty last line is added.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QList<QByteArrayView> SplitLinesKeepingEnds(QByteArrayView bytes) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        // The length i+1-start spans both bytes of a CR LF, because i was already moved onto the
        // LF.
        lines.append(bytes.sliced(start, i + 1 - start));
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

QByteArrayView WithoutLineEnd(QByteArrayView line) {
    while (!line.isEmpty() && (line.back() == '\r' || line.back() == '\n'))
        line.chop(1);
    return line;
}

QList<QByteArrayView> SplitUtf16LinesKeepingEnds(QByteArrayView bytes, bool bigEndian) {
    const auto unitAt = [&](qsizetype i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    };
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    // The bound i+1 < size keeps both bytes that unitAt reads inside the buffer.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t c = unitAt(i);
        if (c != u'\r' && c != u'\n')
            continue;
        // The check i+3 < size makes sure both bytes of the next unit exist before it is read.
        if (c == u'\r' && i + 3 < bytes.size() && unitAt(i + 2) == u'\n')
            i += 2;
        lines.append(bytes.sliced(start, i + 2 - start));
        start = i + 2;
    }
    // With 5 bytes, the loop stops at i=4, so the odd last byte falls into this tail slice.
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}
