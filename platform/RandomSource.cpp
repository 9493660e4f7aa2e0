#include "platform/RandomSource.h"

#include <chrono>
#include <limits>

SeededRandom::SeededRandom(std::uint64_t seed) : state_(seed) {}

SeededRandom SeededRandom::FromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return SeededRandom(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() ^
        (std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count() << 21)));
}

namespace {
// splitmix64: every seed, 0 included, gives a full-period stream of well-mixed numbers.
std::uint64_t NextValue(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

int SeededRandom::Random(int range) {
    if (range <= 0)
        return 0;
    const auto n = static_cast<std::uint64_t>(range);
    // Draws at or above the last whole multiple of n are thrown back, so every result is
    // equally likely.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t draw;
    do {
        draw = NextValue(state_);
    } while (draw >= limit);
    return static_cast<int>(draw % n);
}
