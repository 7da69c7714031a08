/*
 * Checks the shop from the catalogue's text to the numbers on screen: first parsing and lookups on
 * ShopConfig alone, then purchases made by clicking tiles, then the counter that shows a currency.
 * The Shop_test cases put two coin entries and two store entries in the catalogue, click a tile,
 * and read the outcome from the save's currencies and from the RewardPopup among the active
 * popups. Store purchases also need StorePurchaser() and a wait before the click, because the
 * store becomes ready and answers over frames. The counter cases change the gold and sample the
 * text part way through a count-up and after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Plugins/KQ/Runtime/UIItem.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Controllers/Loading.h"
#include "Project/Scripts/IAP/Purchaser.h"
#include "Project/Scripts/UI/CoinPanel.h"
#include "Project/Scripts/UI/RewardPopup.h"
#include "Project/Scripts/UI/ShopIapItemPrefab.h"
#include "Project/Scripts/UI/ShopItemPrefab.h"
#include "Project/Scripts/UI/ShopPanel.h"
#include "engine/core/Resources.h"
#include "engine/outside/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace {

using Vorn::Configs::Reward;
using Vorn::Configs::ShopConfig;
using Vorn::Data::CurrencyType;
using Vorn::UI::CoinPanel;
using Vorn::UI::RewardPopup;
using Vorn::UI::ShopIapItemPrefab;
using Vorn::UI::ShopItemPrefab;

// ---- the catalogue ----

TEST(ShopConfig, TheAuthoredCatalogueSellsTheThreePropsAndEveryEntryGrantsSomething) {
    std::ifstream in(Engine::Resources::DefaultAssetsDirectory() / ShopConfig::AssetPath);
    // A file that did not open ends the test here; otherwise the parser would be handed an empty
    // text and the failure would point away from the cause.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const ShopConfig shop = ShopConfig::FromText(text.str(), ShopConfig::AssetPath);  // throws when unusable
    for (auto [id, currency] : {std::pair{"Cover", CurrencyType::Cover}, std::pair{"Charge", CurrencyType::Charge},
                                std::pair{"Revive", CurrencyType::Revive}}) {
        const auto* entry = shop.GetShopItem(id);
        ASSERT_NE(entry, nullptr) << "the prop purchase looks its entry up as " << id;
        // front() needs at least one reward. FromText refuses an entry with an empty list, as the
        // "no rewards" case below shows, so no size check is needed first.
        EXPECT_EQ(entry->Rewards.front().CurrencyType, currency) << id;
        EXPECT_GT(entry->CoinCost, 0) << id;
    }
    std::set<std::string> products;
    for (const auto& entry : shop.ShopIapItems) {
        EXPECT_FALSE(entry.Rewards.empty()) << entry.Id;
        EXPECT_NE(entry.ItemIcon, nullptr) << entry.Id;
        EXPECT_GT(entry.LocalPrice, 0.0f) << entry.Id;
        EXPECT_TRUE(products.insert(entry.ProductId).second) << "one product per entry: " << entry.ProductId;
        // Compares addresses, not contents: the lookup must return this very entry. As the first
        // match wins, that holds only while no earlier entry has the same product id.
        EXPECT_EQ(shop.GetShopIapItem_ProductId(entry.ProductId), &entry);
    }
    // With an empty store list the loop above would pass without checking anything.
    EXPECT_FALSE(products.empty());
}

TEST(ShopConfig, ACatalogueThatCannotBeUsedNamesItsEntryAndField) {
    // A valid entry. It stands first in the last case, so the fault lies in the second entry and
    // the error has to count from 0 and say "entry 1".
    const std::string coin = R"({"Id":"Cover","CoinCost":10,"Rewards":[{"CurrencyType":"Cover","Value":1}]})";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Each message is a fragment that the error has to contain, so wording around it may change
    // while the list, index and field named stay checked.
    const Case cases[] = {
        {"no lists", "{}", "field \"ShopItems\": a list of entries is required"},
        {"no rewards", R"({"ShopItems":[{"Id":"Cover","CoinCost":10,"Rewards":[]}],"ShopIapItems":[]})",
         "ShopItems entry 0 field \"Rewards\": a list of at least one reward is required"},
        {"unknown currency",
         R"({"ShopItems":[{"Id":"Cover","CoinCost":10,"Rewards":[{"CurrencyType":"Gems","Value":1}]}],"ShopIapItems":[]})",
         "ShopItems entry 0 reward 0 field \"CurrencyType\""},
        {"negative cost",
         R"({"ShopItems":[{"Id":"Cover","CoinCost":-1,"Rewards":[{"CurrencyType":"Cover","Value":1}]}],"ShopIapItems":[]})",
         "field \"CoinCost\": a whole number of 0 or more is required"},
        {"misspelt field",
         R"({"ShopItems":[{"Id":"Cover","Cost":10,"CoinCost":10,"Rewards":[{"CurrencyType":"Cover","Value":1}]}],"ShopIapItems":[]})",
         "ShopItems entry 0 field \"Cost\": is not a field of this entry"},
        {"unknown product type",
         R"({"ShopItems":[],"ShopIapItems":[{"Id":"p","ProductId":"com.p","LocalPrice":1,"ProductType":"Gift","Rewards":[{"CurrencyType":"Gold","Value":1}]}]})",
         "ShopIapItems entry 0 field \"ProductType\""},
        {"second entry without id", R"({"ShopItems":[)" + coin + R"(,{"CoinCost":1}],"ShopIapItems":[]})",
         "ShopItems entry 1 field \"Id\": is required"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error is caught by hand because its text is examined too. An exception of another
        // type is not caught here and fails the test, while ADD_FAILURE lets the remaining cases
        // run.
        try {
            ShopConfig::FromText(c.text, "shop.json");
            ADD_FAILURE() << "read without an error";
        } catch (const Vorn::Configs::Config_Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // rfind with position 0 can match only at the start, so the message has to begin with
            // the source name that was given to FromText.
            EXPECT_EQ(std::string(e.what()).rfind("shop.json", 0), 0u) << e.what();
        }
    }
}

TEST(ShopConfig, EveryLookupReturnsTheFirstMatchAndNullWithout) {
    // The duplicates differ in another field, which tells the matches apart: "Cover" costs 10 or
    // 99, id "a" has product com.x or com.y, and product com.x belongs to "a" or "b". In each pair
    // the earlier entry is expected.
    const ShopConfig shop = ShopConfig::FromText(
        R"({"ShopItems":[{"Id":"Cover","CoinCost":10,"Rewards":[{"CurrencyType":"Cover","Value":1}]},
                         {"Id":"Cover","CoinCost":99,"Rewards":[{"CurrencyType":"Cover","Value":9}]}],
            "ShopIapItems":[
              {"Id":"a","ProductId":"com.x","LocalPrice":0.99,"ProductType":"Consumable","Rewards":[{"CurrencyType":"Gold","Value":5}]},
              {"Id":"a","ProductId":"com.y","LocalPrice":1.99,"ProductType":"Consumable","Rewards":[{"CurrencyType":"Gold","Value":6}]},
              {"Id":"b","ProductId":"com.x","LocalPrice":2.99,"ProductType":"Consumable","Rewards":[{"CurrencyType":"Gold","Value":7}]}]})",
        "shop.json");
    EXPECT_EQ(shop.GetShopItem("Cover")->CoinCost, 10);
    EXPECT_EQ(shop.GetShopItem("Charge"), nullptr);
    EXPECT_EQ(shop.GetShopIapItem("a")->ProductId, "com.x");
    EXPECT_EQ(shop.GetShopIapItem_ProductId("com.x")->Id, "a");
    EXPECT_EQ(shop.GetShopIapItem_ProductId("com.z"), nullptr);
    // Reading drops no duplicates: all three store entries are kept, though only the first of two
    // equal keys can be reached by a lookup.
    EXPECT_EQ(shop.GetAllShopIapItems().size(), 3u);
}

// ---- the panel ----

class Shop_test : public FlowFixture {
protected:
    // The base set-up runs first, so these entries replace whatever it left in the shop. "Charge"
    // also pays 5 gold back, which lets a test tell the price and the rewards apart in the final
    // balance.
    void SetUp() override {
        FlowFixture::SetUp();
        shop.ShopItems = {{"Cover", 100, nullptr, {{CurrencyType::Cover, 2}}},
                          {"Charge", 80, nullptr, {{CurrencyType::Charge, 1}, {CurrencyType::Gold, 5}}}};
        shop.ShopIapItems = {{"gold_pouch",
                              "com.test.pouch",
                              Outside::ProductType::Consumable,
                              0.99f,
                              {{CurrencyType::Gold, 500}},
                              "",
                              nullptr},
                             {"prop_bundle",
                              "com.test.bundle",
                              Outside::ProductType::Consumable,
                              2.99f,
                              {{CurrencyType::Cover, 3}, {CurrencyType::Revive, 3}},
                              "",
                              nullptr}};
    }
    // The purchaser's static state would outlive this test, so it is reset before the base class
    // takes the rest down.
    void TearDown() override {
        Vorn::IAP::Purchaser::ResetStatics();
        FlowFixture::TearDown();
    }
    // Searches the tab's own shop panel, not a shop opened as a popup. The first tile with the id
    // is returned; a missing one throws, so the test fails with the id in the message instead of
    // using a null pointer.
    template <class T>
    T& Tile(const std::string& id) {
        for (auto* tile : ui.shopPanel->GetSceneObject().GetComponentsInChildren<T>(true))
            if (tile->shopId == id) return *tile;
        throw std::logic_error("no tile " + id);
    }
    // Other kinds of popup, such as the purchase cover, can be active as well, so the cast picks
    // out the reward popups. The last one in the list is returned, or null when there is none.
    RewardPopup* Popup() const {
        RewardPopup* last = nullptr;
        for (auto& h : ui.popups->ActivePopups())
            if (auto* p = dynamic_cast<RewardPopup*>(h.Get())) last = p;
        return last;
    }
    int PopupCount() const {
        int n = 0;
        for (auto& h : ui.popups->ActivePopups()) n += dynamic_cast<RewardPopup*>(h.Get()) != nullptr;
        return n;
    }
    /// The shown rows of the popup, as "icon amount".
    static std::vector<std::string> Rows(const RewardPopup& popup) {
        std::vector<std::string> out;
        for (const auto& h : popup.Rows()) {
            auto* row = h.Get();
            // Rows are reused between calls of Init, and those beyond the current reward list are
            // only switched off. Counting them would report rewards of an earlier call.
            if (!row || !row->GetSceneObject().ActiveSelf()) continue;
            // A disabled icon image is written as "-", so a row whose icon was not found reads "-
            // 2" instead of carrying the name of a sprite nobody sees.
            auto* icon = row->images.Get(0);
            out.push_back((icon->IsEnabled() ? icon->SpriteName() : "-") + " " + row->texts.Get(0)->Text());
        }
        return out;
    }
    // Injection comes before the first frame because the purchaser starts in that frame. The store
    // is not yet ready on return: a test that buys something waits longer first.
    Vorn::IAP::Purchaser& StorePurchaser() {
        auto& purchaser = Engine::SceneObject::Create("Purchaser").AddComponent<Vorn::IAP::Purchaser>();
        container->Inject(purchaser);
        Frames(1);  // it starts and asks the store to get ready
        return purchaser;
    }
    int Stock(CurrencyType t) { return save->GetCurrency(t); }
};

TEST_F(Shop_test, ACoinEntryIsBoughtWhenTheGoldCoversItsCost) {
    struct Case {
        int gold;
        bool bought;
        int goldAfter;
    };
    // The cost is 100, so the cases are exactly enough, one too little and more than enough. 100
    // leaves 0, 99 stays untouched and 250 leaves 150.
    const Case cases[] = {{100, true, 0}, {99, false, 99}, {250, true, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        // Gold sets the balance and does not add to it: the third case begins with 99 left over
        // and still expects 250 - 100 = 150.
        Gold(c.gold);
        // Read anew for each case, because the covers bought by an earlier case stay in the save.
        const int covers = Stock(CurrencyType::Cover);
        Tile<ShopItemPrefab>("Cover").OnClick();
        EXPECT_EQ(Stock(CurrencyType::Gold), c.goldAfter);
        EXPECT_EQ(Stock(CurrencyType::Cover), covers + (c.bought ? 2 : 0));
        auto* popup = Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_title->Text(), c.bought ? "Thank you!" : "Not bought");
        EXPECT_EQ(popup->_desc->Text(), c.bought ? "You got:" : "Nothing was taken for:");
        EXPECT_EQ(Rows(*popup), std::vector<std::string>{"prop_cover 2"}) << "the failure lists what was not bought";
        // Closed before the next round, so that Popup() finds the popup of that purchase and not
        // this one.
        popup->Hide(false);
    }
}

TEST_F(Shop_test, EveryRewardOfAnEntryIsGrantedInOrderAndEachCountsUpTheCounters) {
    Gold(80);
    int changes = 0;
    // Subscribed after the gold was set, so that change is not counted. The purchase then gives
    // three: 80 gold taken, 1 Charge added, 5 gold added, which leaves 80 - 80 + 5 = 5.
    auto counting = save->OnCurrencyChange.Subscribe([&] { ++changes; });
    Tile<ShopItemPrefab>("Charge").OnClick();
    EXPECT_EQ(changes, 3) << "the price, then each reward";
    EXPECT_EQ(Stock(CurrencyType::Gold), 5);
    EXPECT_EQ(Rows(*Popup()), (std::vector<std::string>{"prop_charge 1", "coin_gold 5"}));
}

TEST_F(Shop_test, TheRewardPopupReusesClonesAndHidesItsRows) {
    auto& popup = ui.popups->GetPopup<RewardPopup>();
    struct Step {
        std::vector<Reward> rewards;
        std::vector<std::string> shown;
        std::size_t made;
    };
    // The steps need 2, 3 and 1 rows. The second makes one more clone, and the third makes none
    // and hides two, so 3 exist while 1 is shown.
    const Step steps[] = {
        {{{CurrencyType::Gold, 10}, {CurrencyType::Cover, 1}}, {"coin_gold 10", "prop_cover 1"}, 2},
        {{{CurrencyType::Revive, 3}, {CurrencyType::Charge, 2}, {CurrencyType::Gold, 7}},
         {"prop_revive 3", "prop_charge 2", "coin_gold 7"},
         3},
        {{{CurrencyType::Cover, 4}}, {"prop_cover 4"}, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.made);
        popup.Init("title", "text", step.rewards);
        // Rows(popup) lists the visible rows only, while popup.Rows() on the next line counts
        // every clone made, hidden ones included.
        EXPECT_EQ(Rows(popup), step.shown);
        EXPECT_EQ(popup.Rows().size(), step.made) << "rows are made only when there are too few";
    }
    EXPECT_FALSE(popup.item->GetSceneObject().ActiveSelf()) << "the template row stays hidden";
}

TEST_F(Shop_test, AMissingIconIsALoggedErrorNamingItAndTheRowShowsNone) {
    icons._iconDatas.erase(icons._iconDatas.begin() + 1);  // no "Cover"
    // Has to exist before Init, since the error is logged during that call.
    Engine::LogCapture log;
    auto& popup = ui.popups->GetPopup<RewardPopup>();
    popup.Init("title", "text", {{CurrencyType::Cover, 2}, {CurrencyType::Gold, 1}});
    EXPECT_EQ(Rows(popup), (std::vector<std::string>{"- 2", "coin_gold 1"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RewardPopup: no icon named \"Cover\""));
    // Put back at the index it was taken from. The first row's image was switched off by the call
    // before, so this Init has to switch it on again as well as set the sprite.
    icons._iconDatas.insert(icons._iconDatas.begin() + 1, {"Cover", "prop_cover"});
    popup.Init("title", "text", {{CurrencyType::Cover, 2}});
    EXPECT_EQ(Rows(popup), std::vector<std::string>{"prop_cover 2"}) << "a reused row shows its icon again";
}

TEST_F(Shop_test, AStorePurchaseIsAnsweredOnlyByTheBoughtEntrysEnabledTile) {
    struct Case {
        const char* name;
        bool tilesEnabled;
        bool fail;
        int popups;
        const char* title;
        int goldGranted;
    };
    // The grant and the answer are separate: with the shop closed the 500 gold still arrives, but
    // no tile is enabled to open a popup.
    const Case cases[] = {
        {"completed, shop open", true, false, 1, "Thank you!", 500},
        {"completed, shop closed", false, false, 0, "", 500},
        {"failed, shop open", true, true, 1, "Not bought", 0},
    };
    StorePurchaser();
    Seconds(0.5);  // the store is ready
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tilesEnabled) ui.tabBar->OnShopClick();
        else ui.tabBar->OnMainMenuClick();
        Seconds(0.6);
        // Set before the click, because it is the next purchase that fails.
        if (c.fail) Outside::Store::Test::FailNextPurchase(Outside::PurchaseFailureReason::UserCancelled);
        const int gold = Stock(CurrencyType::Gold);
        Tile<ShopIapItemPrefab>("gold_pouch").OnClick();
        Seconds(1.5);  // the confirm sheet closes itself after 1 s
        EXPECT_EQ(Stock(CurrencyType::Gold), gold + c.goldGranted);
        // The prop_bundle tile is enabled too and hears the same result, so a tile that did not
        // compare the product would make this 2.
        EXPECT_EQ(PopupCount(), c.popups) << "every enabled tile hears the purchase; one answers";
        // Null in the shop-closed case, which is why that case's empty title is never compared.
        if (auto* popup = Popup()) {
            EXPECT_EQ(popup->_title->Text(), c.title);
            EXPECT_EQ(Rows(*popup), std::vector<std::string>{"coin_gold 500"});
            popup->Hide(false);
        }
    }
}

TEST_F(Shop_test, APriceReadBeforeTheStoreIsReadyStaysEmptyForTheLifeOfThatTile) {
    StorePurchaser();
    ui.tabBar->OnShopClick();  // the tab's tiles start now, before the store answers
    Frames(2);
    EXPECT_EQ(Tile<ShopIapItemPrefab>("gold_pouch").iapText->Text(), "");
    Seconds(1.0);
    // Still empty a second later, when the store is ready: the tile does not read its price again.
    // The amounts below come from the catalogue and do not depend on the store.
    EXPECT_EQ(Tile<ShopIapItemPrefab>("gold_pouch").iapText->Text(), "");
    EXPECT_EQ(Tile<ShopIapItemPrefab>("gold_pouch").amountText->Text(), "500");
    EXPECT_EQ(Tile<ShopIapItemPrefab>("prop_bundle").amountText->Text(), "3") << "the first reward's amount";

    // The shop made later as a popup reads the price of the ready store.
    ui.tabBar->StartGame();
    // _buttomButton is off when JumpShop runs, and the shop is then expected among the active
    // popups instead of in the tab.
    ui.mainMenu->_buttomButton->SetActive(false);
    ui.uiManager->JumpShop();
    Frames(2);
    Vorn::UI::Shop::ShopPanel* popup = nullptr;
    for (auto& h : ui.popups->ActivePopups())
        if (auto* p = dynamic_cast<Vorn::UI::Shop::ShopPanel*>(h.Get())) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_background->ActiveSelf()) << "over a run the backdrop is on";
    for (auto* tile : popup->GetSceneObject().GetComponentsInChildren<ShopIapItemPrefab>()) {
        if (tile->shopId != "gold_pouch") continue;
        EXPECT_EQ(tile->iapText->Text(), "USD 0.99");
    }
}

TEST_F(Shop_test, APurchaseShowsThePurchaseCoverUntilTheStoreAnswers) {
    StorePurchaser();
    Seconds(0.5);
    Tile<ShopIapItemPrefab>("gold_pouch").OnClick();
    Frames(1);
    // Collected over all active popups, since the cover's place in the list is not fixed by this
    // test. One frame after the click the store has not answered yet.
    bool covered = false;
    for (auto& h : ui.popups->ActivePopups()) covered |= dynamic_cast<Vorn::Controllers::Loading*>(h.Get()) != nullptr;
    EXPECT_TRUE(covered);
    Seconds(1.5);
    for (auto& h : ui.popups->ActivePopups())
        EXPECT_EQ(dynamic_cast<Vorn::Controllers::Loading*>(h.Get()), nullptr) << "hidden once the store answered";
}

// ---- the currency counter ----

class CoinPanel_test : public FlowFixture {
protected:
    // Finds the gold counter by its path under the canvas, so a renamed or moved object in that
    // path breaks these tests.
    CoinPanel& MenuGold() {
        auto* t = ui.canvas->GetTransform().Find("MainMenu/Content/Coins_Gold");
        return *t->GetSceneObject().GetComponent<CoinPanel>();
    }
};

TEST_F(CoinPanel_test, ACountUpStartsFromTheShownNumberOrFromTheAmountWhenTheTextIsNoNumber) {
    struct Case {
        const char* shown;
        bool countsUp;
    };
    // The whole text has to be a number: "12x" is treated like "abc" although it starts with
    // digits.
    const Case cases[] = {{"40", true}, {"abc", false}, {"", false}, {"12x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Gold(40);
        // Lets the count-up to 40 end first; otherwise it could write over the text set below.
        Seconds(0.6);
        auto& counter = MenuGold();
        // Changes only what is shown. The balance stays 40, so the case tests the text as the
        // starting point and not the save.
        counter.m_Text->SetText(c.shown);
        Gold(100);
        Frames(1);
        Seconds(0.2);
        // About 0.2 s into the change a count from 40 is strictly between 40 and 100, while a text
        // that is no number has already given way to 100.
        const int middle = std::stoi(counter.m_Text->Text());
        if (c.countsUp) {
            EXPECT_GT(middle, 40);
            EXPECT_LT(middle, 100);
        } else {
            EXPECT_EQ(middle, 100);
        }
        Seconds(0.4);
        EXPECT_EQ(counter.m_Text->Text(), "100");
    }
}

TEST_F(CoinPanel_test, SetBalanceStopsACountUpAndANewChangeLeavesTheRunningOne) {
    Gold(0);
    Seconds(0.6);
    auto& counter = MenuGold();
    Gold(100);
    Seconds(0.2);
    // Called in mid-count. The save still holds 100, so a count-up left running would replace the
    // 7 during the next 0.6 s.
    counter.SetBalance(7);
    Seconds(0.6);
    EXPECT_EQ(counter.m_Text->Text(), "7") << "stopped: nothing writes after it";

    counter.SetBalance(0);
    Gold(50);
    // The first count-up is 0.25 s old when the second starts. At 0.55 s the first has ended and
    // the second, 0.3 s old, is still below 80; at 0.85 s both are over.
    Seconds(0.25);
    Gold(80);  // both count-ups run; each ends on the amount read again
    Seconds(0.3);
    const int second = std::stoi(counter.m_Text->Text());
    EXPECT_LT(second, 80) << "the second still counts after the first ended";
    EXPECT_GT(second, 25);
    Seconds(0.3);
    EXPECT_EQ(counter.m_Text->Text(), "80");
}

TEST_F(CoinPanel_test, TheCounterShowsTheAmountWhenEnabledAndLeadsToTheShop) {
    Gold(35);
    ui.mainMenu->GetSceneObject().SetActive(false);
    Gold(60);
    ui.mainMenu->GetSceneObject().SetActive(true);
    // No frame runs between enabling the menu and this read, so the amount has to be written by
    // the enabling itself.
    EXPECT_EQ(MenuGold().m_Text->Text(), "60") << "no count-up while disabled; the amount on enabling";
    MenuGold().JumpShop();
    EXPECT_EQ(ui.tabBar->LastNavigate(), Vorn::UI::MainMenuNavigate::Shop);
}

}  // namespace
