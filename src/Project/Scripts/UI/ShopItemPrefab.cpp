/*
 * Sells a catalogue entry for gold: Start shows its price, icon and amount, and a tap looks the
 * entry up again, pays, adds the rewards and opens the popup with the outcome.
 */
#include "Project/Scripts/UI/ShopItemPrefab.h"

#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/UI/RewardPopup.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void ShopItemPrefab::Start() {
    const Configs::shopItem* item = _shopItemConfig ? _shopItemConfig->GetShopItem(shopId) : nullptr;
    if (!item) return;
    if (auto* text = costText.Get()) text->SetText(std::to_string(item->CoinCost));
    ShowEntry(item->ItemIcon, item->Rewards);
}

void ShopItemPrefab::OnClick() {
    const Configs::shopItem* item = _shopItemConfig ? _shopItemConfig->GetShopItem(shopId) : nullptr;
    if (!item) return;
    auto* save = Data::Manager_Save::Instance();
    const char* title = "STORE_FAIL_TITLE";
    const char* text = "STORE_FAIL_TEXT";
    // Exact gold is enough: 100 gold against a cost of 100 leaves 0. With 99 no currency changes
    // and the failure terms chosen above stay.
    if (save->GetCurrency(Data::CurrencyType::Gold) >= item->CoinCost) {
        save->AddCurrency(Data::CurrencyType::Gold, -item->CoinCost, "shop_buy_item");
        for (const auto& reward : item->Rewards) save->AddCurrency(reward.CurrencyType, reward.Value, "shop_buy_item");
        title = "STORE_SUCCESS_TITLE";
        text = "STORE_SUCCESS_TEXT";
    }
    // The failure popup lists what was not bought.
    RewardPopup::Open(*_controllerPopup, title, text, item->Rewards);
}

}  // namespace Vorn::UI
