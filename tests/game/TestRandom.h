/*
 * Gives puzzle tests a seeded Mersenne Twister so draws repeat per seed, returning 0 for empty or
 * negative ranges.
 */
#pragma once

#include "platform/RandomSource.h"

#include <random>

// Reproducible uniform draws for puzzle tests.
class TestRandom final : public RandomSource {
public:
    explicit TestRandom(unsigned seed) : engine_(seed) {}
    int Random(int range) override {
        if (range <= 0)
            return 0;
        return std::uniform_int_distribution<int>(0, range - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};
