#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "Plugins/KQ/Runtime/IManager.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace KQ {

class SmartTag;

/// Scene objects by smart-tag name, in registration order. A tag is present exactly while it has
/// objects. Main thread only.
class Manager_Smart_Tag : public IManager {
public:
    /// Seconds of game time GetAsync waits for a tag to appear.
    static constexpr double kWaitSeconds = 10.0;

    /// Appends the tag's object under its tagName unless it is there already.
    void AddObject(const SmartTag& obj);
    /// Removes the tag's object from its tagName; the tag goes when it has no object left.
    void RemoveObject(const SmartTag& obj);
    /// The tag's list, or null when the tag is not present.
    const std::vector<Engine::Handle<Engine::SceneObject>>* operator[](const std::string& tag) const;
    /// The object at index under the tag; null when the tag, the index or the object is missing.
    Engine::SceneObject* Get(const std::string& tag, int index = 0) const;
    template <class T>
    T* Get(const std::string& tag, int index = 0) const {
        Engine::SceneObject* obj = Get(tag, index);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    /// Waits (checking once per frame) until the tag is present, at most 10 s of game time, then Get.
    Engine::Task<Engine::SceneObject*> GetAsync(std::string tag, int index = 0);

private:
    std::unordered_map<std::string, std::vector<Engine::Handle<Engine::SceneObject>>> _map;
};

}  // namespace KQ
