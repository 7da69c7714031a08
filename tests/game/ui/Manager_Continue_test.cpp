/*
 * Covers the offer to continue a lost run: when it is available, paying with gold, and a video
 * that can't be shown. The counter is reset before each offer, because earlier continues reduce
 * what is left. Enabling the panel hands it a callback for a declined offer, and the tests count
 * those calls to make sure a decline is reported once and a payment isn't taken for one.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "Project/Scripts/GameCore/SROptions.h"

namespace {

using Vorn::UI::Manager_Continue;

class Manager_Continue_test : public FlowFixture {};

TEST_F(Manager_Continue_test, CanContinueByCountVideoAndSetting) {
    struct Case {
        int count;
        bool videoReady;
        const char* continueCount;  // nullptr: the setting is absent (default 2)
        bool expected;
    };
    // The results fit count < limit, with the limit one lower when no video is ready. With the
    // default of 2 and no video, one continue remains: count 0 passes and count 1 fails. A setting
    // of "1" without a video leaves none.
    const Case cases[] = {
        {0, true, nullptr, true},   {1, true, nullptr, true}, {2, true, nullptr, false}, {0, false, nullptr, true},
        {1, false, nullptr, false}, {0, false, "1", false},   {0, true, "1", true},      {1, true, "1", false},
        {2, true, "3", true},       {0, true, "0", false},    {0, true, "x", true},  // unreadable: the default
    };
    // The ad stack outlives a single case, so this tracks whether it must be started or torn down
    // for the next one.
    bool adsStarted = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.videoReady ? " ready " : " none ") +
                     (c.continueCount ? c.continueCount : "default"));
        // Drops the previous case's setting, so that an absent entry really falls back to the
        // default.
        PKWRemoteConfigManager::Reset();
        Settings(c.continueCount ? Entry("continue_count", c.continueCount) : std::string());
        if (c.videoReady && !adsStarted) {
            StartAds();
            adsStarted = true;
        }
        if (!c.videoReady && adsStarted) {
            VESTRA::Core::VESTRAAds::Instance().ResetForTests();
            adsStarted = false;
        }
        Advance(6.0);  // past the rewarded cooldown
        ui.continuePanel->ResetCounter();
        // Each completed continue raises the count by one, which brings the panel to the case's
        // starting point.
        for (int i = 0; i < c.count; ++i) ui.continuePanel->Completed();
        EXPECT_EQ(ui.continuePanel->CanContinue(), c.expected);
    }
}

TEST_F(Manager_Continue_test, TheCustomLevelDebugOptionOffersNoContinue) {
    // With ads started and the counter at zero, only the debug option can be the cause of the
    // refusal.
    StartAds();
    SROptions::CustomLevelEnabled = true;
    ui.continuePanel->ResetCounter();
    EXPECT_FALSE(ui.continuePanel->CanContinue());
    // The option is static and would otherwise carry over into later tests.
    SROptions::CustomLevelEnabled = false;
}

TEST_F(Manager_Continue_test, ShortOfGoldTheShopOpensAndThePayButtonWorksAgain) {
    // One short of the price of 50.
    Gold(49);
    // The next lines put the scene into a running game by hand, so that the shop must open over
    // the run and not as a menu tab.
    game->mode = Vorn::Game::GameMode::Normal;
    ui.tabBar->StartGame();
    ui.mainMenu->DisablePanel();
    ui.mainMenu->_buttomButton->SetActive(false);  // during a run the menu row is hidden
    ui.continuePanel->ResetCounter();
    int declined = 0;
    ui.continuePanel->EnablePanel(false, [&] { ++declined; });
    // Leaves only what the pay click causes in the journal.
    journal.Clear();
    ui.continuePanel->OnPayClick();
    Watch();
    EXPECT_EQ(journal.Only({"+ShopPanel", "Game_"}), (std::vector<std::string>{"+ShopPanel"}))
        << "the shop as a popup over the run";
    EXPECT_FALSE(Manager_Continue::IsPayUsed());
    EXPECT_EQ(save->GetCurrency(Vorn::Data::CurrencyType::Gold), 49);
    // Gold sets the balance and doesn't add to it, so 49 becomes 50 here.
    Gold(50);  // equal to the price: paid, 0 left
    ui.continuePanel->OnPayClick();
    EXPECT_EQ(save->GetCurrency(Vorn::Data::CurrencyType::Gold), 0);
    EXPECT_TRUE(Manager_Continue::IsPayUsed());
    EXPECT_EQ(ui.continuePanel->ContinueCount(), 1);
    // Neither the failed payment nor the successful one may count as declining.
    EXPECT_EQ(declined, 0);
}

TEST_F(Manager_Continue_test, AVideoContinueThatDoesNotCompleteDeclinesTheOffer) {
    // No ad stack: no video can show, the banner slides in and the offer is declined.
    ui.continuePanel->ResetCounter();
    int declined = 0;
    ui.continuePanel->EnablePanel(false, [&] { ++declined; });
    ASSERT_EQ(declined, 0) << "one continue is left without a video";
    ui.continuePanel->OnContinueClick();
    EXPECT_EQ(declined, 1);
    // A video that never played must not use up the continue.
    EXPECT_FALSE(Manager_Continue::IsContinueUsed());
    ui.continuePanel->NoThanks();
    EXPECT_EQ(declined, 1) << "a second decline is ignored";
}

}  // namespace
