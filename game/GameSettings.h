#pragma once

#include "KelException.h"

#include <QString>

class IniFile;
class RecordTable;

// A stored setting the game cannot start with; the message is the conversion error's text.
class SettingsException : public KelException {
public:
    explicit SettingsException(const QString& message) : KelException(message.toStdString()) {}
};

// The "Vexlet" section of the settings file, apart from the record table.
struct GameSettings {
    static const QString Section;
    static const QString LevelKey;
    static const QString TimeLimitKey;
    static const QString FontNameKey;
    static const QString FontSizeKey;
    static const QString FontBoldKey;
    static const QString MaximizedKey;
    static const QString DefaultFontName;
    static constexpr int DefaultFontSize = 14;
    static constexpr int MinFontSize = 8;
    static constexpr int MaxFontSize = 18;

    int Level = 0;
    int TimeLimit = 0;
    QString FontName = DefaultFontName;
    int FontSize = DefaultFontSize;
    bool FontBold = true;
    bool Maximized = false;

    // Reads every key with its fallback. A "Font Size" that is not a whole number throws
    // SettingsException; everything else unusable falls back silently.
    static GameSettings Read(const IniFile& settings);

    // The three font keys, written as soon as the player changes the font.
    static bool WriteFont(IniFile& settings, const QString& fontName, int fontSize, bool fontBold);
    // Shut-down: the record table, then "Level", "Time Limit" and "Maximized", as one atomic
    // replacement of the file. False when the file could not be written.
    static bool WriteAtShutDown(IniFile& settings, const RecordTable& records, int level,
                                int timeLimit, bool maximized);

    // What the player is told when the file is there but cannot be read.
    static QString UnreadableMessage(const QString& fileName, const QString& reason);

    // The message a text that is not a whole number gives.
    static QString NotAWholeNumberMessage(const QString& text);
};
