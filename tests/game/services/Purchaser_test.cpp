#include "Project/Scripts/IAP/Purchaser.h"
#include "sdk/Scripts/Internal/Tracker_Conversion_Value.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Project/Scripts/Analytics/AnalyticsController.h"
#include "Project/Scripts/AppEvent/Helper_Billing.h"
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "Project/Scripts/Configs/ShopConfig.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "ServicesFixture.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/outside/AppAnalytics.h"
#include "engine/outside/EventAnalytics.h"
#include "engine/outside/Journal.h"

namespace {

using Vorn::Configs::Reward;
using Vorn::Configs::ShopIapItem;
using Vorn::Data::CurrencyType;
using Vorn::IAP::Purchaser;

class PurchaserTest : public ServicesFixture {
protected:
    // Also called again inside a test to start over, so it clears what the previous run recorded.
    // The base part must run first: the scene objects made below belong to the new runtime.
    void SetUp() override {
        ServicesFixture::SetUp();
        _notices.clear();
        _popupsOpened = _popupsHidden = 0;
        _shop.ShopIapItems = {
            {"gold_pack",
             "com.vorn.gold500",
             Outside::ProductType::Consumable,
             0.99f,
             {{CurrencyType::Gold, 500}, {CurrencyType::Cover, 2}},
             "",
             nullptr},
            {"revive_pack",
             "com.vorn.revive",
             Outside::ProductType::Consumable,
             1.99f,
             {{CurrencyType::Revive, 5}},
             "",
             nullptr},
        };
        Engine::SceneObject::Create("Manager_ThinkingAnalytics")
            .AddComponent<Vorn::AppEvent::Manager_ThinkingAnalytics>();
        Vorn::Analytics::AnalyticsController::Init_ThinkingAnalytics();
        _purchaser = &Engine::SceneObject::Create("Purchaser").AddComponent<Purchaser>();
        // The second argument opens a popup and returns the function that closes it. Counting both
        // sides shows a popup left open, as opened 1 and hidden 0.
        _purchaser->Construct(&_shop, [this] {
            ++_popupsOpened;
            return [this] { ++_popupsHidden; };
        });
        _purchaser->IapSuccessAction += [this](const std::string& id) { _notices.push_back("success " + id); };
        _purchaser->IapFailAction += [this](const std::string& id) { _notices.push_back("fail " + id); };
    }
    // Needed before a purchase that should succeed. 30 frames of 1/60 s are 0.5 s, which covers
    // the 0.3 s wait. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void StoreReady() {
        Frames(30);  // the store answers after 0.3 s
        ASSERT_TRUE(_log->Contains(Engine::LogLevel::Info, "OnInitialized: PASS"));
    }
    // Takes the entry's name, not the store's product id. 90 frames are 1.5 s, so the 1 s sheet
    // has closed and the outcome can be checked on return.
    void Buy(const std::string& id) {
        _purchaser->BuyProduct(id, "shop_buy_iap_item");
        Frames(90);  // the confirm sheet closes itself after 1 s
    }
    static int Gold() { return Vorn::Data::Manager_Save::Instance()->GetCurrency(CurrencyType::Gold); }
    // Searches from the newest event back, so after two purchases it gives the second one's event,
    // or null if none has that name. The pointer leads into the static copy, which the next call
    // replaces: read one event's properties before asking for another.
    static const Outside::TrackedEvent* Last(const std::string& name) {
        static std::vector<Outside::TrackedEvent> sent;
        sent = Outside::EventAnalytics::Test::SentEvents();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->Name == name) return &*it;
        return nullptr;
    }

    Vorn::Configs::ShopConfig _shop;
    Purchaser* _purchaser = nullptr;
    int _popupsOpened = 0;
    int _popupsHidden = 0;
    std::vector<std::string> _notices;
};

TEST_F(PurchaserTest, ACompletedPurchaseIsGrantedThenSavedThenAcknowledged) {
    StoreReady();
    std::vector<std::string> order;
    const auto acknowledged = [] { return Outside::Journal::Count("Store", "TransactionCompleted"); };
    const auto onDiskGold = [this] {
        Engine::PreferenceStore disk(_dataDir);  // what a killed process would find
        const std::string text = disk.GetString("data");
        if (text.empty()) return 0;
        return Engine::Json::Parse(text)["CurrencyDictionary"].value("Gold", 0);
    };
    // The pack's two rewards raise this twice; only the first change is recorded, while the list
    // is still empty. It must come with no gold on disk and nothing acknowledged.
    Vorn::Data::Manager_Save::Instance()->OnCurrencyChange += [&] {
        if (order.empty()) order.push_back(acknowledged() == 0 && onDiskGold() == 0 ? "grant" : "grant too late");
    };
    // At the success notice the gold and the purchase count must already be on disk while the
    // store still waits for its acknowledgement. A process killed at this point keeps what was
    // paid for.
    _purchaser->IapSuccessAction += [&](const std::string&) {
        Engine::PreferenceStore disk(_dataDir);
        const bool saved = onDiskGold() == 500 && disk.GetInt("total_purchase_time") == 1;
        order.push_back(saved ? "saved" : "not saved");
        order.push_back(acknowledged() == 0 ? "before acknowledge" : "after acknowledge");
    };
    Buy("gold_pack");
    if (acknowledged() == 1) order.push_back("acknowledged");
    EXPECT_EQ(order, (std::vector<std::string>{"grant", "saved", "before acknowledge", "acknowledged"}));
}

TEST_F(PurchaserTest, PurchasesGrantTheRewardsInOrderAndCountTheTotals) {
    VESTRA::Internal::Tracker_Conversion_Value::Instance().Init();
    StoreReady();
    std::vector<std::pair<int, int>> seen;  // gold and covers at each change
    Vorn::Data::Manager_Save::Instance()->OnCurrencyChange += [&] {
        auto* save = Vorn::Data::Manager_Save::Instance();
        seen.push_back({save->GetCurrency(CurrencyType::Gold), save->GetCurrency(CurrencyType::Cover)});
    };
    const int covers = Vorn::Data::Manager_Save::Instance()->GetCurrency(CurrencyType::Cover);
    Buy("gold_pack");
    // One change per reward, in the entry's order: gold goes from 0 to 500 with covers unchanged,
    // then covers rise by 2. The check is fatal because the next lines index the list.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(500, covers));
    EXPECT_EQ(seen[1], std::make_pair(500, covers + 2));
    EXPECT_EQ(Engine::Prefs::GetInt("total_purchase_time"), 1);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("total_revenue"), 0.99f);
    // The conversion tracker sums the store's price in the store's currency.
    EXPECT_EQ(Engine::Prefs::GetString("VESTRA.CVT.TIAP"), "0.99");
    EXPECT_EQ(Engine::Prefs::GetString("VESTRA.CVT.IAPC"), "USD");
    EXPECT_TRUE(Vorn::Data::Manager_Save::Instance()->UserData().Payer);
    EXPECT_EQ(Engine::Prefs::GetInt("FirstPay"), 1);
    EXPECT_EQ(_notices, (std::vector<std::string>{"success com.vorn.gold500"}));
    EXPECT_EQ(_popupsOpened, 1);
    EXPECT_EQ(_popupsHidden, 1);

    const auto* recharge = Last("recharge");
    ASSERT_NE(recharge, nullptr);
    EXPECT_TRUE(recharge->EventProperties.Find("is_first_pay")->AsBool());
    EXPECT_DOUBLE_EQ(recharge->EventProperties.Find("pay_amount")->AsDouble(), 0.99);
    const auto* success = Last("recharge_success");
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(success->EventProperties.Find("is_first_pay")->AsBool());
    EXPECT_EQ(success->EventProperties.Find("order_id")->AsString().rfind("GPA.", 0), 0u);
    EXPECT_EQ(success->EventProperties.Find("total_purchase_count")->AsInteger(), 1);
    EXPECT_EQ(success->EventProperties.Find("pay_type")->AsString(), "USD");
    std::vector<std::string> app;
    for (const auto& e : Outside::AppAnalytics::Test::LoggedEvents()) app.push_back(e.Name);
    EXPECT_TRUE(LinesStartingWith("[打点] is_payer, ").size() == 1u);
    EXPECT_TRUE(LinesStartingWith("[打点] purchase_0day, ").size() == 1u) << "bought on the first day";

    // The same consumable again: the first-pay flags turn false, and the two one-time log lines
    // still count 1 although the log was not cleared in between. Gold and the purchase count go on
    // to 1000 and 2.
    Buy("gold_pack");
    EXPECT_FALSE(Last("recharge")->EventProperties.Find("is_first_pay")->AsBool());
    EXPECT_FALSE(Last("recharge_success")->EventProperties.Find("is_first_pay")->AsBool());
    EXPECT_EQ(LinesStartingWith("[打点] is_payer, ").size(), 1u);
    EXPECT_EQ(LinesStartingWith("[打点] purchase_0day, ").size(), 1u);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Engine::Prefs::GetInt("total_purchase_time"), 2);
    EXPECT_EQ(Outside::EventAnalytics::Test::UserProperties().Find("total_purchase_time")->AsInteger(), 2);
}

TEST_F(PurchaserTest, ATapBeforeTheStoreIsReadyStartsItAndFailsThatTap) {
    // Set before any frame runs, so the initialisation begun in SetUp gets this answer.
    Outside::Store::Test::FailInitialisation(Outside::InitializationFailureReason::PurchasingUnavailable);
    Frames(30);
    EXPECT_TRUE(
        _log->Contains(Engine::LogLevel::Info, "OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    EXPECT_EQ(_purchaser->GetProductLocalPrice("com.vorn.gold500"), "");

    Outside::Store::Reset();
    const auto initialisations = Outside::Journal::Count("Store", "Initialize");
    // Calls the purchaser directly instead of through Buy: the failure notice must come within the
    // call, before a frame has run. The tap is given up, not queued, so the 500 gold at the end
    // comes from the second tap alone.
    _purchaser->BuyProduct("gold_pack", "shop_buy_iap_item");
    EXPECT_EQ(Outside::Journal::Count("Store", "Initialize"), initialisations + 1);
    EXPECT_EQ(_notices, (std::vector<std::string>{"fail com.vorn.gold500"}));
    EXPECT_EQ(_popupsOpened, 0);
    EXPECT_EQ(Last("recharge"), nullptr);

    StoreReady();
    EXPECT_EQ(_purchaser->GetProductLocalPrice("com.vorn.gold500"), "USD 0.99");
    Buy("gold_pack");
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(_notices.back(), "success com.vorn.gold500");
}

TEST_F(PurchaserTest, FailuresReachTheFailureNotificationAndCloseThePopup) {
    struct Case {
        const char* name;
        const char* entry;
        std::function<void()> arrange;
        const char* notice;
        bool reported;
    };
    // Only the declined purchase sends recharge_fail. An unknown entry has no product id, so its
    // notice carries the entry name; the unavailable product fails under its product id.
    const std::vector<Case> cases = {
        {"store declines", "gold_pack",
         [] { Outside::Store::Test::FailNextPurchase(Outside::PurchaseFailureReason::PaymentDeclined); },
         "fail com.vorn.gold500", true},
        {"no such entry", "missing_pack", [] {}, "fail missing_pack", false},
        {"unavailable product", "revive_pack",
         [] { Outside::Store::Test::SetProduct("com.vorn.revive", "USD", "1.99", false); }, "fail com.vorn.revive",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a new process with a fresh store and purchaser
        StoreReady();
        // Runs after the store is ready, so initialisation succeeds and the fault meets the
        // purchase itself.
        c.arrange();
        Buy(c.entry);
        EXPECT_EQ(_notices, (std::vector<std::string>{c.notice}));
        EXPECT_EQ(_popupsHidden, _popupsOpened);
        EXPECT_EQ(Gold(), 0);
        const auto* failed = Last("recharge_fail");
        EXPECT_EQ(failed != nullptr, c.reported);
        if (failed) {
            EXPECT_EQ(failed->EventProperties.Find("fail_reason")->AsString(), "PaymentDeclined");
        }
    }
}

TEST_F(PurchaserTest, APurchaseOfAProductNoEntrySellsIsCompletedWithoutAGrant) {
    // The entry has to be there while the store initialises, so that the store knows the product.
    // It is removed before delivery so that the purchaser finds nothing that sells it.
    _shop.ShopIapItems.push_back({"ghost", "com.vorn.ghost", Outside::ProductType::Consumable, 4.99f, {}, "", nullptr});
    _purchaser->InitializePurchasing();
    StoreReady();
    _shop.ShopIapItems.pop_back();
    // No frames run after this, so the purchaser handles the delivery inside the call: error
    // logged, transaction completed, no count and no notice of either kind.
    Outside::Store::Test::DeliverPurchase("com.vorn.ghost");
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "product no found shopIapItem: 'com.vorn.ghost'"));
    EXPECT_EQ(Outside::Store::Test::CompletedTransactions(), (std::vector<std::string>{"com.vorn.ghost"}));
    EXPECT_EQ(Engine::Prefs::GetInt("total_purchase_time"), 0);
    EXPECT_TRUE(_notices.empty());
}

TEST(HelperBillingTest, TheReceiptGivesItsOrderIdTokenAndSignature) {
    // The store's form: each inner record is JSON text.
    Engine::JsonValue inner = {
        {"json", R"({"orderId":"GPA.1234","productId":"com.vorn.gold500","purchaseTime":1700000000000,)"
                 R"("purchaseToken":"tok-1","quantity":1,"acknowledged":false,"unknownKey":7})"},
        {"signature", "sig"},
        {"skuDetails",
         Engine::JsonValue::array({R"({"productId":"other"})", R"({"productId":"com.vorn.gold500","price":"$0.99"})"})},
        {"isPurchaseHistorySupported", true}};
    // Three layers, each packed as text in the one above: the receipt holds Payload, Payload holds
    // json, and json holds the order. Reaching orderId takes three parses.
    Engine::JsonValue outer = {{"Store", "GooglePlay"}, {"TransactionID", "tok-1"}, {"Payload", inner.dump()}};
    Outside::Product product;
    product.Receipt = outer.dump();
    Engine::LogCapture log;
    const auto info = Vorn::AppEvent::Helper_Billing::GetReceiptInfo(product);
    EXPECT_EQ(info.OrderId, "GPA.1234");
    EXPECT_EQ(info.PurchaseToken, "tok-1");
    EXPECT_EQ(info.Signature, "sig");
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "[Receipt] SkuDetails is Nill"));
    const Vorn::AppEvent::AOSOrder order(product.Receipt);
    ASSERT_TRUE(order.GetSignedData().has_value());
    EXPECT_EQ(order.GetSignedData()->purchaseTime, 1700000000000);
    // The price comes from the second skuDetails record, whose productId matches the order's; the
    // first one is passed over.
    EXPECT_EQ(order.skuDetail->price, "$0.99");

    // With no record for the bought product the gap is only logged, and the order id is still
    // returned.
    inner["skuDetails"] = Engine::JsonValue::array({R"({"productId":"other"})"});
    outer["Payload"] = inner.dump();
    product.Receipt = outer.dump();
    EXPECT_EQ(Vorn::AppEvent::Helper_Billing::GetReceiptInfo(product).OrderId, "GPA.1234");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[Receipt] SkuDetails is Nill"));

    // Empty text, text that is not JSON, and a valid outer layer with a broken Payload all throw,
    // so a caller must expect JsonError.
    for (const std::string& bad : {std::string(), std::string("not json"), std::string(R"({"Payload":"{"})")}) {
        product.Receipt = bad;
        EXPECT_THROW(Vorn::AppEvent::Helper_Billing::GetReceiptInfo(product), Engine::JsonError) << bad;
    }
}

}  // namespace
