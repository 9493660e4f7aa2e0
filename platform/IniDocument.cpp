/*
 * Keeps an INI file as its list of lines, so untouched lines keep their text, original bytes and
 * line end when written back. Section and key names compare trimmed and without case. An index
 * built on first lookup maps each folded section, and each section's keys, to a line. The parsers
 * fill the lines from text, from bytes through a decoder, or from UTF-16 bytes. The setters and
 * removers edit lines in place and call Changed. ToText and ToBytes write the lines out again,
 * ToBytes optionally reusing the original bytes of lines no edit replaced.
 */
#include "platform/IniDocument.h"

#include "platform/TextLines.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// Used by the methods that walk the lines instead of the index: both names are trimmed, then
// compared without case.
bool SameName(const QString& a, const QString& b) {
    return IniDocument::Trimmed(a).compare(IniDocument::Trimmed(b), Qt::CaseInsensitive) == 0;
}

// "[name]" with optional blanks around; anything after the closing bracket is ignored.
std::optional<QString> SectionOfLine(const QString& line) {
    const QString text = IniDocument::Trimmed(line);
    if (!text.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    // With no closing bracket the rest of the line is the name: "[Main" gives "Main".
    const QString name = close < 0 ? text.mid(1) : text.mid(1, close - 1);
    return IniDocument::Trimmed(name);
}

struct KeyLine {
    QString key;
    QString value;
};

// "key = value"; comment lines (";") and lines without "=" are kept but are no keys.
std::optional<KeyLine> KeyOfLine(const QString& line) {
    const QString text = IniDocument::Trimmed(line);
    // Headers are excluded too, so a line starting with '[' is never a key even when it holds '='.
    if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('[')))
        return std::nullopt;
    // Split at the first '=': "a=b=c" is key "a" with value "b=c". A line "=x" is still a key
    // line, with an empty key.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return KeyLine{IniDocument::Trimmed(text.left(equals)),
                   IniDocument::Trimmed(text.mid(equals + 1))};
}

// The form under which names are compared.
QString Folded(const QString& name) {
    return IniDocument::Trimmed(name).toCaseFolded();
}

} // namespace

// Where the first line of each section name and of each key of a section is.
struct IniDocument::Index {
    QHash<QString, qsizetype> keys; // folded section + '\n' + folded key
    QHash<QString, bool> sections;  // folded section names
    static QString KeyOf(const QString& section, const QString& key) {
        return Folded(section) + QLatin1Char('\n') + Folded(key);
    }
};

// Built once and reused while index_ is set. Key lines above the first header belong to no section
// and are not indexed. A section that appears twice adds the keys of both blocks under the one
// name.
const IniDocument::Index& IniDocument::Lookup() const {
    if (index_)
        return *index_;
    auto index = std::make_shared<Index>();
    QString section;
    bool inSection = false;
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        const QString& line = lines_[size_t(i)].text;
        if (const auto name = SectionOfLine(line)) {
            section = Folded(*name);
            inSection = true;
            index->sections.insert(section, true);
        } else if (inSection) {
            if (const auto entry = KeyOfLine(line)) {
                const QString key = section + QLatin1Char('\n') + Folded(entry->key);
                // A repeated key, even one in a later block of the same section, keeps the line of
                // its first occurrence.
                if (!index->keys.contains(key))
                    index->keys.insert(key, i);
            }
        }
    }
    index_ = std::move(index);
    return *index_;
}

bool IniDocument::IsBlank(QChar c) {
    const char16_t u = c.unicode();
    // Tab through carriage return covers tab, line feed, vertical tab, form feed and carriage
    // return. 0x1A, the old end-of-file mark, counts as blank too.
    return u == u' ' || (u >= u'\t' && u <= u'\r') || u == 0x1A;
}

QString IniDocument::Trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

IniDocument IniDocument::Parse(const QString& text) {
    IniDocument document;
    for (QString& line : SplitLines(text))
        document.lines_.push_back(Line{std::move(line), {}});
    return document;
}

IniDocument IniDocument::ParseBytes(QByteArrayView bytes, const Decoder& decode) {
    IniDocument document;
    const QList<QByteArrayView> lines = SplitLinesKeepingEnds(bytes);
    document.lines_.reserve(size_t(lines.size()));
    for (const QByteArrayView line : lines) {
        const QByteArrayView text = WithoutLineEnd(line);
        // The third field records whether the line had an end, so ToBytes can write a last line
        // back without one.
        document.lines_.push_back(
            Line{decode(text), line.toByteArray(), text.size() != line.size(), false});
    }
    return document;
}

IniDocument IniDocument::ParseUtf16(QByteArrayView bytes, bool bigEndian) {
    const QStringConverter::Encoding encoding =
        bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE;
    IniDocument document;
    const QList<QByteArrayView> lines = SplitUtf16LinesKeepingEnds(bytes, bigEndian);
    document.lines_.reserve(size_t(lines.size()));
    for (const QByteArrayView line : lines) {
        QByteArrayView text = line;
        // An odd byte count leaves one byte that is no UTF-16 unit. It is kept out of the decoded
        // text but stays in the original bytes.
        const bool stray = text.size() % 2 != 0;
        if (stray)
            text.chop(1);
        // Yields the unit at i as a char when its high byte is zero, else -1, which matches
        // neither CR nor LF.
        const auto unitAt = [&](qsizetype i) {
            return bigEndian          ? text[i] == 0 ? text[i + 1] : char(-1)
                            : text[i + 1] == 0 ? text[i]
                                      : char(-1);
        };
        // Up to two units of line end, CR LF, LF or CR.
        for (int n = 0; n < 2 && text.size() >= 2; ++n) {
            const char c = unitAt(text.size() - 2);
            if (c != '\r' && c != '\n')
                break;
            text.chop(2);
        }
        QStringDecoder decoder(encoding);
        // The line counts as ended when the text left after chopping, plus any stray byte, is
        // shorter than the raw line.
        document.lines_.push_back(Line{QString(decoder(text)), line.toByteArray(),
                                       text.size() + (stray ? 1 : 0) != line.size(), stray});
    }
    return document;
}

// Every line gets lineEnd, the last one included, so a text that lacked a final end gains one.
QString IniDocument::ToText(const QString& lineEnd) const {
    QString text;
    for (const Line& line : lines_) {
        text += line.text;
        text += lineEnd;
    }
    return text;
}

QByteArray IniDocument::ToBytes(QByteArrayView lineEnd, const Encoder& encode,
                                bool keepOriginal) const {
    QByteArray bytes;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // Lines made or rewritten by edits carry no original bytes and are encoded, as is every
        // line when keepOriginal is false.
        if (!keepOriginal || line.original.isEmpty()) {
            bytes += encode(line.text);
            bytes += lineEnd;
            continue;
        }
        // A last line without an end needs one once other lines follow it.
        if (line.ended || i + 1 == lines_.size()) {
            bytes += line.original;
            continue;
        }
        // A line with no end that now has lines after it loses its stray byte, so the new end
        // follows the text directly.
        bytes += line.strayByte ? QByteArrayView(line.original).chopped(1)
                                : QByteArrayView(line.original);
        bytes += lineEnd;
    }
    return bytes;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
    const Index& index = Lookup();
    const auto found = index.keys.constFind(Index::KeyOf(section, key));
    if (found == index.keys.constEnd())
        return std::nullopt;
    // The indexed line is parsed again for its value, which comes back trimmed.
    return KeyOfLine(lines_[size_t(*found)].text)->value;
}

// Walks the lines, not the index, to return each key once in file order, spelled as first seen.
// Empty keys are left out, though Value can still find one.
QStringList IniDocument::Keys(const QString& section) const {
    QStringList keys;
    bool inSection = false;
    for (const Line& line : lines_) {
        if (const auto name = SectionOfLine(line.text)) {
            inSection = SameName(*name, section);
        } else if (inSection) {
            if (const auto entry = KeyOfLine(line.text);
                entry && !entry->key.isEmpty() && !keys.contains(entry->key, Qt::CaseInsensitive))
                keys.append(entry->key);
        }
    }
    return keys;
}

// Each section is listed once, spelled as its first header has it and in file order.
QStringList IniDocument::Sections() const {
    QStringList sections;
    for (const Line& line : lines_) {
        if (const auto name = SectionOfLine(line.text);
            name && !sections.contains(*name, Qt::CaseInsensitive))
            sections.append(*name);
    }
    return sections;
}

bool IniDocument::HasSection(const QString& section) const {
    return Lookup().sections.contains(Folded(section));
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
    SetValues(section, {{key, value}});
}

void IniDocument::AddSection(const QString& section) {
    if (HasSection(section))
        return;
    Changed();
    // A blank line separates the new header from a last line that has text.
    if (!lines_.empty() && !Trimmed(lines_.back().text).isEmpty())
        lines_.push_back(Line{});
    lines_.push_back(Line{QLatin1Char('[') + Trimmed(section) + QLatin1Char(']'), {}});
}

bool IniDocument::RemoveKey(const QString& section, const QString& key) {
    bool inSection = false;
    // Every line of the key goes, in every block of the section, duplicates included.
    return RemoveLines([&](const QString& text) {
        if (const auto name = SectionOfLine(text)) {
            inSection = SameName(*name, section);
            return false;
        }
        const auto entry = inSection ? KeyOfLine(text) : std::nullopt;
        return entry && SameName(entry->key, key);
    });
}

bool IniDocument::RemoveSection(const QString& section) {
    bool inSection = false;
    // The header goes along with every line up to the next header of another name, comments and
    // blanks included.
    return RemoveLines([&](const QString& text) {
        if (const auto name = SectionOfLine(text))
            inSection = SameName(*name, section);
        return inSection;
    });
}

bool IniDocument::RemoveLines(const std::function<bool(const QString&)>& goes) {
    // Whether a line goes depends on the section header above it: lines are visited in order.
    const size_t before = lines_.size();
    std::erase_if(lines_, [&](const Line& line) { return goes(line.text); });
    if (lines_.size() == before)
        return false;
    Changed();
    return true;
}

void IniDocument::SetValues(const QString& section,
                            const QList<std::pair<QString, QString>>& values) {
    // Rewriting many keys one SetValue at a time would scan the text once per key.
    QHash<QString, qsizetype> last; // folded key -> its last value in values
    // A key named twice in values takes its later value and is placed once: {a=1, A=2} gives a=2.
    for (qsizetype i = 0; i < values.size(); ++i)
        last.insert(Folded(values[i].first), i);
    QHash<QString, bool> placed;
    qsizetype header = -1;
    qsizetype lastFilled = -1;
    bool inSection = false;
    bool inFirst = false;
    Changed();
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        const QString& text = lines_[size_t(i)].text;
        if (const auto name = SectionOfLine(text)) {
            inSection = SameName(*name, section);
            // Only the first block of the section receives new keys, but a key already in a later
            // block is still rewritten there.
            inFirst = inSection && header < 0;
            if (inFirst)
                header = lastFilled = i;
        } else if (inSection) {
            if (const auto entry = KeyOfLine(text)) {
                const QString folded = Folded(entry->key);
                const auto wanted = last.constFind(folded);
                // Only the first line of each key is replaced; a later duplicate keeps its old
                // value.
                if (wanted != last.constEnd() && !placed.contains(folded)) {
                    placed.insert(folded, true);
                    // The key keeps its spelling from the file and takes the new value, and the
                    // blanks around '=' are dropped.
                    lines_[size_t(i)] =
                        Line{entry->key + QLatin1Char('=') + values[*wanted].second, {}};
                }
            }
            // New keys go after the last non-blank line of the first block, so blank lines before
            // the next header stay after them.
            if (inFirst && !Trimmed(text).isEmpty())
                lastFilled = i;
        }
    }
    std::vector<Line> added;
    // Keys not found are added in the order of their first mention in values, each with its last
    // value.
    for (const auto& [key, value] : values) {
        const QString folded = Folded(key);
        if (placed.contains(folded))
            continue;
        placed.insert(folded, true);
        const QString& newest = values[last.value(folded)].second;
        added.push_back(Line{Trimmed(key) + QLatin1Char('=') + newest, {}});
    }
    if (added.empty())
        return;
    // With no such section, AddSection appends its header at the end, and the new keys follow it.
    if (header < 0) {
        AddSection(section);
        lastFilled = qsizetype(lines_.size()) - 1;
    }
    lines_.insert(lines_.begin() + lastFilled + 1, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
    Changed();
}
