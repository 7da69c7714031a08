#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Items/Item.h"
#include "Project/Scripts/Items/Skins/SkinItem.h"

namespace Vorn::Items {

/// The item catalogue. Every list keeps catalogue order; a lookup by id takes the first match.
class IProvider_Items {
public:
    virtual ~IProvider_Items() = default;
    virtual std::vector<std::shared_ptr<Item>> GetAllGiftItems() const = 0;
    virtual std::vector<std::shared_ptr<Skins::SkinItem>> GetAllSkinsItem() const = 0;
    /// Null when no item has that id.
    virtual std::shared_ptr<Item> GetItem(const std::string& id) const = 0;
    /// The catalogue items whose id is among `ids`, in catalogue order, each once.
    virtual std::vector<std::shared_ptr<Item>> GetItems(const std::vector<std::string>& ids) const = 0;
};

}  // namespace Vorn::Items
