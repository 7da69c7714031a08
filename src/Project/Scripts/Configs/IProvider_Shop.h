#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Project/Scripts/Data/CurrencyType.h"
#include "engine/outside/Store.h"
#include "engine/ui/Sprite.h"

namespace Vorn::Configs {

/// One currency grant of a shop entry.
struct Reward {
    Data::CurrencyType CurrencyType = Data::CurrencyType::Gold;
    std::int32_t Value = 0;
};

/// A coin-priced entry of the shop: paid with gold inside the game.
struct shopItem {
    std::string Id;
    std::int32_t CoinCost = 0;
    Engine::SpritePtr ItemIcon;
    std::vector<Reward> Rewards;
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
    /// The product id on the other platform's store; not read on this one.
    std::string IosProductId;
    Engine::SpritePtr ItemIcon;

    const std::string& GetProductId() const { return ProductId; }
};

/// The shop catalogue. Every search walks its list in order and returns the first match, or null.
class IProvider_Shop {
public:
    virtual ~IProvider_Shop() = default;
    /// The coin-priced entry with this id, or null.
    virtual const shopItem* GetShopItem(const std::string& targetID) const = 0;
    /// The real-money entry with this entry id, or null.
    virtual const ShopIapItem* GetShopIapItem(const std::string& id) const = 0;
    /// The real-money entry with this store product id, or null.
    virtual const ShopIapItem* GetShopIapItem_ProductId(const std::string& productId) const = 0;
    virtual std::vector<ShopIapItem> GetAllShopIapItems() const = 0;
};

}  // namespace Vorn::Configs
