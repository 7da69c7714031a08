#pragma once
#include <cmath>
#include <type_traits>

#include "extensions/IEquatableExtensions.h"

namespace Hubrin::Extensions {

class IComparableExtensions {
public:
    /// -1, 0 or 1. Floating values: NaN compares below every number and equal to NaN.
    template <class T>
    static int CompareTo(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
            if (std::isnan(b)) return 1;
        }
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }

    /// value between a and b (in either order, each bound keeping its own flag).
    template <class T>
    static bool IsBetween(const T& value, const T& a, const T& b, bool aInclusive = true, bool bInclusive = true) {
        const bool swap = CompareTo(a, b) == 1;
        const T& low = swap ? b : a;
        const T& high = swap ? a : b;
        const bool lowInclusive = swap ? bInclusive : aInclusive;
        const bool highInclusive = swap ? aInclusive : bInclusive;
        const int toLow = CompareTo(value, low);
        if (lowInclusive ? !IEquatableExtensions::EqualsToAny(toLow, {0, 1}) : toLow != 1) return false;
        const int toHigh = CompareTo(value, high);
        return highInclusive ? IEquatableExtensions::EqualsToAny(toHigh, {-1, 0}) : toHigh == -1;
    }
};

}  // namespace Hubrin::Extensions
