#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "engine/di/Inject.h"

namespace Vorn::Configs {

/// The shop catalogue asset: the coin-priced entries and the real-money entries, in authoring
/// order. The entries that sell props have the ids "Cover", "Charge" and "Revive"; every entry
/// grants at least one reward (its tile shows the first).
class ShopConfig : public IProvider_Shop {
public:
    using Interfaces = Engine::Interfaces<IProvider_Shop>;
    static constexpr const char* AssetPath = "Configs/ShopConfig.json";

    std::vector<shopItem> ShopItems;
    std::vector<ShopIapItem> ShopIapItems;

    /// The asset; a missing or unusable file is a logged error and an empty catalogue.
    static ShopConfig Load();
    /// Throws Config_Error naming `source`, the entry and the field.
    static ShopConfig FromText(std::string_view text, const std::string& source);

    const shopItem* GetShopItem(const std::string& targetID) const override;
    const ShopIapItem* GetShopIapItem(const std::string& targetID) const override;
    const ShopIapItem* GetShopIapItem_ProductId(const std::string& targetID) const override;
    std::vector<ShopIapItem> GetAllShopIapItems() const override { return ShopIapItems; }
};

}  // namespace Vorn::Configs
