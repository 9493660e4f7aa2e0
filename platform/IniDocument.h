#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The lines of an ini text, edited in place so that every line the game does not touch (comments,
// unknown keys, other sections, their order) survives a write; read from bytes, an untouched line
// is written back byte for byte, whatever its encoding or line end. Section and key names compare
// without regard to case; blanks around names and values do not count. Lookups go through an
// index built once per text, so reading many keys costs one pass over the lines.
class IniDocument {
public:
    using Decoder = std::function<QString(QByteArrayView)>;
    using Encoder = std::function<QByteArray(const QString&)>;

    IniDocument() = default;
    // Lines end at CR LF, LF or a lone CR; a line end after the last line adds no empty line.
    static IniDocument Parse(const QString& text);
    // The same split on bytes; decode turns one line, without its end, into text.
    static IniDocument ParseBytes(QByteArrayView bytes, const Decoder& decode);
    // The same on UTF-16 bytes without a byte-order mark. A trailing odd byte belongs to no
    // character: it is kept while it ends the file and dropped once lines follow it.
    static IniDocument ParseUtf16(QByteArrayView bytes, bool bigEndian);
    // Every line followed by lineEnd.
    QString ToText(const QString& lineEnd) const;
    // Lines read from bytes and not changed since come back as they came when keepOriginal;
    // every other line is encode(text) + lineEnd.
    QByteArray ToBytes(QByteArrayView lineEnd, const Encoder& encode, bool keepOriginal) const;

    // The value with its surrounding blanks removed, or nothing when the key is absent.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    QStringList Keys(const QString& section) const; // file order, first spelling of each
    QStringList Sections() const;
    bool HasSection(const QString& section) const;

    // The key keeps its place (and the file's spelling of its name); a new key goes after the
    // last line of its section, a new section at the end of the text.
    void SetValue(const QString& section, const QString& key, const QString& value);
    // SetValue for each (key, value) in turn, in one pass over the lines.
    void SetValues(const QString& section, const QList<std::pair<QString, QString>>& values);
    void AddSection(const QString& section);
    // Return whether anything was removed.
    bool RemoveKey(const QString& section, const QString& key);
    bool RemoveSection(const QString& section);

    static bool IsBlank(QChar c);
    static QString Trimmed(const QString& text);

private:
    struct Line {
        QString text;
        QByteArray original;    // the bytes read, line end included; empty once changed or new
        bool ended = true;      // original ends with a line end
        bool strayByte = false; // original ends with an odd byte of a UTF-16 text
    };
    struct Index;
    const Index& Lookup() const;
    void Changed() { index_.reset(); }
    bool RemoveLines(const std::function<bool(const QString&)>& goes);

    std::vector<Line> lines_;
    mutable std::shared_ptr<const Index> index_;
};
