/*
 * Buys props and gold in the places that sell them (the shop tab, the prop picker and the shop
 * over a run) and follows the amounts through to the run that uses them. Stocks are set before the
 * launch so that each purchase has a known result. Amounts are read from the live save and, where
 * a purchase must survive a killed process, also from the disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "Project/Scripts/Controllers/Controller_Cover.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "engine/core/PreferenceStore.h"
#include "engine/json/Json.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::CurrencyType;
using Vorn::Data::Manager_Save;

/// An amount as a killed process would find it on the disk now.
int OnDisk(PlayedSession& s, const char* currency) {
    // A second store opened on the same folder reads what has been written there, not what the
    // running game holds in memory.
    Engine::PreferenceStore disk(s.DataDir());
    const std::string text = disk.GetString(Manager_Save::DataPrefsKey);
    // Both a missing record and a missing currency give -1, which no test here can mistake for an
    // amount of 0.
    if (text.empty()) return -1;
    return Engine::Json::Parse(text)["CurrencyDictionary"].value(currency, -1);
}

int Amount(CurrencyType currency) { return Manager_Save::Instance()->GetCurrency(currency); }

TEST(ShopSession, PropsBoughtInTheShopAreSavedAtOnceAndTakenIntoTheNextRun) {
    PlayedSession s;
    s.Prepare([] {
        auto& save = *Manager_Save::Instance();
        // 250 gold pays for exactly two purchases: 250 - 100 for the covers leaves 150, and 150 -
        // 150 for the revive leaves 0, so the third has to be refused.
        save.AddCurrency(CurrencyType::Gold, 250, "Debug");
        // Adding the negative of the current stock brings it to 0 whatever a new record starts
        // with.
        save.AddCurrency(CurrencyType::Cover, -save.GetCurrency(CurrencyType::Cover), "Debug");
        save.UserData().IsItemGuide = false;
    });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Shop"));
    EXPECT_EQ(s.Screen(), "shop");
    EXPECT_EQ(s.TextAt("ShopPanel/Content/Currencies/Coins_Gold/Amount"), "250");
    EXPECT_EQ(s.TextAt("ShopPanel/Content/Currencies/Coins_Cover/Amount"), "0");

    ASSERT_TRUE(s.Tap("Cover"));  // the tile: 2 covers for 100 gold
    EXPECT_EQ(s.Screen(), "purchase result");
    EXPECT_TRUE(s.Shows("Thank you!"));
    EXPECT_EQ(Amount(CurrencyType::Gold), 150);
    EXPECT_EQ(Amount(CurrencyType::Cover), 2);
    EXPECT_EQ(OnDisk(s, "Gold"), 150) << "a grant is on the disk at once";
    EXPECT_EQ(OnDisk(s, "Cover"), 2);
    ASSERT_TRUE(s.Tap("OK"));
    EXPECT_EQ(s.Screen(), "shop");
    EXPECT_EQ(s.TextAt("ShopPanel/Content/Currencies/Coins_Gold/Amount"), "150") << "counted down";
    EXPECT_EQ(s.TextAt("ShopPanel/Content/Currencies/Coins_Cover/Amount"), "2");

    ASSERT_TRUE(s.Tap("Extra life"));  // the revive: 150 gold, exactly the price
    EXPECT_EQ(Amount(CurrencyType::Gold), 0);
    ASSERT_TRUE(s.Tap("OK"));
    ASSERT_TRUE(s.Tap("Charge"));  // nothing left to pay with
    EXPECT_TRUE(s.Shows("Not bought"));
    // The edit before the launch left Charge alone, so 3 is the untouched stock: the refused
    // purchase granted nothing.
    EXPECT_EQ(Amount(CurrencyType::Charge), 3);
    ASSERT_TRUE(s.Tap("OK"));

    ASSERT_TRUE(s.Tap("Play"));
    EXPECT_EQ(s.Screen(), "menu");
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Start"));  // every prop in stock is chosen
    // The cover is spent at the picker's Start, before the level's own Start: 2 - 1 = 1.
    EXPECT_EQ(Amount(CurrencyType::Cover), 1) << "one of the bought covers went into the run";
    EXPECT_EQ(Amount(CurrencyType::Revive), 3);
    ASSERT_TRUE(s.Tap("Start"));
    EXPECT_EQ(s.Screen(), "run");
    auto* cover = s.Service<Vorn::Controllers::Controller_Player>().Cover.Get();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->GetSceneObject().ActiveInHierarchy()) << "the run carries the cover";
}

TEST(ShopSession, AnEmptyPropInThePickerIsSoldAsItsShopEntrySellsIt) {
    PlayedSession s;
    s.Prepare([] {
        auto& save = *Manager_Save::Instance();
        save.AddCurrency(CurrencyType::Gold, 150, "Debug");
        // The stock has to be 0 here, because a tap on a prop in stock would not lead to the
        // purchase.
        save.AddCurrency(CurrencyType::Charge, -save.GetCurrency(CurrencyType::Charge), "Debug");
        save.UserData().IsItemGuide = false;
    });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Charge"));
    EXPECT_EQ(s.Screen(), "prop purchase");
    EXPECT_TRUE(s.Shows("Get 2")) << "the catalogue's entry, not the template's text";
    ASSERT_TRUE(s.Tap("100"));  // its price in gold
    // From 0 charges and 150 gold, the entry gives 2 charges for 100 gold and leaves 50.
    EXPECT_EQ(Amount(CurrencyType::Charge), 2);
    EXPECT_EQ(Amount(CurrencyType::Gold), 50);
    EXPECT_EQ(s.Screen(), "prop picker");
    ASSERT_TRUE(s.Tap("Start"));
    EXPECT_EQ(Amount(CurrencyType::Charge), 1) << "the bought charge went into the run";
}

TEST(ShopSession, TheContinueOfferShortOfGoldOpensTheShopOverTheRunAndBoughtGoldPaysForIt) {
    PlayedSession s;  // a new record: no gold
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.WaitForScreen("continue offer", 60.0)) << s.Summary();

    ASSERT_TRUE(s.Tap("100"));  // the gold continue's price
    EXPECT_EQ(s.Screen(), "shop") << "the shop as a popup over the run";
    EXPECT_FALSE(s.Shows("Play")) << "not the main screen's shop tab";
    ASSERT_TRUE(s.Tap("Pouch of gold"));
    EXPECT_EQ(s.Screen(), "purchase cover");
    // The purchase is not finished within the tap: its cover stays up until the result arrives,
    // within 5 seconds.
    ASSERT_TRUE(s.WaitForScreen("purchase result", 5.0)) << s.Summary();
    s.RunSeconds(0.5);  // the player reads it
    EXPECT_EQ(Amount(CurrencyType::Gold), 500);
    EXPECT_EQ(OnDisk(s, "Gold"), 500);
    ASSERT_TRUE(s.Tap("OK"));
    EXPECT_EQ(s.Screen(), "shop");
    ASSERT_TRUE(s.Tap("Back"));
    EXPECT_EQ(s.Screen(), "continue offer") << "the offer waited";

    // The same tap that opened the shop before now finds enough gold: 500 - 100 = 400.
    ASSERT_TRUE(s.Tap("100"));
    EXPECT_EQ(Amount(CurrencyType::Gold), 400);
    EXPECT_EQ(s.Screen(), "run") << "paid: the run goes on";
}

}  // namespace
