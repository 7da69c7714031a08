#include "Project/Scripts/UI/ShopItemPrefab.h"

#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/UI/RewardPopup.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

ShopItemPrefab::ShopItemPrefab(const ShopItemPrefab& other)
    : Clonable(other),
      IInjectable(other),
      shopId(other.shopId),
      shopImage(other.shopImage),
      amountText(other.amountText),
      costText(other.costText) {}

void ShopItemPrefab::OnCloned(const Engine::CloneMap& map) {
    shopImage = map.Remap(shopImage);
    amountText = map.Remap(amountText);
    costText = map.Remap(costText);
}

void ShopItemPrefab::Construct(Configs::IProvider_Shop& shopItemConfig,
                               Controllers::Controller_Popup& controllerPopup) {
    _shopItemConfig = &shopItemConfig;
    _controllerPopup = &controllerPopup;
}

void ShopItemPrefab::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &ShopItemPrefab::Construct);
}

void ShopItemPrefab::Awake() {
    _button = GetComponent<Engine::Button>();
    if (auto* button = _button.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &ShopItemPrefab::OnClick));
}

void ShopItemPrefab::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &ShopItemPrefab::OnClick));
}

void ShopItemPrefab::Start() {
    const Configs::shopItem* item = _shopItemConfig ? _shopItemConfig->GetShopItem(shopId) : nullptr;
    if (!item) return;
    if (auto* text = costText.Get()) text->SetText(std::to_string(item->CoinCost));
    if (auto* image = shopImage.Get()) image->SetSprite(item->ItemIcon);
    if (auto* text = amountText.Get(); text && !item->Rewards.empty())
        text->SetText(std::to_string(item->Rewards.front().Value));
}

void ShopItemPrefab::OnClick() {
    const Configs::shopItem* item = _shopItemConfig ? _shopItemConfig->GetShopItem(shopId) : nullptr;
    if (!item) return;
    auto* save = Data::Manager_Save::Instance();
    const char* title = "STORE_FAIL_TITLE";
    const char* text = "STORE_FAIL_TEXT";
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
