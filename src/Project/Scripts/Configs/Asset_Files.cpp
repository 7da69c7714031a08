/*
 * Reads authored files from the assets folder and turns any failure to open or parse into a
 * Config_Error. A caller typically passes the text from ReadText to ParseJson, along with a source
 * name for the message.
 */
#include "Project/Scripts/Configs/Asset_Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Project/Scripts/Configs/Config_Error.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Configs {

std::string Asset_Files::ReadText(const std::string& relativePath) {
    const std::filesystem::path path = Engine::Resources::AssetsDirectory() / relativePath;
    // Binary mode keeps line endings and bytes exactly as they are on disk on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Config_Error("Cannot read the content file " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Engine::JsonValue Asset_Files::ParseJson(std::string_view text, const std::string& source) {
    try {
        return Engine::Json::Parse(text);
    } catch (const Engine::JsonError& e) {
        // Rethrown as Config_Error so that callers handle one exception type for both missing and
        // malformed content.
        throw Config_Error(source + ": not JSON: " + e.what());
    }
}

std::vector<std::filesystem::path> Asset_Files::List(const std::string& relativeFolder, const std::string& extension) {
    std::vector<std::filesystem::path> out;
    const std::filesystem::path folder = Engine::Resources::AssetsDirectory() / relativeFolder;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Vorn::Configs
