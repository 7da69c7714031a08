#pragma once

#include "Project/Scripts/UI/Shop_Tile.h"

namespace Vorn::UI {

/// A coin-priced tile of the shop: the entry named by `shopId`, bought with gold on a tap; a
/// reward popup tells what was bought, or what was not for want of gold.
class ShopItemPrefab : public Engine::Clonable<ShopItemPrefab, Shop_Tile> {
public:
    ShopItemPrefab() = default;

    void OnClick() override;

    // scene values
    Engine::Handle<Engine::RichText> costText;

protected:
    void Start() override;

    VORN_SCENE_FIELDS(costText)
};

}  // namespace Vorn::UI
