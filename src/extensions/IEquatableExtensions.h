#pragma once
#include <initializer_list>

namespace Hubrin::Extensions {

class IEquatableExtensions {
public:
    /// True when some element of values, in order, equals value; false for none.
    template <class T>
    static bool EqualsToAny(const T& value, std::initializer_list<T> values) {
        for (const T& v : values)
            if (v == value) return true;
        return false;
    }
};

}  // namespace Hubrin::Extensions
