/*
 * Both classes work one sample at a time and carry state from call to call, so samples must be
 * taken in order and unrelated sounds need separate instances. A filter keeps its mode and
 * resonance for life, while the cutoff arrives with each sample.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Buffer.h"

namespace Synth {

enum class FilterMode { None, LowPass, BandPass, HighPass };

/// A state-variable filter in trapezoidal form: stable while its cutoff moves every sample.
class Filter {
public:
    explicit Filter(FilterMode mode = FilterMode::None, double resonance = 0.7) : _mode(mode), _k(1.0 / resonance) {}

    float Process(float in, double cutoffHz) {
        if (_mode == FilterMode::None) return in;
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // at 0.45 of it.
        const double fc = std::clamp(cutoffHz, 20.0, Buffer::kRate * 0.45);
        const double g = std::tan(3.14159265358979323846 * fc / Buffer::kRate);
        const double a1 = 1.0 / (1.0 + g * (g + _k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = in - _ic2;
        const double v1 = a1 * _ic1 + a2 * v3;
        const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
        // Both integrators move on for the next sample; v1 is the band-pass signal and v2 the
        // low-pass.
        _ic1 = 2.0 * v1 - _ic1;
        _ic2 = 2.0 * v2 - _ic2;
        switch (_mode) {
            case FilterMode::LowPass: return static_cast<float>(v2);
            case FilterMode::BandPass: return static_cast<float>(v1 * _k);  // unity gain at the centre
            case FilterMode::HighPass: return static_cast<float>(in - _k * v1 - v2);
            case FilterMode::None: break;
        }
        return in;
    }

private:
    FilterMode _mode;
    double _k;
    double _ic1 = 0.0;
    double _ic2 = 0.0;
};

/// White noise in [-1, 1] from a fixed seed, the same on every machine.
class Noise {
public:
    // Zero would stay zero through the shifts and xors, so that seed is replaced.
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

}  // namespace Synth
