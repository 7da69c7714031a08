/*
 * Sells one prop at a time, chosen by Init, which must run before a button is used because it sets
 * the entry, the currency and the callback. The gold path pays through the UI manager and grants
 * the entry's rewards; the video path grants from the advertising callback. Both end in Purchased,
 * which tells the caller and closes the popup.
 */
#include "Project/Scripts/Controllers/PropBuyPopup.h"

#include <string>

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

void PropBuyPopup::Awake() {
    BasePopup::Awake();
    if (auto* b = _goldButton.Get())
        b->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &PropBuyPopup::OnClick));
    if (auto* b = _adButton.Get())
        b->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &PropBuyPopup::OnClick_Ad));
    HideOnClick(_closeButton.Get());
}

void PropBuyPopup::Construct(Advertising::Controller_Advertising& advertisingController,
                             Configs::IProvider_Shop& shopConfig, UI::UIManager& uiManager) {
    _advertisingController = &advertisingController;
    _shopConfig = &shopConfig;
    _uiManager = &uiManager;
}

void PropBuyPopup::InjectDependencies(Engine::DiContainer& container) {
    BasePopup::InjectDependencies(container);
    // The container supplies Construct's three arguments; the popup keeps them as pointers it does
    // not own.
    container.Call(*this, &PropBuyPopup::Construct);
}

void PropBuyPopup::Init(Data::CurrencyType currencyType, std::function<void()> action) {
    // Revive is the default, so a currency other than Cover or Charge ends up here. The index
    // picks the icon, the term the title and the name the shop entry: Charge gives icons[1],
    // "PROP_CHARGE" and "Charge".
    int index = 2;
    const char* term = "PROP_EXTRALIFE";
    const char* name = "Revive";
    if (currencyType == Data::CurrencyType::Cover) {
        index = 0;
        term = "PROP_PROTECTIVECOVER";
        name = "Cover";
    } else if (currencyType == Data::CurrencyType::Charge) {
        index = 1;
        term = "PROP_CHARGE";
        name = "Charge";
    }
    if (auto* label = title.Get()) label->SetTerm(term);
    // With too few icons the old sprite stays: two icons do not reach index 2.
    if (auto* image = icon.Get(); image && index < static_cast<int>(icons.size())) image->SetSprite(icons[index]);
    _action = std::move(action);
    _currencyType = currencyType;
    // A failed lookup also replaces the entry of an earlier Init, so OnClick cannot sell the
    // previous prop.
    _shopItem = _shopConfig ? _shopConfig->GetShopItem(name) : nullptr;
    if (!_shopItem) {
        Hide(true);
        return;
    }
    auto* save = Data::Manager_Save::Instance();
    if (auto* label = amount.Get()) label->SetText(std::to_string(save ? save->GetCurrency(currencyType) : 0));
    // The label takes the amount of the entry's first reward, while OnClick goes through the whole
    // list.
    if (auto* params = buyLization.Get())
        params->SetParameterValue("0",
                                  _shopItem->Rewards.empty() ? "0" : std::to_string(_shopItem->Rewards.front().Value));
    if (auto* label = buyCost.Get()) label->SetText(std::to_string(_shopItem->CoinCost));
}

void PropBuyPopup::OnClick() {
    // Init leaves the entry null when the shop has none for the prop.
    if (!_shopItem) return;
    // Short of gold the shop opens; on the main screen that closes this popup and the picker.
    if (!_uiManager->ReduceCurrency(_shopItem->CoinCost, "Buy Prop")) return;
    if (auto* save = Data::Manager_Save::Instance())
        for (const auto& reward : _shopItem->Rewards) save->AddCurrency(reward.CurrencyType, reward.Value, "Buy Prop");
    Purchased();
}

void PropBuyPopup::OnClick_Ad() {
    // The callback can come after the popup is destroyed, when a captured this would dangle; the
    // handle then gives null.
    Engine::Handle<PropBuyPopup> self(this);
    _advertisingController->TryShowReward(
        "Buy Prop Ad",
        [self](bool completed) {
            auto* popup = self.Get();
            if (!popup || !completed) return;
            // A video grants exactly one, whatever the gold entry grants.
            if (auto* save = Data::Manager_Save::Instance()) save->AddCurrency(popup->_currencyType, 1, "Buy Prop Ad");
            popup->Purchased();
        },
        "Buy Prop Ad");
}

void PropBuyPopup::Purchased() {
    // Without a callback the popup stays open after the purchase.
    if (!_action) return;
    // The copy stays valid if the callback calls Init and replaces _action. It runs before Hide,
    // so it still finds the popup open.
    auto action = _action;
    action();
    Hide(true);
}

}  // namespace Vorn::Controllers
