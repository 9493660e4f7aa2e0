// The flow of a round: the button handlers, the round clock, hints, score and records.
#include "FormVexlet.h"

#include "AccessibleNotify.h"
#include "Clock.h"
#include "KelButton.h"
#include "KelHTMLHelp.h"
#include "Scoring.h"
#include "platform/Prompts.h"
#include "platform/TimeoutSound.h"

#include <QTimer>

void TFormVexlet::SetLevel(int level) {
    // The puzzle takes the level first, so HintsLeft and the rebuilt layout belong to it. The
    // plaques follow because the record holder shown depends on the level.
    puzzle_.SetLevel(level);
    SetHintsLeft(puzzle_.HintsLeft());
    AfterPuzzleBuilt();
    UpdatePlaques();
}

void TFormVexlet::NextPhrase() {
    // The phrase bound is refreshed before a phrase is chosen, so the choice fits the current
    // screen and font.
    UpdatePhraseBound();
    puzzle_.NextPhrase();
    SetHintsLeft(puzzle_.HintsLeft());
    AfterPuzzleBuilt();
}

void TFormVexlet::AfterPuzzleBuilt() {
    // The board is as wide as the phrase; the marker starts under column 1 of the new layout.
    LayoutWindow();
    PlaceCursor();
    AccessibleNotify::BoardReset(this);
    TellNewPhrase();
}

void TFormVexlet::SetHintsLeft(int hints) {
    puzzle_.SetHintsLeft(hints);
    if (HintsClock)
        ShowOnClock(*HintsClock, puzzle_.HintsLeft());
    // Use Hint is enabled only while a round runs and at least one hint remains.
    cmdUseHint->SetEnabled(puzzle_.HintsLeft() > 0 && RoundInProgress());
}

void TFormVexlet::SetScore(int score) {
    score_ = score;
    if (ScoreClock)
        ShowOnClock(*ScoreClock, score_);
}

void TFormVexlet::ApplyTimeLimit() {
    // The clock shows the full allowance for the new limit. The plaques change because the record
    // holder depends on the time limit.
    timeAllowed_ = Scoring::TimeAllowed(timeLimit_);
    if (TimeClock)
        ShowOnClock(*TimeClock, timeAllowed_);
    UpdatePlaques();
}

void TFormVexlet::ShowRecord() {
    const std::optional<int> shown = records_.ShownRecord(puzzle_.Level(), timeLimit_);
    // With no record to show, the Best clock keeps whatever it showed before.
    if (shown && BestClock)
        ShowOnClock(*BestClock, *shown);
}

void TFormVexlet::CheckRecord() {
    const int result = records_.CheckRecord(puzzle_.Level(), timeLimit_, score_);
    // Each result bit triggers its own redraw: a raised score updates the clock, and a new holder
    // updates the plaques.
    if (result & RecordTable::ScoreRaised)
        ShowRecord();
    if (result & RecordTable::HolderChanged)
        UpdatePlaques();
}

void TFormVexlet::AskPlayerInitials() {
    if (records_.AskPlayerInitials(services_.Dialogs, this))
        UpdatePlaques();
}

void TFormVexlet::OfferClearRecord() {
    if (records_.OfferClearRecord(services_.Dialogs, this, puzzle_.Level(), timeLimit_)) {
        ShowRecord();
        UpdatePlaques();
    }
}

void TFormVexlet::StartButtonClick() {
    UpdatePhraseBound();
    if (!puzzle_.HasPlayablePhrase()) {
        // Every phrase lacks a letter or is too long: nothing could be played, so no round.
        services_.Dialogs.Message(this, Prompts::Kind::Information, puzzle_.NoPlayablePhraseText());
        return;
    }
    // With no time limit the score is not reset and the round clock is not started; it is only
    // unpaused.
    if (timeLimit_ > 0) {
        SetScore(0);
        roundClock_.Start();
    }
    roundClock_.SetPaused(false);
    EnableRoundControls(true);
    TellRoundStarts();
    NextPhrase();
}

void TFormVexlet::SkipButtonClick() {
    NextPhrase();
    PlaceCursor();
    roundClock_.SetPaused(false);
}

void TFormVexlet::ExitButtonClick() {
    if (timeLimit_ > 0 && TimeClock)
        ShowOnClock(*TimeClock, timeAllowed_);
    EnableRoundControls(false);
    PaintAllCells(layout_.BoardRect); // Start is enabled again: the solution lights up
    TellRoundOver(false);
}

void TFormVexlet::UseHintButtonClick() {
    ChooseLetter(puzzle_.CurrentColumn(), 0, true);
    AdvanceColumn();
}

void TFormVexlet::HelpButtonClick() {
    if (services_.Help)
        services_.Help->ShowContext(1);
}

void TFormVexlet::tmrGameTimer() {
    // A tick that arrives after the timer has stopped is ignored.
    if (!tmrGame->isActive())
        return;
    const RoundClock::TickResult tick = roundClock_.Tick(timeAllowed_);
    if (!tick.TimeUp) {
        if (TimeClock)
            ShowOnClock(*TimeClock, tick.RemainingSeconds);
        TellSecondsLeft(tick.RemainingSeconds);
        return;
    }
    // When time is up, the controls are disabled before the board is repainted, so Start is
    // enabled again and the solution shows. The clock goes back to the full allowance.
    EnableRoundControls(false);
    if (TimeClock)
        ShowOnClock(*TimeClock, timeAllowed_);
    PlayTimeoutSound();
    PaintAllCells(layout_.BoardRect);
    TellRoundOver(true);
}

void TFormVexlet::PlayTimeoutSound() {
    if (services_.Sound)
        services_.Sound->Play();
}
