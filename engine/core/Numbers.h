#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace Engine {

/// Conversions and counting that stay defined at the edges: a float outside an integer's range,
/// a NaN, a counter at its maximum.
struct Numbers {
    /// `value` truncated toward zero when the result fits I; empty for NaN, infinities and values
    /// outside I.
    template <std::integral I>
    static std::optional<I> TryTruncate(double value) {
        const double whole = std::trunc(value);
        // 2^digits is exact in a double; I's range is [-2^digits, 2^digits) or [0, 2^digits).
        const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double lowest = std::numeric_limits<I>::is_signed ? -limit : 0.0;
        if (!(whole >= lowest && whole < limit)) return std::nullopt;
        return static_cast<I>(whole);
    }

    /// `value` truncated toward zero and held inside I's range; NaN gives `whenNaN`.
    template <std::integral I>
    static I SaturatingTruncate(double value, I whenNaN = 0) {
        if (std::isnan(value)) return whenNaN;
        if (auto fits = TryTruncate<I>(value)) return *fits;
        return value < 0.0 ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
    }

    /// a + b, held at I's limits instead of overflowing.
    template <std::integral I>
    static I SaturatingAdd(I a, I b) {
        I sum{};
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        if constexpr (std::numeric_limits<I>::is_signed) {
            if (b < I{}) return std::numeric_limits<I>::min();
        }
        return std::numeric_limits<I>::max();
    }

    /// Raises the counter by one unless it is at I's maximum; returns the new value.
    template <std::integral I>
    static I Increment(I& counter) {
        counter = SaturatingAdd<I>(counter, I{1});
        return counter;
    }
};

}  // namespace Engine
