/*
 * Keeps the per-user settings as an INI document on disk: each call loads the whole file, reads or
 * changes one section, and a write stores the whole document back atomically. OpenKey picks the
 * section that later reads and writes act on. Integers are written as "dword:" plus eight hex
 * digits and strings as quoted, escaped text, so each reader accepts only its own form. A file
 * that exists but cannot be read sets readRefusal_; after that, every load gives an empty document
 * and every store fails, so that file is never overwritten.
 */
#include "platform/Registry.h"

#include "platform/AtomicFile.h"
#include "platform/IniDocument.h"
#include "platform/IniFile.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString DwordPrefix = QStringLiteral("dword:");

// Key paths are compared and stored without blanks or separators at either end.
QString CleanKey(const QString& key) {
    QString clean = IniDocument::Trimmed(key);
    while (clean.startsWith(QLatin1Char('\\')))
        clean.remove(0, 1);
    while (clean.endsWith(QLatin1Char('\\')))
        clean.chop(1);
    return clean;
}

bool UsableName(const QString& name) {
    const QString trimmed = IniDocument::Trimmed(name);
    // A name must already be trimmed. A name holding "=" or a line break, or starting with "[" or
    // ";", would not read back as a name=value line.
    return !trimmed.isEmpty() && trimmed == name && !name.contains(QLatin1Char('=')) &&
           !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')) &&
           !name.startsWith(QLatin1Char('[')) && !name.startsWith(QLatin1Char(';'));
}

// Escapes backslash, quote, LF and CR so the value stays on one line: a"b is written as "a\"b".
// UnquoteText undoes exactly these four escapes.
QString QuoteText(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            quoted += QStringLiteral("\\\\");
        else if (c == QLatin1Char('"'))
            quoted += QStringLiteral("\\\"");
        else if (c == QLatin1Char('\n'))
            quoted += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            quoted += QStringLiteral("\\r");
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

std::optional<QString> UnquoteText(const QString& raw) {
    // Only quoted text is a string, so a "dword:" value reads as no string.
    if (raw.size() < 2 || !raw.startsWith(QLatin1Char('"')) || !raw.endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString text;
    for (qsizetype i = 1; i < raw.size() - 1; ++i) {
        QChar c = raw[i];
        // A bare quote inside, or an unknown escape such as \t, makes the whole value unreadable
        // rather than half-read.
        if (c == QLatin1Char('"'))
            return std::nullopt;
        if (c == QLatin1Char('\\')) {
            // The escaped character may not be the closing quote: the raw text "ab\" is rejected.
            if (++i >= raw.size() - 1)
                return std::nullopt;
            c = raw[i];
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('r'))
                c = QLatin1Char('\r');
            else if (c != QLatin1Char('\\') && c != QLatin1Char('"'))
                return std::nullopt;
        }
        text += c;
    }
    return text;
}

} // namespace

Registry::Registry(QString fileName) : fileName_(std::move(fileName)) {}

IniDocument Registry::LoadDocument() const {
    if (!readRefusal_.isEmpty())
        return {};
    // A FIFO or device in the file's place would block or never end: it is not read.
    const RegularFileRead read = ReadRegularFile(fileName_, LargestSettingsFile);
    if (!read.Ok()) {
        // A missing file is normal and sets no refusal, so the first write creates the file.
        if (read.failure != RegularFileRead::Failure::Missing)
            readRefusal_ = ReasonClause(read.reason); // from now on: defaults, and no writes
        return {};
    }
    return IniDocument::ParseBytes(read.bytes,
                                   [](QByteArrayView line) { return QString::fromUtf8(line); });
}

bool Registry::StoreDocument(const IniDocument& document) {
    if (!readRefusal_.isEmpty()) {
        lastWriteError_ = QCoreApplication::translate(
            "IniFile", IniFile::RefusedWriteReason.toUtf8().constData());
        return false;
    }
    const QString folder = QFileInfo(fileName_).absolutePath();
    // Makes every missing folder above the file before the atomic write.
    if (!QDir().mkpath(folder)) {
        //: Why the registry file could not be saved; follows a colon. %1 is a folder.
        lastWriteError_ =
            QCoreApplication::translate("Registry", "the folder \"%1\" cannot be made").arg(folder);
        return false;
    }
    // Lines we did not touch go back as they were, even when they are not UTF-8.
    const QByteArray bytes = document.ToBytes(
        "\n", [](const QString& text) { return text.toUtf8(); }, true);
    // WriteFileAtomically returns an empty text on success.
    const QString error = WriteFileAtomically(fileName_, bytes);
    if (!error.isEmpty())
        lastWriteError_ = error;
    return error.isEmpty();
}

QString Registry::DefaultFileName() {
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative $XDG_CONFIG_HOME is ignored. Without $HOME, Qt's home path is used.
    if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
        QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            home = QDir::homePath();
        configHome = home + QStringLiteral("/.config");
    }
    return FileNameIn(configHome);
}

QString Registry::FileNameIn(const QString& configHome) {
    // cleanPath collapses doubled separators, so a configHome that ends in a slash still gives one
    // separator.
    return QDir::cleanPath(configHome + QStringLiteral("/Tovin Games/Vexlet/registry.ini"));
}

bool Registry::OpenKey(const QString& key, bool canCreate) {
    // Closing first means a failed open leaves no current key.
    CloseKey();
    const QString clean = CleanKey(key);
    // "]" or a line break would break the section header line.
    if (clean.isEmpty() || clean.contains(QLatin1Char(']')) || clean.contains(QLatin1Char('\n')) ||
        clean.contains(QLatin1Char('\r')))
        return false;
    IniDocument document = LoadDocument();
    if (!document.HasSection(clean)) {
        if (!canCreate)
            return false;
        document.AddSection(clean);
        // A new key is stored at once, so a failed store also fails the open. An existing key
        // opens without writing.
        if (!StoreDocument(document))
            return false;
    }
    currentKey_ = clean;
    return true;
}

void Registry::CloseKey() {
    currentKey_.clear();
}

bool Registry::KeyExists(const QString& key) const {
    return LoadDocument().HasSection(CleanKey(key));
}

std::optional<QString> Registry::RawValue(const QString& name) const {
    if (!HasCurrentKey())
        return std::nullopt;
    return LoadDocument().Value(currentKey_, name);
}

std::optional<quint32> Registry::ReadInteger(const QString& name) const {
    const auto raw = RawValue(name);
    if (!raw || !raw->startsWith(DwordPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QString digits = raw->mid(DwordPrefix.size());
    // Eight hex digits at most, so the value fits a quint32 without overflow. Prefix and digits
    // ignore case: "DWORD:0000001F" reads as 31.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : digits) {
        const int digit = QStringView(u"0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<quint32>(digit);
    }
    return value;
}

std::optional<bool> Registry::ReadBool(const QString& name) const {
    const auto value = ReadInteger(name);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<QString> Registry::ReadString(const QString& name) const {
    const auto raw = RawValue(name);
    if (!raw)
        return std::nullopt;
    return UnquoteText(*raw);
}

bool Registry::ValueExists(const QString& name) const {
    return RawValue(name).has_value();
}

bool Registry::WriteRaw(const QString& name, const QString& raw) {
    if (!HasCurrentKey() || !UsableName(name))
        return false;
    IniDocument document = LoadDocument();
    document.SetValue(currentKey_, name, raw);
    return StoreDocument(document);
}

bool Registry::WriteInteger(const QString& name, quint32 value) {
    // Pads to eight lowercase hex digits: 31 becomes "dword:0000001f".
    return WriteRaw(name, DwordPrefix + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')));
}

bool Registry::WriteBool(const QString& name, bool value) {
    return WriteInteger(name, value ? 1 : 0);
}

bool Registry::WriteString(const QString& name, const QString& value) {
    return WriteRaw(name, QuoteText(value));
}

bool Registry::DeleteValue(const QString& name) {
    if (!HasCurrentKey())
        return false;
    IniDocument document = LoadDocument();
    // When RemoveKey returns false, the file is not rewritten and the delete still returns true.
    if (!document.RemoveKey(currentKey_, name))
        return true;
    return StoreDocument(document);
}
