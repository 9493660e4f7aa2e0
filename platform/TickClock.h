#pragma once

#include <cstdint>

// Milliseconds of a steady clock cut to 32 bits; arithmetic on it wraps as the original's tick
// count.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::uint32_t GetTickCount() const = 0;
};

class SteadyTickClock final : public TickClock {
public:
    std::uint32_t GetTickCount() const override;
};

// A clock tests set by hand.
class ManualTickClock final : public TickClock {
public:
    explicit ManualTickClock(std::uint32_t start = 0) : now_(start) {}
    std::uint32_t GetTickCount() const override { return now_; }
    void Set(std::uint32_t now) { now_ = now; }
    void Advance(std::uint32_t ms) { now_ += ms; }

private:
    std::uint32_t now_;
};
