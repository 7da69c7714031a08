#include "extensions/FloatExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Hubrin::Extensions {

static_assert(FloatExtensions::Epsilon == std::numeric_limits<float>::denorm_min(),
              "the tolerance at zero is built on the smallest denormal");

bool FloatExtensions::Approx(float value, float other) {
    // Kept in float on purpose: promoting to double would move the tolerance.
    const float larger = std::max(std::fabs(value), std::fabs(other));
    const float tolerance = std::max(larger * 1e-6f, 8.0f * Epsilon);
    return std::fabs(other - value) < tolerance;
}

}  // namespace Hubrin::Extensions
