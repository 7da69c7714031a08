/*
 * Turns a link target into one of four fixed addresses and opens it in the browser. Address checks
 * the target, then builds the result from the configured host and the matched path; Open passes on
 * only that result.
 */
#include "sdk/Scripts/Internal/Utils/Links_Privacy.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/outside/UrlOpener.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"

namespace VESTRA::Internal::Utils {

namespace {

constexpr std::string_view kScheme = "https://";

bool SameLetters(std::string_view a, std::string_view b) {
    // The sizes go first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsPage(std::string_view path) {
    constexpr std::array<std::string_view, 4> kPages = {Links_Privacy::Privacy, Links_Privacy::Consent,
                                                        Links_Privacy::Terms, Links_Privacy::Request};
    return std::find(kPages.begin(), kPages.end(), path) != kPages.end();
}

}  // namespace

std::optional<std::string> Links_Privacy::Address(std::string_view target) {
    const std::string& host = Data::Settings::Instance().PrivacyHost;
    if (host.empty()) return std::nullopt;
    std::string_view path = target;
    if (!target.empty() && target.front() != '/') {
        // substr stops at the end of a short target, so "http" simply fails the comparison.
        if (!SameLetters(target.substr(0, kScheme.size()), kScheme)) return std::nullopt;
        const std::string_view rest = target.substr(kScheme.size());
        const std::size_t slash = rest.find('/');
        // The whole text before the first slash must equal the host, so an added port or a longer
        // host name is refused, as is an address without a path.
        if (slash == std::string_view::npos || !SameLetters(rest.substr(0, slash), host)) return std::nullopt;
        path = rest.substr(slash);
    }
    // Compared exactly, so "/Terms", "/terms?x=1" and an empty target are refused.
    if (!IsPage(path)) return std::nullopt;
    return std::string(kScheme) + host + std::string(path);
}

bool Links_Privacy::Open(std::string_view target, std::string_view tag) {
    const std::optional<std::string> address = Address(target);
    if (!address) {
        Core::Log::Instance().Warn("Refused to open \"" + std::string(target) + "\": not one of the privacy pages",
                                   tag);
        return false;
    }
    Outside::UrlOpener::OpenUrl(*address);
    return true;
}

}  // namespace VESTRA::Internal::Utils
