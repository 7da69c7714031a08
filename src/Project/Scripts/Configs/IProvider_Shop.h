#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Project/Scripts/Data/CurrencyType.h"
#include "engine/outside/Store.h"

namespace Vorn::Configs {

/// One currency grant of a shop entry.
struct Reward {
    Data::CurrencyType CurrencyType = Data::CurrencyType::Gold;
    std::int32_t Value = 0;
};

/// A real-money entry of the shop.
struct ShopIapItem {
    std::string Id;
    /// The store's product id.
    std::string ProductId;
    Outside::ProductType ProductType = Outside::ProductType::Consumable;
    /// The configured price, used for analytics and the purchase totals.
    float LocalPrice = 0.0f;
    std::vector<Reward> Rewards;
};

/// The shop catalogue's real-money entries, as the purchase service reads them.
class IProvider_Shop {
public:
    virtual ~IProvider_Shop() = default;
    /// The entry with this entry id, or null.
    virtual const ShopIapItem* GetShopIapItem(const std::string& id) const = 0;
    /// The entry with this store product id, or null.
    virtual const ShopIapItem* GetShopIapItem_ProductId(const std::string& productId) const = 0;
    virtual std::vector<ShopIapItem> GetAllShopIapItems() const = 0;
};

}  // namespace Vorn::Configs
