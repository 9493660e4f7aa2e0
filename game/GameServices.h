#pragma once

#include "Paths.h"

#include <QString>

#include <functional>

class PreparedAtStart;
class Prompts;
struct OptionsServices;
struct OptionsValues;
class QWidget;
class RandomSource;
class ScreenDepth;
class SoundCue;
class THTMLHelp;
class TickClock;

// Everything the main window takes from the outside world. The program fills it with the real
// things; tests fill it with their own and build the window on the stack.
struct GameServices {
    TickClock& Clock;
    RandomSource& Random;
    Prompts& Dialogs;
    const ScreenDepth& Screen;
    GamePaths Paths;
    SoundCue* Sound = nullptr;           // the time-out bell; none plays nothing
    THTMLHelp* Help = nullptr;           // the help launcher; none opens no help
    PreparedAtStart* Prepared = nullptr; // files the start read ahead; none: the window reads
    // The "show the About screen at start-up" choice, read before the window is made and
    // written back after it is gone; the About screen may change it.
    bool* ShowSplash = nullptr;
    // Shows the About screen as a splash; empty while there is none.
    std::function<void(QWidget* owner)> ShowAbout = {};
    // Shows the Options dialog and returns its change flags; empty: the game's own dialog.
    std::function<int(QWidget* owner, bool inRound, OptionsValues& values,
                      const OptionsServices& services)>
        ShowOptions = {};
    // Whether Caps Lock is toggled on (the version label shows only then, when maximized).
    std::function<bool()> CapsLockOn = {};
    // The player was told at start that the data folder cannot be written; a failed save is
    // then not reported a second time.
    bool SavingRefusedAtStart = false;
    // The player's language ("en", "de", ...): the help page in that language when there is one.
    QString Language = QStringLiteral("en");
    // Test hook: told of things a test cannot see on a headless screen (the caption once the
    // window is shown). Empty in normal play.
    std::function<void(const QString& line)> Report = {};
};
