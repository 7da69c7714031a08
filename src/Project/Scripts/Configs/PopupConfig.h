#pragma once

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vorn::Configs {

/// One popup template: `popupID` is the popup's class name without namespace ("LoadingInGame"),
/// `prefab` the name under which its template object is registered.
struct PopupEntry {
    std::string popupID;
    std::string prefab;
};

/// The popup configuration asset ("UI/Popup Config"): which template each popup class is made from.
class PopupConfig {
public:
    static constexpr const char* DefaultAssetName = "PopupConfig";

    std::vector<PopupEntry> popups;

    /// The template of the first entry whose popupID equals `targetID` (exact, case-sensitive);
    /// null when no entry matches or its template is not registered.
    const Engine::SceneObject* GetPrefab(const std::string& targetID) const;
};

}  // namespace Vorn::Configs
