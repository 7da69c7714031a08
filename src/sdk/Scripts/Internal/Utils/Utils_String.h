#pragma once

#include <optional>
#include <string>

namespace VESTRA::Internal::Utils {

class Utils_String {
public:
    /// 0 "banner", 1 "interstitial", 2 "rewarded", anything else "".
    static std::string GetAdType(int type);
    /// "vestrags-" + appId.
    static std::string GetIosScheme(const std::string& appId);
    /// `fallback` when the value is absent or empty; otherwise the value with every backslash-n
    /// turned into a line break, then every backslash-r into a carriage return.
    static std::string GetValueOrOriginal(const std::optional<std::string>& value, const std::string& fallback);
};

}  // namespace VESTRA::Internal::Utils
