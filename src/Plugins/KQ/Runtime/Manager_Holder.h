#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Plugins/KQ/Runtime/IManager.h"

namespace KQ {

/// The process-wide registry of the framework's managers, one per runtime class.
/// Main thread only.
class Manager_Holder {
public:
    /// Creates the framework's managers and registers each right after it is created:
    /// countdowns, signals, badges, atlas, forced actions, button registry, pool (whose
    /// Init builds the persistent "Manager_Pool" with "Active" and "Inactive").
    static void Init();
    /// Registers under the manager's most derived class, replacing one already there.
    static void Add(std::shared_ptr<IManager> manager);
    /// Removes the entry of the manager's class, whatever object it holds.
    static void Remove(const IManager& manager);
    static void RemoveAll();

    /// The manager registered under exactly T (never a base or an interface of it).
    template <class T>
    static bool TryGet(std::shared_ptr<T>& manager) {
        manager = nullptr;
        const auto it = _managers.find(std::type_index(typeid(T)));
        if (it == _managers.end()) return false;
        manager = std::dynamic_pointer_cast<T>(it->second);
        return manager != nullptr;
    }

private:
    static void AddManagerInternal(std::shared_ptr<IManager> manager, std::type_index type);

    static inline std::unordered_map<std::type_index, std::shared_ptr<IManager>> _managers;
};

/// A cached lookup of a registered manager: fetched on first use, then kept (even when
/// the registry entry changes) until UpdateReference. A miss is looked up again next time.
template <class T>
struct ManagerReference {
    std::shared_ptr<T> _managerReference;

    T* Value() {
        if (!_managerReference) Manager_Holder::TryGet<T>(_managerReference);
        return _managerReference.get();
    }
    void UpdateReference(std::shared_ptr<T> newValue) { _managerReference = std::move(newValue); }
};

}  // namespace KQ
