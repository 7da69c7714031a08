/*
 * Shows a store-bought entry on its tile and carries a tap to the purchaser. The result comes back
 * later through the purchaser's two events, which the tile hears only between OnEnable and
 * OnDisable. Both events end in Answer, which opens the reward popup if the report concerns this
 * tile.
 */
#include "Project/Scripts/UI/ShopIapItemPrefab.h"

#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/IAP/Purchaser.h"
#include "Project/Scripts/UI/RewardPopup.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void ShopIapItemPrefab::OnEnable() {
    auto* purchaser = IAP::Purchaser::Instance();
    // Without a purchaser at this moment the tile hears no reports until it is enabled again.
    if (!purchaser) return;
    _success = purchaser->IapSuccessAction.Subscribe([this](const std::string& id) { IapSuccess(id); });
    _fail = purchaser->IapFailAction.Subscribe([this](const std::string& id) { IapFailed(id); });
}

void ShopIapItemPrefab::OnDisable() {
    _success.Reset();
    _fail.Reset();
}

void ShopIapItemPrefab::Start() {
    const Configs::ShopIapItem* item = _shopItemConfig ? _shopItemConfig->GetShopIapItem(shopId) : nullptr;
    if (!item) return;
    // Read once: a tile that started before the store was ready keeps an empty price.
    auto* purchaser = IAP::Purchaser::Instance();
    if (auto* text = iapText.Get()) text->SetText(purchaser ? purchaser->GetProductLocalPrice(item->ProductId) : "");
    ShowEntry(item->ItemIcon, item->Rewards);
}

void ShopIapItemPrefab::OnClick() {
    const Configs::ShopIapItem* item = _shopItemConfig ? _shopItemConfig->GetShopIapItem(shopId) : nullptr;
    if (!item) return;
    if (auto* purchaser = IAP::Purchaser::Instance()) purchaser->BuyProduct(item->Id, "shop_buy_iap_item");
}

void ShopIapItemPrefab::IapSuccess(const std::string& productId) {
    Answer(productId, "STORE_SUCCESS_TITLE", "STORE_SUCCESS_TEXT");
}

void ShopIapItemPrefab::IapFailed(const std::string& productId) {
    Answer(productId, "STORE_FAIL_TITLE", "STORE_FAIL_TEXT");
}

void ShopIapItemPrefab::Answer(const std::string& productId, const char* titleTerm, const char* textTerm) {
    // The report carries the store's product id while the tile knows its catalogue id, so the
    // entry is looked up by the first and compared by the second.
    const Configs::ShopIapItem* item = _shopItemConfig ? _shopItemConfig->GetShopIapItem_ProductId(productId) : nullptr;
    // Every enabled tile hears every purchase; only the bought entry's tile answers.
    if (!item || item->Id != shopId) return;
    // A found entry means Construct has run, and Construct sets the popup controller along with
    // the catalogue.
    RewardPopup::Open(*_controllerPopup, titleTerm, textTerm, item->Rewards);
}

}  // namespace Vorn::UI
