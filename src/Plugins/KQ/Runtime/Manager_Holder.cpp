/*
 * Fills and edits the static map that holds one manager per runtime class. Init makes the
 * framework's managers and passes each to Add, which works out the key and hands it to
 * AddManagerInternal. Running Init again replaces those managers with new ones.
 */
#include "Plugins/KQ/Runtime/Manager_Holder.h"

#include "Plugins/KQ/Runtime/Manager_Atlas.h"
#include "Plugins/KQ/Runtime/Manager_ButtonListener.h"
#include "Plugins/KQ/Runtime/Manager_Countdown.h"
#include "Plugins/KQ/Runtime/Manager_Force.h"
#include "Plugins/KQ/Runtime/Manager_Notificaion.h"
#include "Plugins/KQ/Runtime/Manager_Pool.h"
#include "Plugins/KQ/Runtime/Manager_Signal.h"

namespace KQ {

void Manager_Holder::Init() {
    // Each is registered before the next is made; the atlas stays empty (its Init is not run).
    Add(std::make_shared<Manager_Countdown>());
    auto signal = std::make_shared<Manager_Signal>();
    Add(signal);
    Add(std::make_shared<Manager_Notificaion>());
    Add(std::make_shared<Manager_Atlas>());
    // The constructor takes the signal bus, so the bus has to be created earlier in this method.
    Add(std::make_shared<Manager_Force>(signal));
    Add(std::make_shared<Manager_ButtonListener>());
    auto pool = std::make_shared<Manager_Pool>();
    // Runs before Add, so a pool found through the registry already has its scene nodes.
    pool->Init();
    Add(pool);
}

void Manager_Holder::Add(std::shared_ptr<IManager> manager) {
    if (!manager) return;
    const IManager& object = *manager;  // the dynamic type, read from a reference
    const std::type_index type(typeid(object));
    AddManagerInternal(std::move(manager), type);
}

void Manager_Holder::AddManagerInternal(std::shared_ptr<IManager> manager, std::type_index type) {
    _managers.insert_or_assign(type, std::move(manager));
}

void Manager_Holder::Remove(const IManager& manager) { _managers.erase(std::type_index(typeid(manager))); }

void Manager_Holder::RemoveAll() { _managers.clear(); }

}  // namespace KQ
