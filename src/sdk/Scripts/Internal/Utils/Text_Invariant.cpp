/*
 * Writes floating-point values with std::to_chars, which ignores the process locale; NaN and the
 * infinities get fixed names first.
 */
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"

#include <charconv>
#include <cmath>

namespace VESTRA::Internal::Utils {

namespace {
// Instantiated per type on purpose: 0.1f widened to double would print as 0.10000000149011612.
template <class F>
std::string Shortest(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string InvariantText(double value) { return Shortest(value); }
std::string InvariantText(float value) { return Shortest(value); }

}  // namespace VESTRA::Internal::Utils
