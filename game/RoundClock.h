#pragma once

#include <cstdint>

class TickClock;

// The round clock: elapsed time is recomputed from the 32-bit tick count at every tick, so
// late or missed ticks never make it drift, and differences wrap as the tick count does.
// Pausing is decided per tick: the interval up to a tick does not count when the clock is
// paused at that tick.
class RoundClock {
public:
    explicit RoundClock(const TickClock& ticks) : ticks_(ticks) {}

    // Starts counting from now (a new timed round).
    void Start();
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    struct TickResult {
        bool TimeUp = false;
        int RemainingSeconds = 0; // what the time display shows while not TimeUp
    };
    // One timer tick of a round allowed timeAllowed seconds.
    TickResult Tick(int timeAllowed);

    // Whole seconds counted so far, as of the last Start or Tick.
    std::uint32_t ElapsedSeconds() const {
        return std::uint32_t(lastTick_ - roundStartTick_) / 1000u;
    }
    std::uint32_t RoundStartTick() const { return roundStartTick_; }
    std::uint32_t LastTick() const { return lastTick_; }

private:
    const TickClock& ticks_;
    bool paused_ = false;
    std::uint32_t roundStartTick_ = 0;
    std::uint32_t lastTick_ = 0;
};
