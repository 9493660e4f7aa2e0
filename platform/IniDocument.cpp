#include "platform/IniDocument.h"

#include "platform/TextLines.h"

namespace {

bool SameName(const QString& a, const QString& b) {
    return IniDocument::Trimmed(a).compare(IniDocument::Trimmed(b), Qt::CaseInsensitive) == 0;
}

// "[name]" with optional blanks around; anything after the closing bracket is ignored.
std::optional<QString> SectionOfLine(const QString& line) {
    const QString text = IniDocument::Trimmed(line);
    if (!text.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = text.indexOf(QLatin1Char(']'));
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
    if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return KeyLine{IniDocument::Trimmed(text.left(equals)),
                   IniDocument::Trimmed(text.mid(equals + 1))};
}

} // namespace

bool IniDocument::IsBlank(QChar c) {
    const char16_t u = c.unicode();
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
    document.lines_ = SplitLines(text);
    return document;
}

QString IniDocument::ToText(const QString& lineEnd) const {
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += lineEnd;
    }
    return text;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
    bool inSection = false;
    for (const QString& line : lines_) {
        if (const auto name = SectionOfLine(line)) {
            inSection = SameName(*name, section);
        } else if (inSection) {
            if (const auto entry = KeyOfLine(line); entry && SameName(entry->key, key))
                return entry->value;
        }
    }
    return std::nullopt;
}

QStringList IniDocument::Keys(const QString& section) const {
    QStringList keys;
    bool inSection = false;
    for (const QString& line : lines_) {
        if (const auto name = SectionOfLine(line)) {
            inSection = SameName(*name, section);
        } else if (inSection) {
            if (const auto entry = KeyOfLine(line);
                entry && !entry->key.isEmpty() && !keys.contains(entry->key, Qt::CaseInsensitive))
                keys.append(entry->key);
        }
    }
    return keys;
}

QStringList IniDocument::Sections() const {
    QStringList sections;
    for (const QString& line : lines_) {
        if (const auto name = SectionOfLine(line);
            name && !sections.contains(*name, Qt::CaseInsensitive))
            sections.append(*name);
    }
    return sections;
}

bool IniDocument::HasSection(const QString& section) const {
    return Sections().contains(Trimmed(section), Qt::CaseInsensitive);
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
    qsizetype header = -1;
    qsizetype lastFilled = -1; // last non-empty line of the first matching section
    bool inSection = false;
    bool inFirst = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (const auto name = SectionOfLine(lines_[i])) {
            inSection = SameName(*name, section);
            inFirst = inSection && header < 0;
            if (inFirst)
                header = lastFilled = i;
        } else if (inSection) {
            if (const auto entry = KeyOfLine(lines_[i]); entry && SameName(entry->key, key)) {
                lines_[i] = entry->key + QLatin1Char('=') + value;
                return;
            }
            if (inFirst && !Trimmed(lines_[i]).isEmpty())
                lastFilled = i;
        }
    }
    const QString entry = Trimmed(key) + QLatin1Char('=') + value;
    if (header >= 0) {
        lines_.insert(lastFilled + 1, entry);
        return;
    }
    AddSection(section);
    lines_.append(entry);
}

void IniDocument::AddSection(const QString& section) {
    if (HasSection(section))
        return;
    if (!lines_.isEmpty() && !Trimmed(lines_.last()).isEmpty())
        lines_.append(QString());
    lines_.append(QLatin1Char('[') + Trimmed(section) + QLatin1Char(']'));
}

bool IniDocument::RemoveKey(const QString& section, const QString& key) {
    bool removed = false;
    bool inSection = false;
    for (qsizetype i = 0; i < lines_.size();) {
        if (const auto name = SectionOfLine(lines_[i])) {
            inSection = SameName(*name, section);
        } else if (inSection) {
            if (const auto entry = KeyOfLine(lines_[i]); entry && SameName(entry->key, key)) {
                lines_.removeAt(i);
                removed = true;
                continue;
            }
        }
        ++i;
    }
    return removed;
}

bool IniDocument::RemoveSection(const QString& section) {
    bool removed = false;
    bool inSection = false;
    for (qsizetype i = 0; i < lines_.size();) {
        if (const auto name = SectionOfLine(lines_[i]))
            inSection = SameName(*name, section);
        if (inSection) {
            lines_.removeAt(i);
            removed = true;
            continue;
        }
        ++i;
    }
    return removed;
}
