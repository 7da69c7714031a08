#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "extensions/IEnumerableExtensions.h"

namespace Hubrin::Extensions {

class IListExtensions {
public:
    /// Removes and returns the element at index; std::out_of_range outside the list.
    template <class T, class A>
    static T Pop(std::vector<T, A>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size()))
            throw std::out_of_range("Index was out of range: " + std::to_string(index));
        T value = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
        return value;
    }

    /// A weighted pick removed from the list, with the index it had; an empty list throws and stays as it is.
    template <class T, class A, class Selector>
    static std::pair<T, int> PopRandomWithProbability(std::vector<T, A>& list, const Selector& probabilitiesSelector) {
        auto picked = IEnumerableExtensions::GetRandomWithProbability(list, probabilitiesSelector);
        return {Pop(list, picked.second), picked.second};
    }
};

}  // namespace Hubrin::Extensions
