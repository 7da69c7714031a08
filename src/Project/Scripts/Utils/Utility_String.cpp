#include "Project/Scripts/Utils/Utility_String.h"

namespace Vorn::Utils {

std::string Utility_String::IntToStringWithHalfSpaces(std::int32_t score) {
    // The magnitude is taken in 64 bits so that the most negative score has one.
    const std::int64_t wide = score;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string out;
    out.reserve(digits.size() * 4 / 3 + 4);
    if (score < 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) out.append(HalfSpace.data(), HalfSpace.size());
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace Vorn::Utils
