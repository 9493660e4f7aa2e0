#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The lines of an ini text, edited in place so that every line the game does not touch (comments,
// unknown keys, other sections, their order) survives a write. Section and key names compare
// without regard to case; blanks around names and values do not count.
class IniDocument {
public:
    IniDocument() = default;
    // Lines end at CR LF, LF or a lone CR; a line end after the last line adds no empty line.
    static IniDocument Parse(const QString& text);
    // Every line followed by lineEnd.
    QString ToText(const QString& lineEnd) const;

    // The value with its surrounding blanks removed, or nothing when the key is absent.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    QStringList Keys(const QString& section) const; // file order, first spelling of each
    QStringList Sections() const;
    bool HasSection(const QString& section) const;

    // The key keeps its place (and the file's spelling of its name); a new key goes after the
    // last line of its section, a new section at the end of the text.
    void SetValue(const QString& section, const QString& key, const QString& value);
    void AddSection(const QString& section);
    // Return whether anything was removed.
    bool RemoveKey(const QString& section, const QString& key);
    bool RemoveSection(const QString& section);

    static bool IsBlank(QChar c);
    static QString Trimmed(const QString& text);

private:
    QStringList lines_;
};
