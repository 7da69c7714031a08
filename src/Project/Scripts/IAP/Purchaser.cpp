/*
 * Runs in-app purchases from the tap to the saved reward. Start connects the store with the shop's
 * product list, and the store answers through OnInitialized, which makes buying possible.
 * BuyProduct covers the screen and hands over to BuyProductID, which checks the product and asks
 * the store for it. The store then answers with ProcessPurchase, which grants, saves and reports,
 * or with OnPurchaseFailed. The loading cover and the purchase source are kept in members between
 * the request and the answer.
 */
#include "Project/Scripts/IAP/Purchaser.h"

#include <exception>
#include <vector>

#include "Project/Scripts/AppEvent/Constants.h"
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Loading.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Prefs.h"
#include "engine/di/DiContainer.h"
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"

namespace Vorn::IAP {
namespace {

using Vestra::Constants;

// May be null, so callers test it and go on without the report.
AppEvent::Manager_ThinkingAnalytics* LifecycleAnalytics() { return AppEvent::Manager_ThinkingAnalytics::instance(); }

// The conversion tracker sums what the player paid, in the store's currency; a store that gives no
// readable price leaves the shop's own price.
void RecordConversionValue(const Outside::Product& purchased, const Configs::ShopIapItem& entry) {
    double price = 0;
    if (!VESTRA::Internal::Utils::TryParseDouble(purchased.Metadata.LocalizedPrice,
                                                 VESTRA::Internal::Utils::NumberStyle::Float, price))
        price = entry.LocalPrice;
    VESTRA::Internal::Tracker_Conversion_Value::Instance().OnInAppPurchase(price, purchased.Metadata.IsoCurrencyCode);
}

}  // namespace

Engine::Task<> Purchaser::PrepareServices() {
    // The stand-in platform has no separate online-services layer: it is ready at once.
    co_return;
}

void Purchaser::Construct(Configs::IProvider_Shop* providerShop, LoadingPopupOpener openLoadingPopup) {
    _providerShop = providerShop;
    _openLoadingPopup = std::move(openLoadingPopup);
}

void Purchaser::InjectDependencies(Engine::DiContainer& container) {
    // An opener given earlier through Construct is kept; the popup manager is looked up only when
    // there is none. The opener returns the function that hides the popup, or null when no popup
    // could be opened.
    LoadingPopupOpener opener = _openLoadingPopup;
    if (!opener)
        if (auto* popups = container.TryResolve<Controllers::Controller_Popup>())
            opener = [manager = Engine::Handle<Controllers::Controller_Popup>(popups)]() -> std::function<void()> {
                auto* m = manager.Get();
                if (!m) return nullptr;
                try {
                    // Both lambdas hold handles instead of raw pointers, because the manager or
                    // the popup can be destroyed while the store is still working; hiding then
                    // does nothing.
                    Engine::Handle<Controllers::Loading> loading(&m->GetPopup<Controllers::Loading>());
                    return [loading] {
                        if (auto* l = loading.Get()) l->Hide(true);
                    };
                } catch (const Controllers::PopupTemplateMissing&) {
                    return nullptr;  // logged by the popup manager; the purchase goes on uncovered
                }
            };
    Construct(container.TryResolve<Configs::IProvider_Shop>(), opener);
}

void Purchaser::Awake() { _instance = this; }

void Purchaser::Start() {
    saveManager = Data::Manager_Save::Instance();
    if (!m_StoreController) InitializePurchasing();
}

void Purchaser::OnDestroy() {
    // Only the current instance clears the pointer. If a newer Purchaser has already taken it over
    // in Awake, destroying the old one leaves the newer one in place.
    if (_instance.Get() == this) _instance = nullptr;
}

// --- store start

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    // Without a shop provider the store is started with an empty list.
    std::vector<Outside::ProductDefinition> products;
    if (_providerShop)
        for (const Configs::ShopIapItem& item : _providerShop->GetAllShopIapItems())
            products.push_back({item.ProductId, "", item.ProductType});
    Outside::Store::Initialize(this, products);
}

bool Purchaser::IsInitialized() {
    // Both pointers are needed. The flag is worked out afresh on each call, so it follows
    // OnInitialized and ResetStatics.
    isInitialized = m_StoreController && m_StoreExtensionProvider;
    return isInitialized;
}

void Purchaser::OnInitialized(Outside::StoreController& controller, Outside::StoreExtensions& extensions) {
    Engine::Log::Info("OnInitialized: PASS");
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
}

void Purchaser::OnInitializeFailed(Outside::InitializationFailureReason reason) {
    // No retry is made here; the next BuyProduct finds the store unconnected and starts it again.
    Engine::Log::Info("OnInitializeFailed InitializationFailureReason:" + Outside::ToString(reason));
}

void Purchaser::OnInitializeFailed(Outside::InitializationFailureReason reason, const std::string& /*message*/) {
    OnInitializeFailed(reason);
}

// --- purchase

void Purchaser::BuyProduct(const std::string& id, const std::string& source) {
    if (!IsInitialized()) {
        InitializePurchasing();
        // Listeners get the store's product id when the shop knows the entry, otherwise the id as
        // it was passed in.
        const Configs::ShopIapItem* entry = _providerShop ? _providerShop->GetShopIapItem(id) : nullptr;
        // The tap is lost, and the screen that asked hears of it.
        IapFailAction.Invoke(entry ? entry->ProductId : id);
        return;
    }
    // The store's answer carries no source, so it waits here until ProcessPurchase books the
    // rewards under it.
    _iapSource = source;
    // Opened before BuyProductID, since the failure paths in there already call HideLoading.
    if (_openLoadingPopup) _loading = _openLoadingPopup();
    BuyProductID(id);
}

void Purchaser::BuyProductID(const std::string& productId) {
    // The caller's id is the shop's key. Once the entry is found, the store and the events use its
    // ProductId instead.
    const Configs::ShopIapItem* entry = _providerShop ? _providerShop->GetShopIapItem(productId) : nullptr;
    if (!entry) {
        Engine::Log::Error("product no found shopIapItem: '" + productId + "'");
        FailBeforeStore(productId);
    } else if (IsInitialized()) {
        const Outside::Product* product = m_StoreController->WithId(entry->ProductId);
        if (product && product->AvailableToPurchase) {
            // Logged before the store is asked, so attempts that later fail or are cancelled are
            // counted too.
            if (auto* analytics = LifecycleAnalytics()) analytics->LogEvent_Recharge(*entry, product);
            Engine::Log::Info("Purchasing product asychronously: '" + product->Definition.Id + "'");
            m_StoreController->InitiatePurchase(product->Definition.Id);
        } else {
            Engine::Log::Info(
                "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
            FailBeforeStore(entry->ProductId);
        }
    } else {
        Engine::Log::Info("BuyProductID FAIL. Not initialized.");
        InitializePurchasing();
        FailBeforeStore(entry->ProductId);
    }
    // Reached on every path, including those that failed before the store. The held handle is
    // preferred, and the singleton is the fallback when it is empty.
    if (auto* save = saveManager.Get() ? saveManager.Get() : Data::Manager_Save::Instance()) save->SaveUserData();
}

void Purchaser::FailBeforeStore(const std::string& productId) {
    HideLoading();
    IapFailAction.Invoke(productId);
}

void Purchaser::HideLoading() {
    // The member is emptied before the call, so a second HideLoading, or one made from inside the
    // hide function, does nothing.
    if (auto hide = std::exchange(_loading, nullptr)) hide();
}

Outside::PurchaseProcessingResult Purchaser::ProcessPurchase(const Outside::PurchaseEventArgs& args) {
    HideLoading();
    const Outside::Product& purchased = *args.PurchasedProduct;
    const std::string& productId = purchased.Definition.Id;
    const Configs::ShopIapItem* entry = _providerShop ? _providerShop->GetShopIapItem_ProductId(productId) : nullptr;
    if (!entry) {
        Engine::Log::Error("product no found shopIapItem: '" + productId + "'");
        return Outside::PurchaseProcessingResult::Complete;
    }

    auto* save = saveManager.Get() ? saveManager.Get() : Data::Manager_Save::Instance();
    for (const Configs::Reward& reward : entry->Rewards)
        save->AddCurrency(reward.CurrencyType, reward.Value, _iapSource);
    // Cleared only after the loop, because each reward is booked under the same source.
    _iapSource.clear();
    save->UserData().Payer = true;
    // This total adds the shop's own price, while the conversion value below prefers the store's.
    // For example, 4.99 stored plus a 1.99 item gives about 6.98.
    Engine::Prefs::SetFloat(Constants::TotalRevenue,
                            Engine::Prefs::GetFloat(Constants::TotalRevenue, 0.0f) + entry->LocalPrice);
    // Saturates instead of wrapping: a count already at 2147483647 stays there.
    Engine::Prefs::SetInt(Constants::TotalPurchaseTime,
                          Engine::Numbers::SaturatingAdd(Engine::Prefs::GetInt(Constants::TotalPurchaseTime, 0), 1));
    // On disk before the store hears "complete": a kill from here on keeps what was paid for.
    save->SaveUserData();
    Engine::Prefs::Save();
    RecordConversionValue(purchased, *entry);

    try {
        // The product delivered with the purchase stands in when no store controller is held.
        const Outside::Product* product = m_StoreController ? m_StoreController->WithId(entry->ProductId) : &purchased;
        if (auto* analytics = LifecycleAnalytics()) analytics->LogEvent_SubscribeSuccess(*entry, product);
    } catch (const std::exception& e) {
        // The grant is saved, so the purchase is still completed: the store must not hand it over again.
        Engine::Log::Error("The report of the purchase of '" + productId + "' failed: " + e.what());
        return Outside::PurchaseProcessingResult::Complete;
    }
    // Set after the report above, so the flag is not yet raised here while the first purchase is
    // being reported.
    if (Engine::Prefs::GetInt(Constants::FirstPay, 0) == 0) {
        Engine::Prefs::SetInt(Constants::FirstPay, 1);
        Engine::Prefs::Save();
    }
    // Listeners run last, when the rewards are granted and saved, so they can read the new
    // balances.
    IapSuccessAction.Invoke(entry->ProductId);
    return Outside::PurchaseProcessingResult::Complete;
}

void Purchaser::OnPurchaseFailed(const Outside::Product& product, Outside::PurchaseFailureReason reason) {
    HideLoading();
    const Configs::ShopIapItem* entry =
        _providerShop ? _providerShop->GetShopIapItem_ProductId(product.Definition.Id) : nullptr;
    // The report needs a shop entry, but the failure event below goes out even for a product the
    // shop doesn't know.
    if (entry)
        if (auto* analytics = LifecycleAnalytics())
            analytics->LogEvent_Purchase_Fail(*entry, &product, Outside::ToString(reason));
    IapFailAction.Invoke(product.Definition.Id);
    Engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.Definition.StoreSpecificId +
                      "', PurchaseFailureReason: " + Outside::ToString(reason));
}

// The id goes straight to the store, so it must be the store's product id and not the shop's key.
// Code "USD" and price "4.99" give "USD 4.99"; an unconnected store or an unknown product gives an
// empty string.
std::string Purchaser::GetProductLocalPrice(const std::string& id) const {
    if (!m_StoreController) return "";
    const Outside::Product* product = m_StoreController->WithId(id);
    if (!product) return "";
    return product->Metadata.IsoCurrencyCode + " " + product->Metadata.LocalizedPrice;
}

void Purchaser::ResetStatics() {
    // The pointers are dropped, not freed. With the controller null, the next Start connects to
    // the store again.
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    isInitialized = false;
}

}  // namespace Vorn::IAP
