/*
 * Keeps the player's items in two lists that have to change together: the ids in the save data and
 * the matching catalogue objects in _userItems. The constructor builds the object list from the
 * saved ids, so the save must hold its final ids before this object is made. Ownership tests read
 * the ids, while the gift pick compares objects.
 */
#include "Project/Scripts/Controllers/Controller_Items.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "Project/Scripts/Data/Manager_Save.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Controllers {

Controller_Items::Controller_Items(Items::IProvider_Items& itemsProvider) : _itemsProvider(itemsProvider) {
    _userItems = _itemsProvider.GetItems(Data::Manager_Save::Instance()->UserData().ItemsIds);
    _allGiftItems = _itemsProvider.GetAllGiftItems();
}

void Controller_Items::GiveItem(const std::string& id) {
    auto item = _itemsProvider.GetItem(id);
    if (!item) {
        Engine::Log::Error("[Controller_Items]::GiveItem - Items provider don't have item with id " + id);
        return;
    }
    if (IsPlayerContainsItem(id)) {
        Engine::Log::Error("[Controller_Items]::GiveItem - User already have item with id " + id);
        return;
    }
    Engine::Log::Info("[Controller_Items]::GiveItem - User received item with id " + id);
    _userItems.push_back(item);
    Data::Manager_Save::Instance()->UserData().ItemsIds.push_back(id);
}

void Controller_Items::TakeAwayItem(const std::string& id) {
    auto& ids = Data::Manager_Save::Instance()->UserData().ItemsIds;
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) {
        Engine::Log::Error("[Controller_Items]::TakeAwayItem - User don't have item with id " + id +
                           ", we can't take away this");
        return;
    }
    Engine::Log::Info("[Controller_Items]::TakeAwayItem - User lost item with id " + id);
    auto item = _itemsProvider.GetItem(id);
    // The object may be absent from _userItems even though its id is saved; then only the id goes.
    if (auto owned = std::find(_userItems.begin(), _userItems.end(), item); owned != _userItems.end())
        _userItems.erase(owned);
    ids.erase(it);
}

bool Controller_Items::IsPlayerContainsItem(const std::string& id) const {
    const auto& ids = Data::Manager_Save::Instance()->UserData().ItemsIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Owned items are told apart by pointer, so this relies on the provider returning the same object
// for the same item on each call.
std::shared_ptr<Items::Item> Controller_Items::GetAnyAvailableItemToGift() const {
    std::vector<std::shared_ptr<Items::Item>> available;
    for (const auto& item : _allGiftItems)
        if (std::find(_userItems.begin(), _userItems.end(), item) == _userItems.end()) available.push_back(item);
    if (available.empty()) return nullptr;
    std::mt19937 generator(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive: three candidates give 0 to 2. The empty case has to return
    // earlier, because size() - 1 would wrap around at zero.
    std::uniform_int_distribution<size_t> pick(0, available.size() - 1);
    return available[pick(generator)];
}

}  // namespace Vorn::Controllers
