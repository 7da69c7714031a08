#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Items/IProvider_Items.h"
#include "engine/di/Inject.h"

namespace Vorn::Controllers {

/// The items the player owns. The saved truth is UserData.ItemsIds (ids in the order given);
/// UserItems mirrors it with the catalogue's objects. Changes reach storage with the next save.
class Controller_Items {
public:
    using Dependencies = Engine::Dependencies<Items::IProvider_Items&>;

    explicit Controller_Items(Items::IProvider_Items& itemsProvider);

    const std::vector<std::shared_ptr<Items::Item>>& UserItems() const { return _userItems; }

    /// Gives the item; a logged error, and no change, when the catalogue lacks it or it is owned.
    void GiveItem(const std::string& id);
    /// Takes the item away; a logged error, and no change, when it is not owned.
    void TakeAwayItem(const std::string& id);
    bool IsPlayerContainsItem(const std::string& id) const;
    /// One of the gift items not owned, chosen uniformly; null when every gift item is owned.
    std::shared_ptr<Items::Item> GetAnyAvailableItemToGift() const;

private:
    Items::IProvider_Items& _itemsProvider;
    std::vector<std::shared_ptr<Items::Item>> _userItems;
    std::vector<std::shared_ptr<Items::Item>> _allGiftItems;
};

}  // namespace Vorn::Controllers
