#pragma once

#include <string>

#include "Project/Scripts/UI/Shop_Tile.h"
#include "engine/core/Event.h"

namespace Vorn::UI {

/// A real-money tile of the shop: the entry named by `shopId`, bought through the store on a tap.
/// The purchase service grants the rewards; while the tile is enabled it answers the store's
/// report on its own entry with a reward popup.
class ShopIapItemPrefab : public Engine::Clonable<ShopIapItemPrefab, Shop_Tile> {
public:
    ShopIapItemPrefab() = default;

    void OnClick() override;
    void IapSuccess(const std::string& productId);
    void IapFailed(const std::string& productId);

    // scene values
    /// The price.
    Engine::Handle<Engine::RichText> iapText;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    /// The reward popup when `productId` is this tile's entry.
    void Answer(const std::string& productId, const char* titleTerm, const char* textTerm);

    Engine::Subscription _success, _fail;

    VORN_SCENE_FIELDS(iapText)
};

}  // namespace Vorn::UI
