/*
 * Small text helpers: fixed names for ad type numbers, a prefixed app id, and a fallback for empty
 * values that also unescapes line breaks.
 */
#include "sdk/Scripts/Internal/Utils/Utils_String.h"

namespace VESTRA::Internal::Utils {

namespace {

// The search resumes behind the inserted text, so a replacement containing `from` is not replaced
// again. `from` must not be empty, or the loop would match forever.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string Utils_String::GetAdType(int type) {
    switch (type) {
        case 0: return "banner";
        case 1: return "interstitial";
        case 2: return "rewarded";
        default: return "";
    }
}

std::string Utils_String::GetIosScheme(const std::string& appId) { return "vestrags-" + appId; }

std::string Utils_String::GetValueOrOriginal(const std::optional<std::string>& value, const std::string& fallback) {
    if (!value || value->empty()) return fallback;
    return ReplaceAll(ReplaceAll(*value, "\\n", "\n"), "\\r", "\r");
}

}  // namespace VESTRA::Internal::Utils
