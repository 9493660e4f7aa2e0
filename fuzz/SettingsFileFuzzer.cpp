// Feeds arbitrary bytes to the settings file as the file on disk, then reads every key, edits
// the file as the game does (the shut-down keys, a font change, a removed key) and checks that
// every write reads back and that no other value changed. A first write that adds a section at
// the end must leave every byte before it as it was.
#include "FuzzScratch.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QMap>
#include <QPair>

namespace {

using Values = QMap<QPair<QString, QString>, QString>;

// Every value a reader can reach, under its first spelling (names compare without case).
Values ReadAll(const IniFile& ini) {
    Values values;
    for (const QString& section : ini.ReadSections())
        for (const QString& key : ini.ReadSection(section)) {
            const QPair<QString, QString> name{section.toCaseFolded(), key.toCaseFolded()};
            if (!values.contains(name))
                values.insert(name, ini.ReadString(section, key, QStringLiteral("\x01missing")));
        }
    return values;
}

// The bytes a file keeps when lines are added after its last one: all of them, with a line end
// after an unfinished last line, and without an odd byte that no UTF-16 character holds.
QByteArray KeptBeforeAddedLines(const QByteArray& bytes) {
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    const bool bigEndian = bytes.startsWith("\xFE\xFF");
    if (!littleEndian && !bigEndian) {
        qsizetype body = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        if (bytes.size() == body || bytes.endsWith('\r') || bytes.endsWith('\n'))
            return bytes;
        return bytes + "\r\n";
    }
    QByteArray kept = bytes;
    if ((kept.size() - 2) % 2 != 0)
        kept.chop(1);
    const bool stray = kept.size() != bytes.size();
    if (bytes.size() == 2)
        return kept;
    if (!stray && kept.size() > 2) {
        const char high = littleEndian ? kept[kept.size() - 1] : kept[kept.size() - 2];
        const char low = littleEndian ? kept[kept.size() - 2] : kept[kept.size() - 1];
        if (high == 0 && (low == '\r' || low == '\n'))
            return kept;
    }
    return kept + (littleEndian ? QByteArray("\r\0\n\0", 4) : QByteArray("\0\r\0\n", 4));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzFolder() + QStringLiteral("vexlet.ini");
    WriteFuzzFile(path, FuzzBytes(data, size));
    IniFile ini(path);

    const Values before = ReadAll(ini);

    // A new section goes after everything that was there, which keeps its bytes.
    const QString added = QStringLiteral("Fuzz Added");
    if (!ini.SectionExists(added)) {
        const QByteArray original = FuzzBytes(data, size);
        FuzzCheck(ini.WriteString(added, QStringLiteral("Key"), QStringLiteral("Value")));
        QFile file(path);
        FuzzCheck(file.open(QIODevice::ReadOnly));
        FuzzCheck(file.readAll().startsWith(KeptBeforeAddedLines(original)));
        FuzzCheck(ini.ReadString(added, QStringLiteral("Key"), {}) == QStringLiteral("Value"));
    }
    ini.ReadInteger(QStringLiteral("Vexlet"), QStringLiteral("Level"), 0);
    ini.ReadBool(QStringLiteral("Vexlet"), QStringLiteral("Font Bold"), true);
    ini.ReadString(QStringLiteral("PhraseBooks"), QStringLiteral("Book 1"), QString());

    // The edits of a shut-down, in one replacement, then two single writes and a removal.
    const QString sect = QStringLiteral("Vexlet");
    ini.BeginUpdate();
    FuzzCheck(ini.WriteInteger(sect, QStringLiteral("Level"), 3));
    FuzzCheck(ini.WriteString(sect, QStringLiteral("Maximized"), QStringLiteral("T")));
    FuzzCheck(ini.EndUpdate());
    FuzzCheck(ini.WriteString(sect, QStringLiteral("Font Name"), QStringLiteral("Fonté Ω")));
    FuzzCheck(ini.WriteInteger(QStringLiteral("Fuzz"), QStringLiteral("Count"), int(size)));
    FuzzCheck(ini.DeleteKey(sect, QStringLiteral("CurrentPlayer")));

    FuzzCheck(ini.ReadInteger(sect, QStringLiteral("Level"), -1) == 3);
    FuzzCheck(ini.ReadString(sect, QStringLiteral("Maximized"), {}) == QStringLiteral("T"));
    FuzzCheck(ini.ReadString(sect, QStringLiteral("Font Name"), {}) == QStringLiteral("Fonté Ω"));
    FuzzCheck(ini.ReadInteger(QStringLiteral("Fuzz"), QStringLiteral("Count"), -1) == int(size));
    FuzzCheck(!ini.ValueExists(sect, QStringLiteral("CurrentPlayer")));

    // Everything the game did not write reads as it did before.
    const Values after = ReadAll(ini);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString& section = it.key().first;
        const QString& key = it.key().second;
        if (section == QStringLiteral("vexlet") || section == QStringLiteral("fuzz") ||
            section == QStringLiteral("fuzz added"))
            continue;
        FuzzCheck(after.value(it.key(), QStringLiteral("\x02gone")) == it.value());
        (void)key;
    }
    return 0;
}
