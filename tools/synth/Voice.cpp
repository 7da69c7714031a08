/*
 * Renders a note sample by sample: glide and vibrato set the pitch, oscillators and partials are
 * summed, then filter, envelope and gain shape the result before it is added to the buffer.
 * Oscillators, filter and noise start afresh in each call, so a voice does not depend on those
 * rendered before it.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>

namespace Synth {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// The step of a band-limited edge, so squares and saws stay clean up high.
double PolyBlep(double t, double dt) {
    // Just after the wrap the correction climbs from -1 at t = 0 to 0 at t = dt; just before the
    // wrap it climbs from 0 to 1. Subtracted from the saw, it brings both sides of the jump to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Oscillator {
public:
    float Next(Wave wave, double hz, double pulseWidth, Noise& noise) {
        const double dt = hz / Buffer::kRate;
        double out = 0.0;
        switch (wave) {
            case Wave::Sine: out = std::sin(kTwoPi * _phase); break;
            case Wave::Triangle: out = 4.0 * std::fabs(_phase - 0.5) - 1.0; break;
            case Wave::Saw: out = 2.0 * _phase - 1.0 - PolyBlep(_phase, dt); break;
            case Wave::Square: {
                out = _phase < pulseWidth ? 1.0 : -1.0;
                out += PolyBlep(_phase, dt);
                // The shifted phase is 0 where the pulse falls, at pulseWidth.
                out -= PolyBlep(std::fmod(_phase + 1.0 - pulseWidth, 1.0), dt);
                out -= 2.0 * pulseWidth - 1.0;  // a narrow pulse would otherwise carry an offset
                break;
            }
            case Wave::Noise: out = noise.Next(); break;
        }
        // Accumulating the phase, rather than deriving it from time, keeps the wave continuous
        // while the pitch moves.
        _phase += dt;
        _phase -= std::floor(_phase);
        return static_cast<float>(out);
    }

private:
    double _phase = 0.0;
};

// Equal times give equal ratios: 440 to 880 passes about 622 halfway. A target of 0 wins over a
// zero time, so the start value is kept.
double Glide(double from, double to, double t, double seconds) {
    if (to <= 0.0 || from <= 0.0) return from;
    if (seconds <= 0.0) return to;
    return from * std::pow(to / from, std::min(t / seconds, 1.0));
}

double Held(const Voice& v, double t) {
    // With an attack of 0 this test fails at t = 0, so nothing is divided by zero.
    if (t < v.attack) return t / v.attack;
    return v.sustain + (1.0 - v.sustain) * std::exp(-(t - v.attack) / std::max(v.decay, 1e-4));
}

double Envelope(const Voice& v, double t) {
    if (v.length <= 0.0 || t <= v.length) return Held(v, t);
    // The release starts from the level reached at `length`, even in mid-attack, so the level does
    // not jump.
    return Held(v, v.length) * std::exp(-(t - v.length) / std::max(v.release, 1e-4));
}

double Duration(const Voice& v) {
    // Seven time constants: below -60 dB.
    if (v.length > 0.0) return v.length + 7.0 * v.release;
    return v.attack + 7.0 * v.decay;
}

}  // namespace

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void Render(Buffer& out, double at, const Voice& v) {
    const long start = std::lround(at * Buffer::kRate);
    const long frames = std::lround(Duration(v) * Buffer::kRate);
    Noise noise(v.seed);
    Oscillator main;
    Oscillator detuned;
    std::vector<Oscillator> partials(v.partials.size());
    Filter filter(v.filter, v.resonance);
    const double detune = std::pow(2.0, v.detuneCents / 1200.0);
    for (long i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Buffer::kRate;
        double hz = Glide(v.hz, v.toHz, t, v.glide);
        if (v.vibratoHz > 0.0 && v.vibratoCents != 0.0) {
            const double fadeIn = v.vibratoDelay > 0.0 ? std::min(t / v.vibratoDelay, 1.0) : 1.0;
            hz *= std::pow(2.0, v.vibratoCents * fadeIn * std::sin(kTwoPi * v.vibratoHz * t) / 1200.0);
        }
        double sample = main.Next(v.wave, hz, v.pulseWidth, noise);
        // Averaging keeps the pair within the range of a single oscillator.
        if (v.detuneCents != 0.0) sample = 0.5 * (sample + detuned.Next(v.wave, hz * detune, v.pulseWidth, noise));
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const Voice::Partial& partial = v.partials[p];
            // The envelope below scales the partials too, so one with a long decay still ends with
            // the voice.
            sample += partial.level * std::exp(-t / std::max(partial.decay, 1e-4)) *
                      partials[p].Next(Wave::Sine, hz * partial.ratio, 0.5, noise);
        }
        sample = filter.Process(static_cast<float>(sample), Glide(v.cutoff, v.toCutoff, t, v.sweep));
        out.Add(start + i, static_cast<float>(sample * Envelope(v, t) * v.gain));
    }
}

}  // namespace Synth
