/*
 * Reads an ini file into an IniDocument, remembering which byte-order mark it had, and writes
 * edits back by replacing the whole file. Every read goes through Load, which prefers the pending
 * copy of an update, then the copy held by BeginRead, and only then the file itself. Every write
 * goes through Change. During BeginUpdate/EndUpdate it edits the pending copy; otherwise it edits
 * a fresh copy and stores it at once. After one failed read, readRefusal_ stays set: reads get an
 * empty document and Store refuses every write.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/IniDocument.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <limits>

// Kept untranslated here; Store translates it under the same "IniFile" context each time a write
// is refused.
const QString IniFile::RefusedWriteReason = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "IniFile", "it could not be read, and Vexlet does not write over what it cannot read"));

namespace {

// Which byte-order mark the file began with, or Ansi for none. Encode may turn Ansi into Utf8.
enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };

const QByteArray Utf8Mark("\xEF\xBB\xBF");
const QByteArray Utf16LeMark("\xFF\xFE");
const QByteArray Utf16BeMark("\xFE\xFF");

// Every encoding is split into lines first, so that each line keeps its own bytes.
IniDocument Decode(const QByteArray& bytes, Encoding& encoding) {
    // The mark is cut off before parsing, so no line holds it; Encode puts it back in front.
    if (bytes.startsWith(Utf16LeMark)) {
        encoding = Encoding::Utf16Le;
        return IniDocument::ParseUtf16(QByteArrayView(bytes).sliced(2), false);
    }
    if (bytes.startsWith(Utf16BeMark)) {
        encoding = Encoding::Utf16Be;
        return IniDocument::ParseUtf16(QByteArrayView(bytes).sliced(2), true);
    }
    if (bytes.startsWith(Utf8Mark)) {
        encoding = Encoding::Utf8;
        return IniDocument::ParseBytes(QByteArrayView(bytes).sliced(3),
                                       [](QByteArrayView line) { return QString::fromUtf8(line); });
    }
    // Without a mark, each line is decoded through the code page on its own.
    encoding = Encoding::Ansi;
    return IniDocument::ParseBytes(
        bytes, [](QByteArrayView line) { return CodePage::ToUnicode(line.toByteArray()); });
}

// encoding is in and out. Store passes the Loaded's own field, so a switch from Ansi to Utf8 stays
// for later writes of that copy.
QByteArray Encode(const IniDocument& document, Encoding& encoding) {
    const QString lineEnd = QStringLiteral("\r\n");
    // Untouched lines keep their bytes unless the whole file changes encoding.
    bool keepOriginal = true;
    // The whole text is tested, joined with CR LF. Original Ansi bytes would be wrong inside a
    // UTF-8 file, so no line keeps them after the switch.
    if (encoding == Encoding::Ansi && !CodePage::CanEncode(document.ToText(lineEnd))) {
        encoding = Encoding::Utf8;
        keepOriginal = false;
    }
    // The line end is encoded like the text; in little-endian "\r\n" becomes the four bytes 0D 00
    // 0A 00. A new encoder per call carries no state from one line to the next.
    auto encodeUtf16 = [&](QStringConverter::Encoding e, const QByteArray& mark) {
        const auto encode = [e](const QString& text) {
            QStringEncoder encoder(e);
            return QByteArray(encoder(text));
        };
        return mark + document.ToBytes(encode(lineEnd), encode, keepOriginal);
    };
    switch (encoding) {
    case Encoding::Ansi:
        return document.ToBytes("\r\n", CodePage::FromUnicode, keepOriginal);
    case Encoding::Utf8:
        return Utf8Mark +
               document.ToBytes(
                   "\r\n", [](const QString& text) { return text.toUtf8(); }, keepOriginal);
    case Encoding::Utf16Le:
        return encodeUtf16(QStringConverter::Utf16LE, Utf16LeMark);
    case Encoding::Utf16Be:
        return encodeUtf16(QStringConverter::Utf16BE, Utf16BeMark);
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

// A name that would read back as something else (another line, a section, a comment) is refused.
bool ValidName(const QString& name, QChar forbidden) {
    // Blanks around a name do not count, so "  " trims to empty and is refused.
    const QString trimmed = IniDocument::Trimmed(name);
    return !trimmed.isEmpty() && !trimmed.contains(QLatin1Char('\r')) &&
           !trimmed.contains(QLatin1Char('\n')) && !trimmed.contains(forbidden) &&
           !trimmed.startsWith(QLatin1Char('[')) && !trimmed.startsWith(QLatin1Char(';'));
}

// Each CR and each LF becomes one blank, so "a\r\nb" becomes "a  b".
QString OneLine(QString value) {
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// Gives 0 to 15 for a hexadecimal digit, or -1 for anything else. ParseInteger also uses it for
// decimal and rejects digits above 9 there.
int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

// A document together with the encoding it was read in. It is shared as const, so a held copy
// never changes under a reader; Change edits a copy.
struct IniFile::Loaded {
    IniDocument document;
    Encoding encoding = Encoding::Ansi;
};

// dirty records that some edit changed the lines, so that EndUpdate can skip writing an unchanged
// file.
struct IniFile::Pending {
    Loaded loaded;
    bool dirty = false;
};

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

// The pending copy comes first so that reads inside an update see its values. The aliasing pointer
// keeps the whole Pending alive.
std::shared_ptr<const IniFile::Loaded> IniFile::Load() const {
    if (pending_)
        return std::shared_ptr<const Loaded>(pending_, &pending_->loaded);
    if (held_)
        return held_;
    auto loaded = std::make_shared<Loaded>();
    if (!readRefusal_.isEmpty())
        return loaded;
    // A FIFO or device in the file's place would block or never end: it is not read.
    const RegularFileRead read = ReadRegularFile(fileName_, LargestSettingsFile);
    if (read.Ok())
        loaded->document = Decode(read.bytes, loaded->encoding);
    else if (read.failure != RegularFileRead::Failure::Missing)
        readRefusal_ = ReasonClause(read.reason); // from now on: defaults, and no writes
    return loaded;
}

// loaded is not const because Encode may change its encoding. lastWriteError_ is only set on
// failure; a later success leaves it as it was.
bool IniFile::Store(Loaded& loaded) {
    if (!readRefusal_.isEmpty()) {
        lastWriteError_ =
            QCoreApplication::translate("IniFile", RefusedWriteReason.toUtf8().constData());
        return false;
    }
    const QString error = WriteFileAtomically(fileName_, Encode(loaded.document, loaded.encoding));
    if (!error.isEmpty())
        lastWriteError_ = error;
    return error.isEmpty();
}

// Applies edit to the file's lines; edit returns whether it changed anything, and an unchanged
// file is not written at all.
template <typename Edit> bool IniFile::Change(Edit edit) {
    // Inside an update nothing is written yet, so the edit always counts as a success here.
    if (pending_) {
        if (edit(pending_->loaded.document))
            pending_->dirty = true;
        return true;
    }
    // The edit works on a copy, so a held or shared copy keeps the old lines if the store fails.
    auto loaded = std::make_shared<Loaded>(*Load());
    if (!edit(loaded->document))
        return true;
    if (!Store(*loaded))
        return false;
    if (held_)
        held_ = std::move(loaded); // what the file now says
    return true;
}

// Only the outermost call loads. During an update Load uses the pending copy, so nothing is held.
void IniFile::BeginRead() const {
    if (holdDepth_++ == 0 && !pending_)
        held_ = Load();
}

// An EndRead without a matching BeginRead is ignored.
void IniFile::EndRead() const {
    if (holdDepth_ > 0 && --holdDepth_ == 0)
        held_.reset();
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const auto value = Load()->document.Value(section, key);
    if (!value)
        return defaultValue;
    const QString& text = *value;
    // Only a matching pair is removed: "'abc'" gives abc, while "\"a'" and a lone "\"" come back
    // unchanged.
    if (text.size() >= 2 &&
        (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\'')) &&
        text.back() == text.front())
        return text.mid(1, text.size() - 2);
    return text;
}

// An optional sign, then "$" or "0x" for hexadecimal, then at least one digit; no blanks are
// allowed. For example, "-$1" makes bits 1 and 0u - 1, which reads as -1, and "$FFFFFFFF" is also
// -1.
bool IniFile::ParseInteger(const QString& text, int& value) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    bool hex = false;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    if (i >= text.size())
        return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || (!hex && digit > 9))
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        // The bound is checked after every digit, so magnitude never overflows. The decimal bound
        // 2147483648 lets "-2147483648" through.
        if (magnitude > (hex ? std::int64_t{0xFFFFFFFF} : std::int64_t{0x80000000}))
            return false;
    }
    if (hex) {
        // Eight hexadecimal digits fill the 32 bits, sign included, as the original reads them.
        const auto bits = static_cast<std::uint32_t>(magnitude);
        value = static_cast<int>(negative ? 0u - bits : bits);
        return true;
    }
    if (negative) {
        value = static_cast<int>(-magnitude);
        return true;
    }
    // A positive 2147483648 passes the loop bound but does not fit in an int.
    if (magnitude > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(magnitude);
    return true;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    int value = 0;
    // An absent key gives an empty text, which does not parse, so the default comes back. Quotes
    // are stripped before parsing, so "\"12\"" reads as 12.
    return ParseInteger(ReadString(section, key, QString()), value) ? value : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    // The default goes in as 1 or 0, and any non-zero value reads as true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return Load()->document.Value(section, key).has_value();
}

bool IniFile::SectionExists(const QString& section) const {
    return Load()->document.HasSection(section);
}

QStringList IniFile::ReadSection(const QString& section) const {
    return Load()->document.Keys(section);
}

QStringList IniFile::ReadSections() const {
    return Load()->document.Sections();
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A "]" would end a section header early and an "=" would split a key, so each is refused in
    // its own kind of name.
    if (!ValidName(section, QLatin1Char(']')) || !ValidName(key, QLatin1Char('=')))
        return false;
    return Change([&](IniDocument& document) {
        document.SetValue(section, key, OneLine(value));
        return true;
    });
}

bool IniFile::WriteStrings(const QString& section,
                           const QList<std::pair<QString, QString>>& values) {
    if (!ValidName(section, QLatin1Char(']')))
        return false;
    // Every key is checked before any edit, so a refused name writes nothing at all.
    QList<std::pair<QString, QString>> lines;
    lines.reserve(values.size());
    for (const auto& [key, value] : values) {
        if (!ValidName(key, QLatin1Char('=')))
            return false;
        lines.append({key, OneLine(value)});
    }
    return Change([&](IniDocument& document) {
        document.SetValues(section, lines);
        // An empty list changes nothing, so no write happens.
        return !lines.isEmpty();
    });
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::DeleteKey(const QString& section, const QString& key) {
    return Change([&](IniDocument& document) { return document.RemoveKey(section, key); });
}

bool IniFile::EraseSection(const QString& section) {
    return Change([&](IniDocument& document) { return document.RemoveSection(section); });
}

// Only the outermost call takes the snapshot: a copy of the current state, held or read from the
// file.
void IniFile::BeginUpdate() {
    if (updateDepth_++ > 0)
        return;
    auto pending = std::make_shared<Pending>();
    pending->loaded = *Load();
    pending_ = std::move(pending);
}

// An EndUpdate without a matching BeginUpdate, or an inner one, reports success without writing.
bool IniFile::EndUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return true;
    const std::shared_ptr<Pending> pending = std::move(pending_);
    // pending_ is cleared before Store, so Load goes back to the held copy or the file even when
    // the store fails.
    pending_.reset();
    if (!pending->dirty)
        return true;
    if (!Store(pending->loaded))
        return false;
    // held_ aliases the Pending, which stays alive as long as held_ does.
    if (held_)
        held_ = std::shared_ptr<const Loaded>(pending, &pending->loaded);
    return true;
}

void DeleteIniKey(const QString& fileName, const QString& section, const QString& key) {
    // Uses a temporary IniFile and drops its result; a key that is not there writes nothing.
    IniFile(fileName).DeleteKey(section, key);
}
