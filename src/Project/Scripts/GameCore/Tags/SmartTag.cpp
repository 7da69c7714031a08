/*
 * Keeps a scene object's entry in the tag manager in step with its life. Awake starts a wait that
 * ends in Initialize once a manager exists, and OnDestroy removes the entry. A SetTag made before
 * then only stores the name, which the pending Initialize registers.
 */
#include "Project/Scripts/GameCore/Tags/SmartTag.h"

#include "engine/core/Tasks.h"

namespace KQ {

namespace {
// Ends with the component: the wait is bound to its lifetime.
Engine::Task<> RegisterWhenReady(SmartTag* tag, ManagerReference<Manager_Smart_Tag>* manager,
                                 Engine::CancellationToken lifetime) {
    co_await Engine::Tasks::WaitUntil([manager] { return manager->Value() != nullptr; }, lifetime);
    tag->Initialize();
}
}  // namespace

Engine::SceneObject* SmartTag::Get(const std::string& tag) {
    std::shared_ptr<Manager_Smart_Tag> manager;
    if (!Manager_Holder::TryGet(manager)) return nullptr;
    return manager->Get(tag, 0);
}

void SmartTag::Awake() { RegisterWhenReady(this, &_smartTagManager, GetCancellationTokenOnDestroy()).Forget(); }

void SmartTag::OnDestroy() {
    if (auto* manager = _smartTagManager.Value()) manager->RemoveObject(*this);
}

void SmartTag::SetTag(const std::string& tag) {
    // Must come before tagName changes, because the manager finds the list to remove from by the
    // current name.
    RemoveTag();
    tagName = tag;
    Initialize();
}

void SmartTag::RemoveTag() {
    if (tagName.empty()) return;
    if (auto* manager = _smartTagManager.Value()) manager->RemoveObject(*this);
}

void SmartTag::Initialize() {
    if (tagName.empty()) return;
    if (auto* manager = _smartTagManager.Value()) manager->AddObject(*this);
}

}  // namespace KQ
