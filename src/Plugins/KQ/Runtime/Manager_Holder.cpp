#include "Plugins/KQ/Runtime/Manager_Holder.h"

#include "Plugins/KQ/Runtime/Manager_ButtonListener.h"
#include "Plugins/KQ/Runtime/Manager_Pool.h"

namespace KQ {

void Manager_Holder::Init() {
    // Countdowns, signals, badges, atlas and forced actions (which take the signal bus)
    // come first, in that order, each registered before the next is made.
    Add(std::make_shared<Manager_ButtonListener>());
    auto pool = std::make_shared<Manager_Pool>();
    pool->Init();
    Add(pool);
}

void Manager_Holder::Add(std::shared_ptr<IManager> manager) {
    if (!manager) return;
    const std::type_index type(typeid(*manager));
    AddManagerInternal(std::move(manager), type);
}

void Manager_Holder::AddManagerInternal(std::shared_ptr<IManager> manager, std::type_index type) {
    _managers.insert_or_assign(type, std::move(manager));
}

void Manager_Holder::Remove(const IManager& manager) { _managers.erase(std::type_index(typeid(manager))); }

void Manager_Holder::RemoveAll() { _managers.clear(); }

}  // namespace KQ
