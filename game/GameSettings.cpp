/*
 * Reads and writes the settings file's game section through IniFile. Read turns each stored text
 * into a value: a Level or Time Limit that is missing, not a number or out of range becomes 0, the
 * font size is clamped to 8..18, and each flag is decided by its text's "T". Both writers put
 * their WriteString calls between BeginUpdate and EndUpdate and return EndUpdate's result, so each
 * group of keys is written together. The font keys go out alone when the font changes; the record
 * table, level, time limit and window state go out together at shut-down.
 */
#include "GameSettings.h"

#include "RecordTable.h"
#include "Scoring.h"
#include "WholeNumber.h"

#include "platform/IniFile.h"

#include <QCoreApplication>

#include <algorithm>

const QString GameSettings::Section = QStringLiteral("Vexlet");
const QString GameSettings::LevelKey = QStringLiteral("Level");
const QString GameSettings::TimeLimitKey = QStringLiteral("Time Limit");
const QString GameSettings::FontNameKey = QStringLiteral("Font Name");
const QString GameSettings::FontSizeKey = QStringLiteral("Font Size");
const QString GameSettings::FontBoldKey = QStringLiteral("Font Bold");
const QString GameSettings::MaximizedKey = QStringLiteral("Maximized");
const QString GameSettings::DefaultFontName = QStringLiteral("Trebuchet MS");

namespace {
// Not a number counts as 0, and so does a number outside low..high.
int ReadInRange(const IniFile& settings, const QString& key, int low, int high) {
    // A missing key reads as "0", so a missing, unparsable or out-of-range value all come back as
    // 0, even when 0 is itself outside low..high. For example, with low 1 and high 5, "7" and
    // "abc" both give 0, and "3" gives 3.
    const int value =
        ParseWholeNumber(settings.ReadString(GameSettings::Section, key, QStringLiteral("0")))
            .value_or(0);
    return (value < low || value > high) ? 0 : value;
}
} // namespace

QString GameSettings::NotAWholeNumberMessage(const QString& text) {
    return QCoreApplication::translate("GameSettings", "'%1' is not a valid integer value")
        .arg(text);
}

QString GameSettings::UnreadableMessage(const QString& fileName, const QString& reason) {
    //: %1 is the settings file, %2 the reason.
    return QCoreApplication::translate("GameSettings",
                                       "Vexlet cannot read its settings file \"%1\": %2. It plays "
                                       "on with the default settings and saves nothing into that "
                                       "file.")
        .arg(fileName, reason);
}

GameSettings GameSettings::Read(const IniFile& settings) {
    GameSettings result;
    result.TimeLimit =
        ReadInRange(settings, TimeLimitKey, Scoring::MinTimeLimit, Scoring::MaxTimeLimit);
    result.Level = ReadInRange(settings, LevelKey, Scoring::MinLevel, Scoring::MaxLevel);
    result.FontName = settings.ReadString(Section, FontNameKey, DefaultFontName);

    const QString sizeText =
        settings.ReadString(Section, FontSizeKey, QString::number(DefaultFontSize));
    const std::optional<int> size = ParseWholeNumber(sizeText);
    // A missing key yields the default size's text, so only text that is present and not a whole
    // number throws. For example, "12pt" raises "'12pt' is not a valid integer value".
    if (!size)
        throw SettingsException(NotAWholeNumberMessage(sizeText));
    // Clamped to MinFontSize..MaxFontSize: 4 becomes 8, 30 becomes 18, and 12 stays 12.
    result.FontSize = std::max(std::min(*size, MaxFontSize), MinFontSize);

    const QString bold = settings.ReadString(Section, FontBoldKey, QStringLiteral("T"));
    // Only the first letter counts, in either case: "True", "t" and the missing-key default "T"
    // mean bold, while "False" or an empty value do not. WriteFont's "True"/"False" read back
    // correctly.
    result.FontBold = !bold.isEmpty() && bold[0].toUpper() == u'T';
    // This is an exact comparison, unlike the bold flag: "True" or "t" read as not maximized.
    // WriteAtShutDown writes exactly "T" or "F".
    result.Maximized = settings.ReadString(Section, MaximizedKey, QStringLiteral("F")) == u"T";
    return result;
}

bool GameSettings::WriteFont(IniFile& settings, const QString& fontName, int fontSize,
                             bool fontBold) {
    settings.BeginUpdate();
    settings.WriteString(Section, FontNameKey, fontName);
    settings.WriteString(Section, FontSizeKey, QString::number(fontSize));
    settings.WriteString(Section, FontBoldKey,
                         fontBold ? QStringLiteral("True") : QStringLiteral("False"));
    return settings.EndUpdate();
}

bool GameSettings::WriteAtShutDown(IniFile& settings, const RecordTable& records, int level,
                                   int timeLimit, bool maximized) {
    settings.BeginUpdate();
    // The records are written inside the same update as the three keys, so a single EndUpdate
    // decides whether all of them are saved.
    records.SaveRecords(settings);
    settings.WriteString(Section, LevelKey, QString::number(level));
    settings.WriteString(Section, TimeLimitKey, QString::number(timeLimit));
    settings.WriteString(Section, MaximizedKey,
                         maximized ? QStringLiteral("T") : QStringLiteral("F"));
    return settings.EndUpdate();
}
