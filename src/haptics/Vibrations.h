/*
 * Offers fixed vibration presets to pass to VibrationManager, built from three durations and three
 * strengths.
 */
#pragma once
#include <cstdint>

#include "haptics/VibrationType.h"

namespace Telm::Zintor {

/// The ready-made presets. Never changed after creation.
class Vibrations {
public:
    // durations, ms
    static constexpr std::int64_t LightDuration = 20;
    static constexpr std::int64_t MediumDuration = 40;
    // Equal to MergedDurationCap, so merging cannot lengthen a heavy pulse.
    static constexpr std::int64_t HeavyDuration = 80;
    // strengths, 0..255
    static constexpr std::int32_t LightAmplitude = 40;
    static constexpr std::int32_t MediumAmplitude = 120;
    static constexpr std::int32_t HeavyAmplitude = 255;

    static const VibrationType LightImpact;
    static const VibrationType MediumImpact;
    static const VibrationType HeavyImpact;
    // Same pulse as MediumImpact, but it merges at full rate instead of a tenth.
    static const VibrationType Selection;
    static const VibrationType Success;
    static const VibrationType Warning;
    static const VibrationType Failure;
};

}  // namespace Telm::Zintor
