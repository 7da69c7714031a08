#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Telm::Zintor {

/// A vibration pattern: segments of Pattern[i] ms at strength Amplitude[i] (0..255),
/// pauses at even positions and pulses at odd ones.
struct VibrationType {
    std::vector<std::int64_t> Pattern;
    std::vector<std::int32_t> Amplitude;
    /// Factor on this preset's durations and strengths when merged into a pending vibration.
    float AdditionRate = 1.0f;
    /// Length of the whole pattern, seconds.
    float TotalDuration = 0.0f;
    std::function<void()> VibrationExtern;  // not used
    std::string Name;                       // not used
};

}  // namespace Telm::Zintor
