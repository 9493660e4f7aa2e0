/*
 * Recomputes the remaining time from tick counts taken at Start and at each Tick.
 */
#include "RoundClock.h"

#include "platform/TickClock.h"

void RoundClock::Start() {
    roundStartTick_ = ticks_.GetTickCount();
    lastTick_ = roundStartTick_;
}

RoundClock::TickResult RoundClock::Tick(int timeAllowed) {
    const std::uint32_t now = ticks_.GetTickCount();
    // Moving the start forward keeps elapsed time unchanged.
    if (paused_)
        roundStartTick_ += now - lastTick_; // the whole interval since the last tick is skipped
    lastTick_ = now;
    const std::uint32_t elapsed = ElapsedSeconds();
    TickResult result;
    // With 240 allowed and 239 elapsed, 1 is shown; at 240 elapsed, or with 0 allowed, the round
    // is TimeUp.
    if (timeAllowed > 0 && elapsed < std::uint32_t(timeAllowed))
        result.RemainingSeconds = int(std::uint32_t(timeAllowed) - elapsed);
    else
        result.TimeUp = true;
    return result;
}
