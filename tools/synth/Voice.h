#pragma once

#include <cstdint>
#include <vector>

#include "Buffer.h"
#include "Filter.h"

namespace Synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One sounding note: an oscillator, its pitch glide and vibrato, an envelope and a filter whose
/// cutoff may glide too. Times are seconds.
struct Voice {
    Wave wave = Wave::Sine;
    double hz = 440.0;
    double toHz = 0.0;   // glide target; 0 keeps the pitch
    double glide = 0.0;  // seconds the exponential glide takes
    double pulseWidth = 0.5;
    double detuneCents = 0.0;  // a second oscillator this far above (0: none)
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoDelay = 0.0;  // the vibrato fades in over this time

    double attack = 0.002;
    double decay = 0.25;  // the level falls by 1/e towards `sustain` in this time
    double sustain = 0.0;
    double length = 0.0;  // held this long before the release; 0 lets it decay freely
    double release = 0.05;
    float gain = 0.3f;

    FilterMode filter = FilterMode::None;
    double cutoff = 8000.0;
    double toCutoff = 0.0;  // 0 keeps the cutoff
    double sweep = 0.1;     // seconds the cutoff glide takes
    double resonance = 0.7;

    /// Partials over the fundamental: {ratio, level, decay}; each a sine with its own decay.
    struct Partial {
        double ratio;
        float level;
        double decay;
    };
    std::vector<Partial> partials;

    std::uint32_t seed = 1;  // the noise of Wave::Noise
};

/// Adds the voice to `out` from `at` seconds on.
void Render(Buffer& out, double at, const Voice& voice);

/// Hz of a MIDI note (69 = A4 = 440 Hz).
double NoteHz(double midi);

}  // namespace Synth
