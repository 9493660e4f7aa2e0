#pragma once

#include <cstdint>

// The game's one random generator, injectable so tests replay the same draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform whole number in 0 .. range - 1; 0 when range <= 0.
    virtual int Random(int range) = 0;
};

// Seeded generator for the game (seeded from the clock) and for tests (fixed seed).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    static SeededRandom FromClock();
    int Random(int range) override;

private:
    std::uint64_t state_;
};
