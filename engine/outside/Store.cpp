/*
 * Simulates an in-app store from product set-up to purchase and confirmation. Store::Initialize
 * schedules a task that fills the product list and hands the controller to the listener;
 * InitiatePurchase then opens a confirm sheet, and CloseSheet turns its outcome into a failure or
 * a receipt with a ProcessPurchase call. A transaction the listener does not complete waits in
 * Pending until ConfirmPendingPurchase. These steps share one static State without a lock.
 */
#include "engine/outside/Store.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/outside/DeviceFacts.h"
#include "engine/outside/Journal.h"
#include "engine/outside/Overlay.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "Store";
constexpr double kInitialisationDelay = 0.3;
constexpr double kDefaultConfirmDelay = 1.0;

struct PriceSetting {
    std::string Currency;
    std::string Price;
    bool Available = true;
};

struct Transaction {
    std::string ProductId;
    std::string OrderId;
};

// AutoConfirmTask stays 0 when the sheet waits for a manual answer; task ids start at 1, so
// cancelling 0 finds nothing.
struct Confirming {
    std::string ProductId;
    Scheduler::TaskId AutoConfirmTask = 0;
};

struct State {
    // Not owned. It is called from later ticks, so it must stay alive until another listener
    // replaces it or Reset clears it.
    StoreListener* Listener = nullptr;
    bool Initialised = false;
    // A deque keeps the products where they are when more are added: the game
    // holds pointers to them.
    std::deque<Product> Products;
    std::map<std::string, PriceSetting> Prices;
    // Not used up: once set, each initialisation fails until Reset, while FailNext below is
    // cleared by the purchase it fails.
    std::optional<std::pair<InitializationFailureReason, std::string>> InitFailure;
    std::optional<PurchaseFailureReason> FailNext;
    bool AutoConfirm = true;
    double ConfirmDelay = kDefaultConfirmDelay;
    std::optional<Confirming> Sheet;
    std::vector<Transaction> Pending;
    std::vector<Transaction> Completed;
    int OrderCounter = 0;
    StoreController Controller;
    StoreExtensions Extensions;
};

State& S() {
    static State state;
    return state;
}

// Accepts either id and returns the first match in the order added. The pointer is valid until
// Reset, which destroys the products.
Product* Find(const std::string& productId) {
    for (Product& p : S().Products)
        if (p.Definition.Id == productId || p.Definition.StoreSpecificId == productId) return &p;
    return nullptr;
}

std::string PriceString(const std::string& currency, const std::string& price) {
    return currency == "USD" ? "$" + price : price + " " + currency;
}

// Without a setting under Definition.Id the product is available at 0.99 USD, shown as "$0.99";
// the same price in EUR would read "0.99 EUR".
void ApplyPrice(Product& product) {
    PriceSetting setting{"USD", "0.99", true};
    if (const auto it = S().Prices.find(product.Definition.Id); it != S().Prices.end()) setting = it->second;
    product.Metadata.IsoCurrencyCode = setting.Currency;
    product.Metadata.LocalizedPrice = setting.Price;
    product.Metadata.LocalizedPriceString = PriceString(setting.Currency, setting.Price);
    if (product.Metadata.LocalizedTitle.empty()) product.Metadata.LocalizedTitle = product.Definition.Id;
    product.AvailableToPurchase = setting.Available;
}

// Works on digits instead of floating point, so no binary rounding creeps in. "0.99" gives whole 0
// and digits "99", padded to "990000", hence 990000; "12.5" gives 12000000 + 500000. Characters
// that are not digits are skipped before the dot and count as 0 after it, and places beyond the
// sixth are cut off.
std::int64_t PriceMicros(const std::string& decimal) {
    const std::size_t dot = decimal.find('.');
    std::int64_t whole = 0, fraction = 0;
    for (std::size_t i = 0; i < decimal.size() && i < dot; ++i)
        if (decimal[i] >= '0' && decimal[i] <= '9') whole = whole * 10 + (decimal[i] - '0');
    if (dot != std::string::npos) {
        std::string digits = decimal.substr(dot + 1, 6);
        digits.resize(6, '0');
        for (char c : digits) fraction = fraction * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return whole * 1000000 + fraction;
}

std::string Dump(const nlohmann::ordered_json& j) {
    // The replace handler substitutes a character for invalid UTF-8, where the default would
    // throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Gives the product a new receipt; returns its order id.
std::string WriteReceipt(Product& product) {
    const int n = ++S().OrderCounter;
    char order[32];
    // The prefix has 19 characters, so even a ten-digit counter fits the buffer. Number 7 ends in
    // 00007.
    std::snprintf(order, sizeof order, "GPA.0000-0000-0000-%05d", n);
    const std::string token = "standin-purchase-token-" + std::to_string(n);
    const auto nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    nlohmann::ordered_json purchase = {
        {"orderId", order},
        {"packageName", DeviceFacts::Current().ApplicationIdentifier},
        {"productId", product.Definition.StoreSpecificId},
        {"purchaseTime", nowMs},
        {"purchaseState", 0},
        {"purchaseToken", token},
        {"quantity", 1},
        {"acknowledged", false},
    };
    nlohmann::ordered_json details = {
        {"productId", product.Definition.StoreSpecificId},
        {"type", "inapp"},
        {"title", product.Metadata.LocalizedTitle},
        {"name", product.Metadata.LocalizedTitle},
        {"description", product.Metadata.LocalizedDescription},
        {"price", product.Metadata.LocalizedPriceString},
        {"price_amount_micros", PriceMicros(product.Metadata.LocalizedPrice)},
        {"price_currency_code", product.Metadata.IsoCurrencyCode},
        {"skuDetailsToken", "standin-sku-token"},
    };
    // Purchase and details go in as JSON text, and the payload itself becomes text in the receipt,
    // so a reader must parse again at each level.
    nlohmann::ordered_json payload = {
        {"json", Dump(purchase)},
        {"signature", "standin-signature"},
        {"skuDetails", nlohmann::ordered_json::array({Dump(details)})},
        {"isPurchaseHistorySupported", true},
    };
    nlohmann::ordered_json receipt = {
        {"Store", "GooglePlay"},
        {"TransactionID", token},
        {"Payload", Dump(payload)},
    };
    product.HasReceipt = true;
    product.Receipt = Dump(receipt);
    product.TransactionId = token;
    return order;
}

void Fail(const Product& product, PurchaseFailureReason reason) {
    Journal::RecordCallback(kService, "OnPurchaseFailed", {product.Definition.Id, ToString(reason)});
    if (S().Listener) S().Listener->OnPurchaseFailed(product, reason);
}

// Fails at the next tick: store answers never re-enter the caller.
void FailLater(const std::string& productId, PurchaseFailureReason reason) {
    // Only the id is captured and the product looked up when the task runs, so no pointer can
    // dangle if a Reset comes in between.
    Scheduler::After(0, [productId, reason] {
        if (const Product* p = Find(productId)) {
            Fail(*p, reason);
        } else {
            Product unknown;
            unknown.Definition = {productId, productId, ProductType::Consumable};
            Fail(unknown, reason);
        }
    });
}

// The receipt is written first, so the listener can read it from the product. With no listener the
// transaction joins neither list.
void Process(Product& product) {
    const std::string order = WriteReceipt(product);
    Journal::RecordCallback(kService, "ProcessPurchase", {product.Definition.Id, order});
    if (!S().Listener) return;
    const PurchaseProcessingResult result = S().Listener->ProcessPurchase(PurchaseEventArgs{&product});
    const bool complete = result == PurchaseProcessingResult::Complete;
    // The transaction is stored only after ProcessPurchase has returned, so a
    // ConfirmPendingPurchase from inside that callback does not find it yet.
    Journal::Record(kService, complete ? "TransactionCompleted" : "TransactionPending", {product.Definition.Id, order});
    (complete ? S().Completed : S().Pending).push_back({product.Definition.Id, order});
}

void CloseSheet(bool confirmed) {
    if (!S().Sheet) return;
    // The sheet is copied and cleared before the listener is called, so a purchase started in the
    // callback is not refused because of this sheet.
    const Confirming sheet = *S().Sheet;
    S().Sheet.reset();
    // Stops the automatic confirm after a manual answer; if that task is the caller, it has
    // already left the queue and nothing is found.
    Scheduler::Cancel(sheet.AutoConfirmTask);
    Overlay::Hide();
    Product* product = Find(sheet.ProductId);
    if (!product) return;
    if (!confirmed) {
        Fail(*product, PurchaseFailureReason::UserCancelled);
    } else if (S().FailNext) {
        // Used up only by a confirmed purchase; a declined sheet leaves the planned failure for
        // the next one.
        const PurchaseFailureReason reason = *S().FailNext;
        S().FailNext.reset();
        Fail(*product, reason);
    } else {
        Process(*product);
    }
}

}  // namespace

std::string ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "";
}

std::string ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "";
}

const Product* StoreController::WithId(const std::string& productId) const { return Find(productId); }

std::vector<Product> StoreController::All() const { return {S().Products.begin(), S().Products.end()}; }

void StoreController::InitiatePurchase(const std::string& productId) {
    Journal::Record(kService, "InitiatePurchase", {productId});
    const Product* product = Find(productId);
    // The first check that fits gives the reason: before initialisation even an unknown id answers
    // PurchasingUnavailable.
    if (!S().Initialised) return FailLater(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!product || !product->AvailableToPurchase)
        return FailLater(productId, PurchaseFailureReason::ProductUnavailable);
    if (S().Sheet) return FailLater(productId, PurchaseFailureReason::ExistingPurchasePending);
    for (const Transaction& t : S().Pending)
        if (t.ProductId == product->Definition.Id)
            return FailLater(productId, PurchaseFailureReason::ExistingPurchasePending);
    const std::string id = product->Definition.Id;
    Confirming sheet{id, 0};
    // Stays -1 when no automatic close is planned. With the clock at 5 and a delay of 1, closesAt
    // becomes 6.
    double closesAt = -1;
    if (S().AutoConfirm) {
        sheet.AutoConfirmTask = Scheduler::After(S().ConfirmDelay, [] { CloseSheet(true); });
        closesAt = Scheduler::Now() + S().ConfirmDelay;
    }
    S().Sheet = sheet;
    Overlay::Show(OverlayKind::PurchaseConfirm, id, closesAt);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
    Journal::Record(kService, "ConfirmPendingPurchase", {product.Definition.Id});
    auto& pending = S().Pending;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->ProductId == product.Definition.Id) {
            // Copied before the erase, which invalidates the iterator. One call moves one
            // transaction, the oldest of that product.
            S().Completed.push_back(*it);
            pending.erase(it);
            return;
        }
    }
}

void Store::Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products) {
    std::vector<std::string> ids;
    for (const ProductDefinition& d : products) ids.push_back(d.Id);
    Journal::Record(kService, "Initialize", ids);
    S().Listener = listener;
    // The list is captured by copy, as the caller's vector may be gone when the task runs.
    // InitFailure is read only then, so it can still be set during the delay.
    Scheduler::After(kInitialisationDelay, [products] {
        std::optional<std::pair<InitializationFailureReason, std::string>> failure = S().InitFailure;
        if (!failure && products.empty())
            failure = std::pair{InitializationFailureReason::NoProductsAvailable, std::string("No products defined")};
        if (failure) {
            Journal::RecordCallback(kService, "OnInitializeFailed", {ToString(failure->first), failure->second});
            if (S().Listener) S().Listener->OnInitializeFailed(failure->first, failure->second);
            return;
        }
        for (const ProductDefinition& d : products) {
            // A repeated Initialize keeps known products with their receipts and only refreshes
            // price and availability.
            Product* product = Find(d.Id);
            if (!product) {
                product = &S().Products.emplace_back();
                product->Definition = d;
                if (product->Definition.StoreSpecificId.empty()) product->Definition.StoreSpecificId = d.Id;
            }
            ApplyPrice(*product);
        }
        // Set before OnInitialized, so the listener may start a purchase from inside it.
        S().Initialised = true;
        Journal::RecordCallback(kService, "OnInitialized");
        if (S().Listener) S().Listener->OnInitialized(S().Controller, S().Extensions);
    });
}

bool Store::IsInitialized() { return S().Initialised; }

void Store::ConfirmShownPurchase() {
    Journal::Record(kService, "ConfirmShownPurchase");
    CloseSheet(true);
}

void Store::DeclineShownPurchase() {
    Journal::Record(kService, "DeclineShownPurchase");
    CloseSheet(false);
}

void Store::Test::SetProduct(const std::string& productId, const std::string& isoCurrencyCode,
                             const std::string& decimalPrice, bool available) {
    // Kept even if the product is not there yet; the task of Initialize applies it when the
    // product is added.
    S().Prices[productId] = {isoCurrencyCode, decimalPrice, available};
    if (Product* p = Find(productId)) ApplyPrice(*p);
}

void Store::Test::FailInitialisation(InitializationFailureReason reason, const std::string& message) {
    S().InitFailure = std::pair{reason, message};
}

void Store::Test::FailNextPurchase(PurchaseFailureReason reason) { S().FailNext = reason; }
void Store::Test::SetAutoConfirm(bool autoConfirm) { S().AutoConfirm = autoConfirm; }
void Store::Test::SetConfirmDelay(double seconds) { S().ConfirmDelay = seconds; }

void Store::Test::DeliverPurchase(const std::string& productId) {
    // Skips the sheet, the initialised check and FailNext, so a test can deliver a purchase the
    // game did not start.
    if (Product* p = Find(productId)) Process(*p);
}

std::vector<std::string> Store::Test::PendingTransactions() {
    std::vector<std::string> ids;
    for (const Transaction& t : S().Pending) ids.push_back(t.ProductId);
    return ids;
}

std::vector<std::string> Store::Test::CompletedTransactions() {
    std::vector<std::string> ids;
    for (const Transaction& t : S().Completed) ids.push_back(t.ProductId);
    return ids;
}

void Store::Reset() {
    // Hidden only if a purchase sheet is open, so an overlay shown for another reason stays. This
    // must come before the State is replaced, which forgets the sheet.
    if (S().Sheet) Overlay::Hide();
    S() = State{};
}

}  // namespace Outside
