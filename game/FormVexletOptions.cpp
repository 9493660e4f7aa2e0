// The Options button: the dialog, then applying what it changed.
#include "FormVexlet.h"

#include "GameSettings.h"
#include "KelButton.h"
#include "OptionsDialog.h"
#include "PhraseBookCatalogue.h"
#include "PhraseLoader.h"
#include "platform/IniFile.h"

void TFormVexlet::OptionsButtonClick() {
    // The round clock stands still while the dialog is open and runs on afterwards, whatever
    // happens in between (a solved phrase waiting with the clock paused included).
    roundClock_.SetPaused(true);
    struct RunClockAfterwards {
        RoundClock& clock;
        ~RunClockAfterwards() { clock.SetPaused(false); }
    } runOn{roundClock_};

    OptionsValues values{puzzle_.Level(), timeLimit_, fontName_, fontSize_, fontBold_};
    // The phrase editor marks the phrases this game passes over, by the puzzle's own rules and
    // the bound for this screen and font as a round would find it now.
    UpdatePhraseBound();
    const PhraseCheck check = [this](const QString& phrase) {
        return PassedOver{!Puzzle::HasLetter(phrase), !puzzle_.FitsScreen(phrase)};
    };
    const OptionsServices options{
        *BookCatalogue, services_.Paths.DatFolder,
        DialogServices{services_.Dialogs, services_.Help, nullptr, check}};
    const int flags = services_.ShowOptions
                          ? services_.ShowOptions(this, RoundInProgress(), values, options)
                          : ShowOptions(this, RoundInProgress(), values, options);
    ApplyOptions(flags, values);
}

void TFormVexlet::ApplyOptions(int flags, const OptionsValues& values) {
    if (flags == 0)
        return;
    if (flags & OptionsFlag::Books) {
        const BookEntry& book = BookCatalogue->Entry(BookCatalogue->CurrentBook());
        cmdStartRound->SetEnabled(
            phraseLoader_->LoadPhrases(book.File(), puzzle_.PhraseList(), this));
        //: The main window's caption; %1 is the name of the phrasebook in use.
        setWindowTitle(tr("Vexlet: %1 Phrasebook").arg(book.Name()));
        // Another phrasebook starts afresh, as another level does.
        flags |= OptionsFlag::Level;
    }
    timeLimit_ = values.TimeLimit;
    // A new level brings a new grid shape and the start prompt.
    if (flags & OptionsFlag::Level)
        SetLevel(values.Level);
    // The record shown belongs to the new level and time limit.
    if (flags & (OptionsFlag::Level | OptionsFlag::TimeLimit))
        ShowRecord();
    if (flags & OptionsFlag::TimeLimit)
        ApplyTimeLimit();
    if (flags & OptionsFlag::Font) {
        fontName_ = values.FontName;
        fontSize_ = values.FontSize;
        fontBold_ = values.FontBold;
        GameSettings::WriteFont(*SettingsFile, fontName_, fontSize_, fontBold_);
    }
    LayoutWindow();
    PlaceCursor();
}
