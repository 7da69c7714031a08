/*
 * Scans the entries in order, so the first match decides even when its template is not registered.
 */
#include "Project/Scripts/Configs/PopupConfig.h"

#include "engine/core/Templates.h"

namespace Vorn::Configs {

const Engine::SceneObject* PopupConfig::GetPrefab(const std::string& targetID) const {
    for (const auto& entry : popups)
        if (entry.popupID == targetID) return Engine::Templates::Find(entry.prefab);
    return nullptr;
}

}  // namespace Vorn::Configs
