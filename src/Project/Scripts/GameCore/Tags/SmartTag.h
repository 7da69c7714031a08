#pragma once
#include <string>

#include "Plugins/KQ/Runtime/Manager_Holder.h"
#include "Project/Scripts/GameCore/Tags/Manager_Smart_Tag.h"
#include "engine/core/Component.h"

namespace KQ {

/// Registers its scene object under `tagName` with the registered Manager_Smart_Tag, as soon as
/// one is registered (looked for every frame after creation), until it is destroyed or re-tagged.
/// An empty tagName registers nothing.
class SmartTag : public Engine::Clonable<SmartTag> {
public:
    SmartTag() = default;

    /// The first object under the tag; null when none, or when no manager is registered.
    static Engine::SceneObject* Get(const std::string& tag);
    template <class T>
    static T* Get(const std::string& tag) {
        Engine::SceneObject* obj = Get(tag);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

    /// Leaves the current tag, then registers under the new one.
    void SetTag(const std::string& tag);
    void RemoveTag();
    void Initialize();

    std::string tagName;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ManagerReference<Manager_Smart_Tag> _smartTagManager;

    VORN_SCENE_FIELDS(tagName)
};

}  // namespace KQ
