/*
 * Stores and shapes the samples that voices are added into; writes go through Add, which alone
 * decides between wrapping and dropping.
 */
#include "Buffer.h"

#include <algorithm>
#include <cmath>

namespace Synth {

// A negative length gives an empty buffer; 0.01 s gives 441 frames.
Buffer::Buffer(double seconds, bool wraps)
    : _samples(static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kRate)), 0.0f), _wraps(wraps) {}

void Buffer::Add(long frame, float value) {
    const long n = Frames();
    if (n == 0) return;
    if (frame < 0 || frame >= n) {
        if (!_wraps) return;
        // The remainder keeps the sign in C++: with 441 frames, 900 becomes 18, while -1 stays -1
        // and needs the added length to become 440.
        frame %= n;
        if (frame < 0) frame += n;
    }
    _samples[static_cast<std::size_t>(frame)] += value;
}

void Buffer::Mix(const Buffer& other, double seconds, float gain) {
    const long start = std::lround(seconds * kRate);
    for (long i = 0; i < other.Frames(); ++i) Add(start + i, other[i] * gain);
}

float Buffer::Peak() const {
    float peak = 0.0f;
    for (float s : _samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Buffer::Normalise(float peak) {
    const float now = Peak();
    if (now <= 0.0f) return;
    const float scale = peak / now;
    for (float& s : _samples) s *= scale;
}

void Buffer::FadeOut(double seconds) {
    const long n = std::min(Frames(), std::lround(seconds * kRate));
    for (long i = 0; i < n; ++i) {
        const long at = Frames() - n + i;
        // The last factor is exactly 0.
        _samples[static_cast<std::size_t>(at)] *= 1.0f - static_cast<float>(i + 1) / static_cast<float>(n);
    }
}

}  // namespace Synth
