#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VESTRA::Internal::Utils {

/// The publisher's privacy pages: four paths on the privacy host of the settings asset, opened in
/// the system browser. A link target that comes from a text (stored, or sent by the backend) is
/// opened only when it is one of these pages; anything else is refused with a warning.
class Links_Privacy {
public:
    static constexpr const char* Privacy = "/privacy";
    static constexpr const char* Consent = "/consent";
    static constexpr const char* Terms = "/terms";
    static constexpr const char* Request = "/request";

    /// "https://" + host + path for one of the four paths on the configured host; none for any
    /// other target, or without a host. A target is a path ("/terms") or a whole address on the
    /// host ("https://host/terms", host in any letter case), with nothing after the path.
    static std::optional<std::string> Address(std::string_view target);
    /// Opens the page of `target` (see Address); false, with a warning tagged `tag`, when refused.
    static bool Open(std::string_view target, std::string_view tag);
};

}  // namespace VESTRA::Internal::Utils
