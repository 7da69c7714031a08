#pragma once

#include <vector>

namespace Synth {

/// Mono samples at kRate, nominally in [-1, 1]. A wrapping buffer is one bar-exact loop: what is
/// written past its end lands at its start, so note and echo tails carry over the loop point.
class Buffer {
public:
    static constexpr int kRate = 44100;

    explicit Buffer(double seconds, bool wraps = false);

    long Frames() const { return static_cast<long>(_samples.size()); }
    double Seconds() const { return static_cast<double>(_samples.size()) / kRate; }
    bool Wraps() const { return _wraps; }
    /// Adds to frame `frame`; outside the buffer it wraps or is dropped.
    void Add(long frame, float value);
    float operator[](long frame) const { return _samples[static_cast<std::size_t>(frame)]; }
    std::vector<float>& Samples() { return _samples; }
    const std::vector<float>& Samples() const { return _samples; }

    /// Adds `other` × `gain` from `seconds` on.
    void Mix(const Buffer& other, double seconds, float gain = 1.0f);
    float Peak() const;
    /// Scales so that the loudest sample is `peak`; a silent buffer stays silent.
    void Normalise(float peak);
    /// A linear fade to silence over the last `seconds` (the end of a one-shot never clicks).
    void FadeOut(double seconds);

private:
    std::vector<float> _samples;
    bool _wraps;
};

}  // namespace Synth
