/*
 * Finds a country's revenue share by upper-casing the code and scanning a small fixed table for an
 * exact match, so "uae" becomes "UAE" and gives 0.6666. An empty code matches no entry and gets
 * the default.
 */
#include "sdk/Scripts/Internal/Utils/Info_Country_Net_Revenue.h"

#include <array>
#include <string_view>
#include <utility>

namespace VESTRA::Internal::Utils {

namespace {

// Keys must be upper case: the lookup upper-cases only its argument, so a lower-case entry would
// never match.
constexpr std::array<std::pair<std::string_view, double>, 16> kMultipliers{{
    {"ES", 0.5757},
    {"TW", 0.6363},
    {"KR", 0.6366},
    {"AU", 0.6375},
    {"DE", 0.5858},
    {"NL", 0.5757},
    {"SA", 0.609},
    {"IT", 0.5656},
    {"FR", 0.5757},
    {"CA", 0.6978},
    {"UK", 0.5842},
    {"CH", 0.65},
    {"CN", 0.6883},
    {"UAE", 0.6666},
    {"JP", 0.7},
    {"US", 0.7},
}};
constexpr double kDefaultMultiplier = 0.7;

}  // namespace

double Info_Country_Net_Revenue::GetMultiplier(const std::string& country) {
    std::string code = country;
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const auto& [key, multiplier] : kMultipliers)
        if (key == code) return multiplier;
    return kDefaultMultiplier;
}

}  // namespace VESTRA::Internal::Utils
