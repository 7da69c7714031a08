#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Plugins/KQ/Runtime/DateTime.h"
#include "Plugins/KQ/Runtime/IManager.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace KQ {

/// Reusable scene objects, one pool per name, under a persistent "Manager_Pool"
/// with "Active" (objects in use) and "Inactive" (parked objects). Main thread only.
class Manager_Pool : public IManager {
public:
    class ObjectPool {
    public:
        ObjectPool(std::string name, const Engine::SceneObject* prefab);
        explicit ObjectPool(std::string name);
        const std::string& Name() const { return _name; }
        int Count() const { return _count; }

    private:
        friend class Manager_Pool;
        Engine::Handle<Engine::SceneObject> _prefab;        // may be destroyed before the pool
        std::map<std::uint64_t, DateTime> _timeoutChecker;  // by instance id; read by nothing
        std::vector<Engine::Handle<Engine::SceneObject>> _poolList;
        std::string _name;
        int _count = 0;
    };

    /// Builds "Manager_Pool" (under parent when given) with "Active" and "Inactive", kept through loads.
    void Init(Engine::Transform* parent = nullptr);
    /// The oldest parked object (still inactive), or a new copy of the pool's template under parent
    /// (Active by default). The first Pop of a name needs a template.
    Engine::SceneObject* Pop(const std::string& name, const Engine::SceneObject* perfab = nullptr,
                             Engine::Transform* parent = nullptr);
    /// Parks the object (deactivated, under Inactive by default, at (999, 999, 0)); false when no pool has the name.
    bool Push(const std::string& name, Engine::SceneObject* object, Engine::Transform* parent = nullptr);
    bool Constains(const std::string& name) const;
    void Clear() {}

    Engine::SceneObject* Active() const { return _active.Get(); }
    Engine::SceneObject* Inactive() const { return _inactive.Get(); }

private:
    Engine::Handle<Engine::SceneObject> _active;
    Engine::Handle<Engine::SceneObject> _inactive;
    std::unordered_map<std::string, std::unique_ptr<ObjectPool>> _poolMap;
};

}  // namespace KQ
