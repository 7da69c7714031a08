#pragma once
#include <cstdint>
#include <string>

namespace Vorn::Utils {

class Utility_String {
public:
    /// U+202F, the narrow no-break space between groups of thousands.
    static inline const std::string HalfSpace = "\xE2\x80\xAF";

    /// Whole number with HalfSpace every three digits from the right and a leading "-"
    /// when negative; the device's culture plays no part.
    static std::string IntToStringWithHalfSpaces(std::int32_t score);
};

}  // namespace Vorn::Utils
