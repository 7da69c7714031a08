/*
 * Builds the presets from the shared durations and strengths. They are constructed at run time
 * during static initialisation, so static initialisers in other files must not read them.
 */
#include "haptics/Vibrations.h"

namespace Telm::Zintor {

namespace {
constexpr std::int64_t L = Vibrations::LightDuration, M = Vibrations::MediumDuration, H = Vibrations::HeavyDuration;
constexpr std::int32_t LA = Vibrations::LightAmplitude, MA = Vibrations::MediumAmplitude,
                       HA = Vibrations::HeavyAmplitude;

// The total is passed in seconds and not checked against the pattern; keep them in step, since
// ForceVibrate's timing relies on it.
VibrationType Make(std::vector<std::int64_t> pattern, std::vector<std::int32_t> amplitude, float additionRate,
                   float totalDuration) {
    VibrationType v;
    v.Pattern = std::move(pattern);
    v.Amplitude = std::move(amplitude);
    v.AdditionRate = additionRate;
    v.TotalDuration = totalDuration;
    return v;
}
}  // namespace

// The leading 0 is an empty pause, so the pulse starts at once.
const VibrationType Vibrations::LightImpact = Make({0, L}, {0, LA}, 0.06f, 0.02f);
const VibrationType Vibrations::MediumImpact = Make({0, M}, {0, MA}, 0.1f, 0.04f);
const VibrationType Vibrations::HeavyImpact = Make({0, H}, {0, HA}, 1.0f, 0.08f);
const VibrationType Vibrations::Selection = Make({0, M}, {0, MA}, 1.0f, 0.04f);
const VibrationType Vibrations::Success = Make({0, L, L, H}, {0, LA, 0, HA}, 1.0f, 0.12f);
const VibrationType Vibrations::Warning = Make({0, H, L, M}, {0, HA, 0, MA}, 1.0f, 0.14f);
// 40 + 20 + 40 + 20 + 80 + 20 + 20 = 240 ms, hence 0.24.
const VibrationType Vibrations::Failure = Make({0, M, L, M, L, H, L, L}, {0, MA, 0, MA, 0, HA, 0, LA}, 1.0f, 0.24f);

}  // namespace Telm::Zintor
