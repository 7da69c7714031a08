#pragma once
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/core/Random.h"
#include "extensions/FloatExtensions.h"

namespace Hubrin::Extensions {

class IEnumerableExtensions {
public:
    /// Weighted pick: r = random value * total, first element whose running sum s has r < s or
    /// Approx(r, s); the last element when none does. Throws std::invalid_argument on an empty sequence.
    template <std::ranges::forward_range R, class Selector>
    static std::pair<std::ranges::range_value_t<R>, int> GetRandomWithProbability(
        const R& enumerable, const Selector& probabilitySelector,
        std::optional<float> probabilitiesSum = std::nullopt) {
        const auto n = std::ranges::distance(enumerable);
        if (n == 0) throw std::invalid_argument("Enumerable count must be greater than zero");
        float total = 0.0f;
        if (probabilitiesSum) {
            total = *probabilitiesSum;
        } else {
            for (const auto& e : enumerable) total += static_cast<float>(probabilitySelector(e));
        }
        const float r = Engine::Random::Value() * total;
        float s = 0.0f;
        int index = 0;
        for (const auto& e : enumerable) {
            s += static_cast<float>(probabilitySelector(e));
            if (r < s || FloatExtensions::Approx(r, s)) return {e, index};
            ++index;
        }
        auto last = std::ranges::begin(enumerable);
        std::ranges::advance(last, n - 1);
        return {*last, static_cast<int>(n - 1)};
    }
};

}  // namespace Hubrin::Extensions
