#include "Project/Scripts/UI/ShopIapItemPrefab.h"

#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/IAP/Purchaser.h"
#include "Project/Scripts/UI/RewardPopup.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

ShopIapItemPrefab::ShopIapItemPrefab(const ShopIapItemPrefab& other)
    : Clonable(other),
      IInjectable(other),
      shopId(other.shopId),
      shopImage(other.shopImage),
      amountText(other.amountText),
      iapText(other.iapText) {}

void ShopIapItemPrefab::OnCloned(const Engine::CloneMap& map) {
    shopImage = map.Remap(shopImage);
    amountText = map.Remap(amountText);
    iapText = map.Remap(iapText);
}

void ShopIapItemPrefab::Construct(Configs::IProvider_Shop& shopItemConfig,
                                  Controllers::Controller_Popup& controllerPopup) {
    _shopItemConfig = &shopItemConfig;
    _controllerPopup = &controllerPopup;
}

void ShopIapItemPrefab::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &ShopIapItemPrefab::Construct);
}

void ShopIapItemPrefab::Awake() {
    _button = GetComponent<Engine::Button>();
    if (auto* button = _button.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &ShopIapItemPrefab::OnClick));
}

void ShopIapItemPrefab::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &ShopIapItemPrefab::OnClick));
}

void ShopIapItemPrefab::OnEnable() {
    auto* purchaser = IAP::Purchaser::Instance();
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
    if (auto* image = shopImage.Get()) image->SetSprite(item->ItemIcon);
    if (auto* text = amountText.Get(); text && !item->Rewards.empty())
        text->SetText(std::to_string(item->Rewards.front().Value));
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
    const Configs::ShopIapItem* item = _shopItemConfig ? _shopItemConfig->GetShopIapItem_ProductId(productId) : nullptr;
    // Every enabled tile hears every purchase; only the bought entry's tile answers.
    if (!item || item->Id != shopId) return;
    RewardPopup::Open(*_controllerPopup, titleTerm, textTerm, item->Rewards);
}

}  // namespace Vorn::UI
