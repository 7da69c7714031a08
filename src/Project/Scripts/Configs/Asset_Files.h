#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace Vorn::Configs {

/// Authored data files under the assets folder (catalogues, palettes, stage files).
class Asset_Files {
public:
    /// The file's text. Throws Config_Error naming the path when it is missing or unreadable.
    static std::string ReadText(const std::string& relativePath);
    /// The text as JSON. Throws Config_Error naming `source` when it is not JSON.
    static Engine::JsonValue ParseJson(std::string_view text, const std::string& source);
    /// The files of a folder under the assets folder with the extension, sorted by name.
    static std::vector<std::filesystem::path> List(const std::string& relativeFolder, const std::string& extension);
};

}  // namespace Vorn::Configs
