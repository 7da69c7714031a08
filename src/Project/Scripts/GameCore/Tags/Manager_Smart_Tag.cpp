/*
 * Keeps handles to scene objects in one list per tag, so code can find an object by name and
 * position. Adding creates a tag's list on demand and removal erases an emptied one, so a key's
 * presence means the tag has entries. The lookups and the wait in GetAsync rely on that.
 */
#include "Project/Scripts/GameCore/Tags/Manager_Smart_Tag.h"

#include <algorithm>

#include "Project/Scripts/GameCore/Tags/SmartTag.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

namespace KQ {

void Manager_Smart_Tag::AddObject(const SmartTag& obj) {
    auto& list = _map[obj.tagName];
    const Engine::Handle<Engine::SceneObject> handle(&obj.GetSceneObject());
    if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

void Manager_Smart_Tag::RemoveObject(const SmartTag& obj) {
    const auto it = _map.find(obj.tagName);
    if (it == _map.end()) return;
    std::erase(it->second, Engine::Handle<Engine::SceneObject>(&obj.GetSceneObject()));
    if (it->second.empty()) _map.erase(it);
}

const std::vector<Engine::Handle<Engine::SceneObject>>* Manager_Smart_Tag::operator[](const std::string& tag) const {
    const auto it = _map.find(tag);
    return it == _map.end() ? nullptr : &it->second;
}

Engine::SceneObject* Manager_Smart_Tag::Get(const std::string& tag, int index) const {
    const auto* list = (*this)[tag];
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(index)].Get();
}

Engine::Task<Engine::SceneObject*> Manager_Smart_Tag::GetAsync(std::string tag, int index) {
    const double start = Engine::Time::GameTime();
    // The wait looks at the tag, not the index: with one object listed, index 1 gives null without
    // waiting for a second.
    co_await Engine::Tasks::WaitUntil(
        [this, &tag, start] { return _map.contains(tag) || Engine::Time::GameTime() - start >= kWaitSeconds; });
    co_return Get(tag, index);
}

}  // namespace KQ
