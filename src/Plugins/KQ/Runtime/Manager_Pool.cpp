/*
 * Keeps one queue of parked scene objects per name and hands them out again instead of copying the
 * template each time. Pop takes from the front of a queue and instantiates when nothing usable is
 * left; Push switches an object off and appends it. The queues hold handles, so an object
 * destroyed while parked is noticed at the next Pop. Init supplies the default parents for both
 * directions and should run first.
 */
#include "Plugins/KQ/Runtime/Manager_Pool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace KQ {

Manager_Pool::ObjectPool::ObjectPool(std::string name, const Engine::SceneObject* prefab)
    : _prefab(prefab), _name(std::move(name)) {}

Manager_Pool::ObjectPool::ObjectPool(std::string name) : _name(std::move(name)) {}

void Manager_Pool::Init(Engine::Transform* parent) {
    auto& root = Engine::SceneObject::Create("Manager_Pool", parent);
    root.GetTransform().SetLocalPosition({0, 0, 0});
    root.GetTransform().SetLocalScale({1, 1, 1});
    for (auto* slot : {&_active, &_inactive}) {
        auto& child = Engine::SceneObject::Create(slot == &_active ? "Active" : "Inactive", &root.GetTransform());
        child.GetTransform().SetLocalPosition({0, 0, 0});
        child.GetTransform().SetLocalScale({1, 1, 1});
        *slot = &child;
    }
    // The mark goes on the topmost object, which is not "Manager_Pool" itself when a parent was
    // given.
    root.GetTransform().Root().GetSceneObject().DontDestroyOnLoad();
}

Engine::SceneObject* Manager_Pool::Pop(const std::string& name, const Engine::SceneObject* perfab,
                                       Engine::Transform* parent) {
    auto it = _poolMap.find(name);
    if (it == _poolMap.end()) {
        if (!perfab) {
            Engine::Log::Error("[Pool] 首次生成缓冲池的预制体不能为空");
            return nullptr;
        }
        // The template is fixed here; a perfab passed to a later Pop of the same name is ignored.
        it = _poolMap.emplace(name, std::make_unique<ObjectPool>(name, perfab)).first;
    }
    ObjectPool& pool = *it->second;
    if (!parent && _active) parent = &_active->GetTransform();
    Engine::SceneObject* object = nullptr;
    // Parked objects destroyed meanwhile are dropped on the way.
    while (!object && !pool._poolList.empty()) {
        Engine::Handle<Engine::SceneObject> parked = pool._poolList.front();
        pool._poolList.erase(pool._poolList.begin());
        // Lowered for destroyed entries too, which keeps the count equal to the length of the
        // queue.
        --pool._count;
        if (parked) {
            pool._timeoutChecker.erase(parked->InstanceId());
            object = parked.Get();
        }
    }
    if (!object) {
        const Engine::SceneObject* prefab = pool._prefab.Get();
        if (!prefab) {
            // Tells a template that was destroyed from one that was never given; the latter
            // returns null without a log.
            if (pool._prefab.IsSet())
                Engine::Log::Error("[Pool] the template of the pool \"" + name + "\" was destroyed; nothing to copy");
            return nullptr;
        }
        object = Engine::Runtime::Current().Instantiate(*prefab, parent);
        if (!object) return nullptr;
    }
    object->GetTransform().SetParent(parent);
    return object;
}

bool Manager_Pool::Push(const std::string& name, Engine::SceneObject* object, Engine::Transform* parent) {
    const auto it = _poolMap.find(name);
    if (it == _poolMap.end()) return false;
    // A null object still reports true, because the result only says whether the name has a pool.
    if (!object) return true;
    ObjectPool& pool = *it->second;
    if (!parent && _inactive) parent = &_inactive->GetTransform();
    const Engine::Handle<Engine::SceneObject> handle(object);
    // A second Push of a parked object changes nothing; a duplicate entry would let two Pops
    // return the same object.
    if (std::find(pool._poolList.begin(), pool._poolList.end(), handle) != pool._poolList.end()) return true;
    object->SetActive(false);
    object->GetTransform().SetParent(parent);
    object->GetTransform().SetPosition({999, 999, 0});
    pool._poolList.push_back(handle);
    pool._timeoutChecker[object->InstanceId()] = DateTime::Now();
    ++pool._count;
    return true;
}

bool Manager_Pool::Constains(const std::string& name) const { return _poolMap.contains(name); }

}  // namespace KQ
