#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/di/Inject.h"
#include "engine/outside/Store.h"

namespace Vorn::Configs {
class IProvider_Shop;
struct ShopIapItem;
}  // namespace Vorn::Configs

namespace Vorn::Data {
class Manager_Save;
}

namespace Vorn::IAP {

/// Sells the shop's real-money entries through the store: registers their products when the game
/// scene starts, starts a purchase on a tap, and on the store's report of a completed purchase
/// grants the entry's rewards, counts the totals and saves all of it before the purchase is
/// acknowledged to the store. A purchase that cannot start or that fails raises IapFailAction.
/// One scene object of the game scene; the store calls it on the main thread.
class Purchaser : public Engine::Component, public Outside::StoreListener, public Engine::IInjectable {
public:
    /// Opens the loading popup and returns what hides it again (Controller_Popup.GetPopup<Loading>,
    /// then its Hide(animated)).
    using LoadingPopupOpener = std::function<std::function<void()>()>;

    /// The component, set when it wakes; null before.
    static Purchaser* Instance() { return _instance.Get(); }
    /// The store's controller and extensions, held from its initialisation on.
    static inline Outside::StoreController* m_StoreController = nullptr;
    static inline Outside::StoreExtensions* m_StoreExtensionProvider = nullptr;
    /// The result of the last readiness check.
    static inline bool isInitialized = false;

    /// The engine's online-services layer that the store depends on; awaited once at start-up.
    static Engine::Task<> PrepareServices();

    /// The container's injection: the shop catalogue and the popup controller's loading popup.
    void Construct(Configs::IProvider_Shop* providerShop, LoadingPopupOpener openLoadingPopup);
    /// The game scene's container: the shop catalogue, and the popup manager's loading popup, when
    /// they are bound.
    void InjectDependencies(Engine::DiContainer& container) override;

    // purchases
    /// Starts buying the shop entry with this entry id; `source` is recorded with the grant.
    void BuyProduct(const std::string& id, const std::string& source);
    /// The second step: looks the argument up as an entry id.
    void BuyProductID(const std::string& productId);
    /// "USD 0.99": the store's currency code and localized price; "" before the store is ready.
    std::string GetProductLocalPrice(const std::string& id) const;
    void InitializePurchasing();
    bool IsInitialized();

    /// Raised with the store product id after a completed purchase was granted and saved.
    Engine::Event<const std::string&> IapSuccessAction;
    /// Raised with the store product id when a purchase could not start or failed.
    Engine::Event<const std::string&> IapFailAction;

    // store listener
    void OnInitializeFailed(Outside::InitializationFailureReason reason) override;
    Outside::PurchaseProcessingResult ProcessPurchase(const Outside::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const Outside::Product& product, Outside::PurchaseFailureReason reason) override;
    void OnInitialized(Outside::StoreController& controller, Outside::StoreExtensions& extensions) override;
    void OnInitializeFailed(Outside::InitializationFailureReason reason, const std::string& message) override;

    /// Forgets the store's controller. For tests.
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HideLoading();
    /// A purchase that stops before the store took it: the popup goes and the failure is told.
    void FailBeforeStore(const std::string& productId);

    static inline Engine::Handle<Purchaser> _instance;
    Engine::Handle<Data::Manager_Save> saveManager;
    Configs::IProvider_Shop* _providerShop = nullptr;
    LoadingPopupOpener _openLoadingPopup;
    std::function<void()> _loading;
    std::string _iapSource;
};

}  // namespace Vorn::IAP
