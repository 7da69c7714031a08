#pragma once

#include "Project/Scripts/UI/Shop_Tile.h"

namespace Vorn::UI {

/// A coin-priced tile of the shop: the entry named by `shopId`, bought with gold on a tap; a
/// reward popup tells what was bought, or what was not for want of gold.
class ShopItemPrefab : public Engine::Clonable<ShopItemPrefab, Shop_Tile> {
public:
    ShopItemPrefab() = default;
    ShopItemPrefab(const ShopItemPrefab& other) : Clonable(other), costText(other.costText) {}

    void OnClick() override;

    // scene values
    Engine::Handle<Engine::RichText> costText;

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vorn::UI
