#pragma once

#include <cstdint>
#include <vector>

namespace wavforge {

// One partial of the bell: a sine at Ratio times the strike pitch, starting at Amplitude and
// dying away with time constant DecaySeconds.
struct Partial {
    double Ratio;
    double Amplitude;
    double DecaySeconds;
};

struct BellRecipe {
    int SampleRate = 44100;
    double Seconds = 0.8;
    double PitchHz = 880.0;
    double AttackSeconds = 0.003; // a soft strike, so the first sample does not click
    double FadeSeconds = 0.04;    // the tail is faded to exact silence
    double Peak = 0.72;           // loudest sample as a share of full scale
    std::vector<Partial> Partials;
};

// The time-out bell: a struck metal sound with inharmonic overtones that die faster than the
// fundamental.
BellRecipe TimeOutBell();

// Renders the recipe as signed 16-bit samples, normalised to the recipe's peak.
std::vector<std::int16_t> RenderBell(const BellRecipe& recipe);

} // namespace wavforge
