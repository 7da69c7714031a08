#pragma once

#include <string>
#include <vector>

namespace Outside {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// What the listener tells the store about a purchase it was handed.
enum class PurchaseProcessingResult { Complete, Pending };

/// The reasons' names, as logs show them ("UserCancelled", ...).
std::string ToString(InitializationFailureReason reason);
std::string ToString(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string Id;
    /// The store's own id of the product; the same as `Id` unless given.
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string IsoCurrencyCode;
    /// The price as a decimal number ("0.99").
    std::string LocalizedPrice;
    /// The price as the store shows it ("$0.99").
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
};

struct Product {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    bool AvailableToPurchase = false;
    /// Set once the product was bought in this process.
    bool HasReceipt = false;
    /// The store receipt of the last purchase (JSON text; see `Store`).
    std::string Receipt;
    std::string TransactionId;
};

struct PurchaseEventArgs {
    /// Owned by the store; valid until `Store::Reset`.
    const Product* PurchasedProduct = nullptr;
};

class StoreController;
/// Held by the game; nothing of it is used beyond holding it.
class StoreExtensions {};

/// The game's side of the store. The store calls it on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// The store calls this one; by default it forwards to the one above.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
        (void)message;
        OnInitializeFailed(reason);
    }
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// The store as an initialised listener sees it. Owned by the store; valid
/// until `Store::Reset`.
class StoreController {
public:
    /// The product with this id (or store-specific id); null when unknown.
    const Product* WithId(const std::string& productId) const;
    std::vector<Product> All() const;
    /// Starts buying: a confirm sheet covers the window (`Overlay`), and after
    /// the confirm step the listener gets `ProcessPurchase` or `OnPurchaseFailed`.
    void InitiatePurchase(const std::string& productId);
    /// Finishes a purchase the listener answered `Pending`.
    void ConfirmPendingPurchase(const Product& product);
};

/// Stand-in of the in-app store for consumable products. Main thread only.
///
/// Default behaviour: initialisation answers after 0.3 s; every product
/// defined is available at USD 0.99 unless a test sets it; a purchase shows
/// the confirm sheet, confirms itself after 1 s and reaches `ProcessPurchase`
/// with a receipt of the form {"Store", "TransactionID", "Payload"}, the
/// payload holding "json" (the purchase record with "orderId", "packageName",
/// "productId", "purchaseTime", "purchaseState", "purchaseToken", "quantity",
/// "acknowledged"), "signature", "skuDetails" (product-details texts) and
/// "isPurchaseHistorySupported", each inner record as JSON text.
class Store {
public:
    /// The listener is owned by the caller and must outlive the store's use of
    /// it (until `Reset`). Without products the initialisation fails.
    static void Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products);
    static bool IsInitialized();

    // --- the confirm sheet, for the window front end
    static void ConfirmShownPurchase();
    static void DeclineShownPurchase();

    struct Test {
        /// Price and availability of a product (before or after initialisation).
        static void SetProduct(const std::string& productId, const std::string& isoCurrencyCode,
                               const std::string& decimalPrice, bool available = true);
        static void FailInitialisation(InitializationFailureReason reason, const std::string& message = "");
        /// The next purchase fails with this reason after its confirm step.
        static void FailNextPurchase(PurchaseFailureReason reason);
        /// false: purchases wait on the confirm sheet for `ConfirmShownPurchase`.
        static void SetAutoConfirm(bool autoConfirm);
        static void SetConfirmDelay(double seconds);
        /// A purchase the store reports by itself (one made earlier, say).
        static void DeliverPurchase(const std::string& productId);
        static std::vector<std::string> PendingTransactions();
        static std::vector<std::string> CompletedTransactions();
    };

    static void Reset();
};

}  // namespace Outside
