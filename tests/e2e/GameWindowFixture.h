#pragma once

// What a main window under test starts from: its folders with the fixture library, and seams
// that the test drives (clock, random draws, prompts, screen).

#include "GameFixture.h"
#include "GameServices.h"
#include "platform/Prompts.h"
#include "platform/RandomSource.h"
#include "platform/ScreenDepth.h"
#include "platform/TickClock.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

namespace gamefixture {

// A program folder holding the fixture library and an empty data folder, in a folder of their
// own that goes with the test.
struct GameFolders {
    QTemporaryDir root;
    GamePaths paths;

    explicit GameFolders(bool readableDigits = false) {
        paths.ProgramFolder = root.path() + QStringLiteral("/program/");
        paths.WavFolder = paths.ProgramFolder + QStringLiteral("wav/");
        paths.DataFolder = root.path() + QStringLiteral("/data/");
        paths.DatFolder = paths.DataFolder + QStringLiteral("dat/");
        paths.CommonDataFolder = root.path() + QStringLiteral("/");
        QDir().mkpath(paths.ProgramFolder);
        QDir().mkpath(paths.DatFolder);
        WriteLibrary(paths.ProgramFolder + QStringLiteral("vexlet.rv8"), readableDigits);
    }
    void SetPhrases(const QByteArray& text) const {
        WriteFile(paths.DatFolder + QStringLiteral("phrases.dat"), text);
    }
    void SetIni(const QByteArray& text) const { WriteFile(IniName(), text); }
    QString IniName() const { return paths.DatFolder + QStringLiteral("vexlet.ini"); }
};

// Prompts that answer No and cancel every input, keeping each text they were asked to show.
class ScriptedPrompts final : public Prompts {
public:
    QStringList shown;
    void Message(QWidget*, Kind, const QString& text) override { shown.append(text); }
    Answer Question(QWidget*, Kind, const QString& text) override {
        shown.append(text);
        return Answer::No;
    }
    bool Input(QWidget*, const QString&, const QString& prompt, QString&) override {
        shown.append(prompt);
        return false;
    }
};

struct GameSeams {
    ManualTickClock clock;
    SeededRandom random;
    ScriptedPrompts prompts;
    FixedScreenDepth screen{32, 1};

    GameSeams(std::uint32_t startTick, std::uint64_t seed) : clock(startTick), random(seed) {}
    GameServices For(const GameFolders& folders) {
        GameServices services{clock, random, prompts, screen, folders.paths};
        // A modal dialog would wait for a player: the Options dialog answers "nothing changed".
        services.ShowOptions = [](QWidget*, bool, OptionsValues&, const OptionsServices&) {
            return 0;
        };
        return services;
    }
};

} // namespace gamefixture
