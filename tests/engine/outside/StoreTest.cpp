/*
 * Takes the store through a purchase as the game sees it: Initialize hands the listener a
 * controller, InitiatePurchase puts up a confirm sheet, and the outcome comes back as
 * ProcessPurchase or OnPurchaseFailed. The listener's return value decides whether a transaction
 * completes at once or stays pending until it is confirmed. Many answers arrive with simulated
 * time, so the tests alternate calls with RunFor. Store::Test arranges prices and failures, and
 * can deliver a purchase nobody asked for.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "OutsideTest.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/Overlay.h"
#include "engine/outside/Store.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The game's side, recording what the store tells it.
class RecordingListener : public StoreListener {
public:
    // The controller is kept as a bare pointer and stays null until this call, which is what
    // Initialise checks before a test uses it.
    void OnInitialized(StoreController& c, StoreExtensions&) override {
        controller = &c;
        seen.push_back("Initialized");
    }
    using StoreListener::OnInitializeFailed;
    // Overriding one overload hides others of the same name in the base class, which is why the
    // using declaration above brings them back.
    void OnInitializeFailed(InitializationFailureReason reason) override {
        seen.push_back("InitializeFailed " + ToString(reason));
    }
    // Returns whatever the test has put in answer: Complete finishes the transaction, Pending
    // leaves it open until ConfirmPendingPurchase.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        seen.push_back("Process " + args.PurchasedProduct->Definition.Id);
        receipt = args.PurchasedProduct->Receipt;
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        seen.push_back("Failed " + product.Definition.Id + " " + ToString(reason));
    }

    StoreController* controller = nullptr;
    std::vector<std::string> seen;
    std::string receipt;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

class StoreTest : public OutsideTest {
protected:
    // Called by the tests rather than from SetUp, so that they can change products through
    // Store::Test first. It clears seen at the end, so the "Initialized" entry does not appear in
    // later expectations.
    void Initialise() {
        Store::Initialize(&listener,
                          {{"gold_500", "", ProductType::Consumable}, {"props_pack", "", ProductType::Consumable}});
        RunFor(0.4);
        ASSERT_NE(listener.controller, nullptr);
        listener.seen.clear();
    }
    RecordingListener listener;
};

TEST_F(StoreTest, InitialisesTheCatalogueWithPricesAndAvailability) {
    Store::Test::SetProduct("props_pack", "EUR", "1.49", false);
    Initialise();
    EXPECT_TRUE(Store::IsInitialized());
    const Product* gold = listener.controller->WithId("gold_500");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Definition.StoreSpecificId, "gold_500");
    // The test arranged nothing for gold_500, so these are the prices a product has by default.
    EXPECT_EQ(gold->Metadata.IsoCurrencyCode, "USD");
    EXPECT_EQ(gold->Metadata.LocalizedPrice, "0.99");
    EXPECT_EQ(gold->Metadata.LocalizedPriceString, "$0.99");
    EXPECT_TRUE(gold->AvailableToPurchase);
    const Product* pack = listener.controller->WithId("props_pack");
    EXPECT_EQ(pack->Metadata.IsoCurrencyCode, "EUR");
    EXPECT_EQ(pack->Metadata.LocalizedPrice, "1.49");
    // An unavailable product keeps its place and its price in the catalogue; an attempt to buy it
    // ends in ProductUnavailable, as a later test shows.
    EXPECT_FALSE(pack->AvailableToPurchase);
    EXPECT_EQ(listener.controller->WithId("unknown"), nullptr);
    EXPECT_EQ(listener.controller->All().size(), 2u);
}

TEST_F(StoreTest, InitialisationFailures) {
    // An empty catalogue is answered with a failure too. The wait after it lets that answer arrive
    // before the second Initialize, which keeps the order of the two entries in seen fixed.
    Store::Initialize(&listener, {});
    RunFor(0.4);
    Store::Test::FailInitialisation(InitializationFailureReason::AppNotKnown, "no app");
    Store::Initialize(&listener, {{"gold_500", "", ProductType::Consumable}});
    RunFor(0.4);
    EXPECT_THAT(listener.seen, ElementsAre("InitializeFailed NoProductsAvailable", "InitializeFailed AppNotKnown"));
    EXPECT_FALSE(Store::IsInitialized());
    // The listener's overload receives the reason alone, so the message is checked through the
    // journal.
    EXPECT_EQ(Journal::Last("Store", "OnInitializeFailed")->Args[1], "no app");
}

TEST_F(StoreTest, PurchaseShowsTheConfirmSheetThenProcessesWithAReceiptTheGameCanParse) {
    Initialise();
    listener.controller->InitiatePurchase("gold_500");
    const auto sheet = Overlay::Current();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Kind, OverlayKind::PurchaseConfirm);
    EXPECT_EQ(sheet->Subject, "gold_500");
    // While the sheet is up the listener has heard nothing.
    EXPECT_TRUE(listener.seen.empty());
    // The sheet confirms itself unless SetAutoConfirm(false) was called; 1.05 s covers that delay
    // and the answer.
    RunFor(1.05);
    EXPECT_FALSE(Overlay::IsShowing());
    EXPECT_THAT(listener.seen, ElementsAre("Process gold_500"));
    EXPECT_THAT(Store::Test::CompletedTransactions(), ElementsAre("gold_500"));

    // The receipt nests JSON texts three deep: receipt, payload, purchase record.
    const auto receipt = nlohmann::json::parse(listener.receipt);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const auto purchase = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(purchase["productId"], "gold_500");
    EXPECT_EQ(purchase["packageName"], DeviceFacts::Current().ApplicationIdentifier);
    EXPECT_EQ(purchase["purchaseState"], 0);
    EXPECT_EQ(purchase["quantity"], 1);
    EXPECT_EQ(purchase["acknowledged"], false);
    EXPECT_TRUE(purchase["purchaseTime"].is_number_integer());
    const std::string orderId = purchase["orderId"];
    EXPECT_FALSE(orderId.empty());
    // The outer TransactionID repeats the purchase token, not the order id.
    EXPECT_EQ(receipt["TransactionID"], purchase["purchaseToken"]);
    EXPECT_TRUE(payload["signature"].is_string());
    EXPECT_EQ(payload["isPurchaseHistorySupported"], true);
    ASSERT_EQ(payload["skuDetails"].size(), 1u);
    // The entries of skuDetails are JSON texts as well and need a parse of their own. The price is
    // in millionths, so 0.99 becomes 990000.
    const auto details = nlohmann::json::parse(payload["skuDetails"][0].get<std::string>());
    EXPECT_EQ(details["productId"], "gold_500");
    EXPECT_EQ(details["price_amount_micros"], 990000);
    EXPECT_EQ(details["price_currency_code"], "USD");

    // The journal names the order, never the purchase token.
    EXPECT_EQ(Journal::Last("Store", "ProcessPurchase")->Args[1], orderId);
    for (const auto& t : Journal::Texts()) EXPECT_THAT(t, Not(HasSubstr(purchase["purchaseToken"].get<std::string>())));
}

TEST_F(StoreTest, PendingPurchaseWaitsForConfirmation) {
    Initialise();
    listener.answer = PurchaseProcessingResult::Pending;
    listener.controller->InitiatePurchase("gold_500");
    RunFor(1.05);
    EXPECT_THAT(Store::Test::PendingTransactions(), ElementsAre("gold_500"));
    // A second purchase of a product that is still pending is refused. The refusal arrives within
    // 0.05 s, without the wait for a confirm sheet.
    listener.controller->InitiatePurchase("gold_500");
    RunFor(0.05);
    EXPECT_EQ(listener.seen.back(), "Failed gold_500 ExistingPurchasePending");
    // Confirming moves the transaction from pending to completed at once, with no RunFor in
    // between.
    listener.controller->ConfirmPendingPurchase(*listener.controller->WithId("gold_500"));
    EXPECT_TRUE(Store::Test::PendingTransactions().empty());
    EXPECT_THAT(Store::Test::CompletedTransactions(), ElementsAre("gold_500"));
}

TEST_F(StoreTest, PurchaseFailuresReachTheListenerWithTheirReason) {
    Store::Test::SetProduct("props_pack", "USD", "1.99", false);
    Initialise();
    // A product that is not for sale and an id the catalogue does not know end with the same
    // reason.
    listener.controller->InitiatePurchase("props_pack");
    listener.controller->InitiatePurchase("nothing_like_it");
    RunFor(0.05);
    // The armed failure is used up by one purchase: the gold_500 attempts after it end in
    // UserCancelled and in Process.
    Store::Test::FailNextPurchase(PurchaseFailureReason::PaymentDeclined);
    listener.controller->InitiatePurchase("gold_500");
    RunFor(1.05);
    Store::Test::SetAutoConfirm(false);
    listener.controller->InitiatePurchase("gold_500");
    RunFor(5);
    // With auto-confirm off the sheet is still up after 5 s, and a negative RemainingSeconds marks
    // it as having no countdown.
    EXPECT_LT(Overlay::Current()->RemainingSeconds, 0) << "waits for the player";
    Store::DeclineShownPurchase();
    listener.controller->InitiatePurchase("gold_500");
    // Stands in for the player's tap. The listener hears of it without a further RunFor.
    Store::ConfirmShownPurchase();
    EXPECT_THAT(listener.seen,
                ElementsAre("Failed props_pack ProductUnavailable", "Failed nothing_like_it ProductUnavailable",
                            "Failed gold_500 PaymentDeclined", "Failed gold_500 UserCancelled", "Process gold_500"));
}

TEST_F(StoreTest, PurchaseBeforeInitialisationAndAPurchaseTheStoreReportsByItself) {
    Store::Initialize(&listener, {{"gold_500", "", ProductType::Consumable}});
    // A controller made by hand acts on the same store, so its failure reaches the listener given
    // to Initialize.
    StoreController early;
    early.InitiatePurchase("gold_500");
    // Short enough that initialisation is still under way: seen holds the failure and no
    // "Initialized" entry yet.
    RunFor(0.05);
    EXPECT_THAT(listener.seen, ElementsAre("Failed gold_500 PurchasingUnavailable"));
    RunFor(0.4);
    // Delivers a purchase with no InitiatePurchase and no sheet before it; it still goes through
    // ProcessPurchase and leaves a receipt on the product.
    Store::Test::DeliverPurchase("gold_500");
    EXPECT_EQ(listener.seen.back(), "Process gold_500");
    EXPECT_TRUE(listener.controller->WithId("gold_500")->HasReceipt);
}

}  // namespace
}  // namespace Outside::Testing
