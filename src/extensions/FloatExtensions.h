#pragma once

namespace Hubrin::Extensions {

class FloatExtensions {
public:
    /// The engine's float epsilon: the smallest positive (denormal) single-precision value.
    static constexpr float Epsilon = 1.401298464e-45f;

    /// |other - value| < max(1e-6 * larger magnitude, 8 * Epsilon), in single precision.
    static bool Approx(float value, float other);
};

}  // namespace Hubrin::Extensions
