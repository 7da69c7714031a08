#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class SceneObject;

/// Content loaded by name from the assets folder's Resources/ directory. A name is a relative path
/// without extension ("RemoteDefaults", "Audio/pop"); the first file with that stem is used.
class Resources {
public:
    /// The assets folder: RuntimeOptions::assetsDirectory, else $VORN_ASSETS, else the source tree's.
    static std::filesystem::path AssetsDirectory();
    /// The file behind a resource name, or nothing. Names with "..", absolute paths or empty ones
    /// never leave the Resources folder: they find nothing.
    static std::optional<std::filesystem::path> FindFile(const std::string& name);
    /// The whole file as text (UTF-8 bytes as stored), or nothing when missing or unreadable.
    static std::optional<std::string> LoadText(const std::string& name);
    /// A registered template by name (see Templates), or null.
    static const SceneObject* LoadTemplate(const std::string& name);

    /// How the assets folder is chosen when the runtime has none set.
    static std::filesystem::path DefaultAssetsDirectory();
};

}  // namespace Engine
