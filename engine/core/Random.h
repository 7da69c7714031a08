#pragma once

#include <cstdint>

namespace Engine {

/// The engine's shared pseudo-random generator. Main thread only.
class Random {
public:
    /// Restarts the sequence; the same seed gives the same sequence.
    static void InitState(std::uint32_t seed);
    /// Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    /// Uniform number in [min, max], both ends included.
    static float Range(float min, float max);
    /// Uniform number in [0, 1], both ends included.
    static float Value();
};

}  // namespace Engine
