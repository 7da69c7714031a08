/*
 * Buys a prop from the picker with two taps in quick succession and checks that gold is taken
 * once. It then starts the run to see that the bought cover is still chosen, is used up by one and
 * appears on the player.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Controllers/Controller_Cover.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Data::CurrencyType;
using Vorn::Data::Manager_Save;

int Stock(CurrencyType type) { return Manager_Save::Instance()->GetCurrency(type); }

TEST(Popups, TwoQuickTapsOnThePropPurchasePayOnce) {
    PlayedSession s;
    s.Prepare([] {
        auto* save = Manager_Save::Instance();
        save->AddCurrency(CurrencyType::Gold, 1000, "Debug");
        // Adding the negative of the current stock empties it whatever it was: a stock of 3 gets
        // -3.
        save->AddCurrency(CurrencyType::Cover, -save->GetCurrency(CurrencyType::Cover), "Debug");
        save->UserData().IsItemGuide = false;
    });
    ASSERT_TRUE(s.Launch());
    const Vorn::Configs::shopItem* entry = s.Service<Vorn::Configs::IProvider_Shop>().GetShopItem("Cover");
    ASSERT_NE(entry, nullptr) << "the shop catalogue sells the cover for gold";
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Cover"));  // out of stock: the buy popup opens
    ASSERT_EQ(s.Screen(), "prop purchase");
    // The buy button is found by its label, which is the price, so the label is built from the
    // catalogue entry.
    const std::string price = std::to_string(entry->CoinCost);
    s.Play("0 tap " + price + "\n0.1 tap " + price + "\n");
    s.RunSeconds(1.0);
    // A second payment would leave 1000 less twice the cost.
    EXPECT_EQ(Stock(CurrencyType::Gold), 1000 - entry->CoinCost) << "paid once";
    EXPECT_EQ(s.Screen(), "prop picker");
    const int bought = Stock(CurrencyType::Cover);
    EXPECT_GT(bought, 0);
    // Bought once, the cover stays chosen: the run takes it.
    ASSERT_TRUE(s.Tap("Start"));
    EXPECT_EQ(Stock(CurrencyType::Cover), bought - 1);
    auto* cover = s.Service<Vorn::Controllers::Controller_Player>().Cover.Get();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->GetSceneObject().ActiveSelf());
}

}  // namespace
