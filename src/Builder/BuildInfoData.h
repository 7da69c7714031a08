#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Builder {

/// The build record that the build writes into the resource "BuildInfo":
/// a "[BuildInfo]" line, then one "Key: value" line per field.
class BuildInfoData {
public:
    std::optional<std::string> AppVersion;
    std::optional<std::string> BuildNumber;
    std::optional<std::string> BuildDate;
    bool IsRetail = false;
    bool IsUnityDevelopment = false;
    std::optional<std::string> CompanyName;
    std::optional<std::string> ProductName;
    std::optional<std::string> iPhoneBundleIdentifier;

    BuildInfoData() = default;
    /// Load(text).
    explicit BuildInfoData(std::string_view text);

    /// Reads the record's text. Throws std::invalid_argument "Not a BuildInfo" when the first line
    /// is not "[BuildInfo]", and std::invalid_argument for a flag that is neither True nor False.
    void Load(std::string_view text);
    /// The same format Load reads, booleans as "True"/"False".
    std::string ToString() const;
};

}  // namespace Builder
