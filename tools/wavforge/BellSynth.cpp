/*
 * Renders the time-out bell as a sum of exponentially decaying sines, ramped in at the start,
 * faded out at the end and scaled to 16-bit. TimeOutBell sets only the partials, so RenderBell
 * uses the default values for every other field.
 */
#include "BellSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wavforge {

BellRecipe TimeOutBell() {
    BellRecipe recipe;
    // Ratios of a struck bar and a small hand bell: the hum below, the strike tone, a slightly
    // detuned twin that makes it shimmer, then the bright, short-lived overtones.
    recipe.Partials = {
        {0.5, 0.18, 0.50},  {1.0, 1.00, 0.42},  {1.006, 0.35, 0.42},
        {2.76, 0.42, 0.20}, {5.40, 0.22, 0.10}, {8.93, 0.10, 0.05},
    };
    return recipe;
}

std::vector<std::int16_t> RenderBell(const BellRecipe& recipe) {
    // With the defaults, 0.8 s at 44100 Hz gives 35280 samples.
    const auto count = static_cast<std::size_t>(std::lround(recipe.Seconds * recipe.SampleRate));
    const double rate = recipe.SampleRate;
    std::vector<double> wave(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double value = 0.0;
        for (const Partial& p : recipe.Partials) {
            // Each partial sounds at PitchHz times Ratio, so 880 times 2.76 is about 2429 Hz.
            const double phase = 2.0 * std::numbers::pi * recipe.PitchHz * p.Ratio * t;
            value += p.Amplitude * std::exp(-t / p.DecaySeconds) * std::sin(phase);
        }
        if (t < recipe.AttackSeconds)
            value *= t / recipe.AttackSeconds;
        const double untilEnd = static_cast<double>(count - 1 - i) / rate;
        if (untilEnd < recipe.FadeSeconds)
            value *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / recipe.FadeSeconds);
        wave[i] = value;
    }

    double loudest = 0.0;
    for (double v : wave)
        loudest = std::max(loudest, std::abs(v));
    // The loudest sample maps to Peak of full scale, which is about 23592 by default; a silent
    // wave stays all zeros.
    const double scale = loudest > 0.0 ? recipe.Peak * 32767.0 / loudest : 0.0;

    std::vector<std::int16_t> samples(count);
    std::transform(wave.begin(), wave.end(), samples.begin(),
                   [scale](double v) { return static_cast<std::int16_t>(std::lround(v * scale)); });
    return samples;
}

} // namespace wavforge
