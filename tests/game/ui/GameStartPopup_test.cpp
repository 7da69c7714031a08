/*
 * Drives the pre-run prop picker through its item clicks, its start button and the buy popup that
 * opens for a prop with no stock. The tests set stock, gold and the guide flag first, because the
 * picker's opening state depends on them, then open it from the main menu and look it up among the
 * active popups. Results are read from the save data, from the prop list handed to the game and
 * from which popups are still active. Closing animations and screen slides need time, so the tests
 * advance the clock before checking what follows them.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "Project/Scripts/Controllers/PropBuyPopup.h"
#include "Project/Scripts/Data/UserData.h"
#include "Project/Scripts/UI/PropItem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RichText.h"

namespace {

using Vorn::Controllers::GameStartPopup;
using Vorn::Controllers::PropBuyPopup;
using Vorn::Data::CurrencyType;
using Vorn::UI::PropItem;

// Adds a small known shop and helpers to the shared flow fixture. Item and Active return objects
// owned by the UI, so their references and pointers hold only while that popup exists.
class GameStartPopup_test : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Cover costs 30 gold and grants 2, Charge costs 40 and grants 1. Revive has no entry on
        // purpose, and the last test depends on that gap. Changing these figures breaks the 70
        // gold and 2 covers expected below.
        shop.ShopItems = {{"Cover", 30, nullptr, {{CurrencyType::Cover, 2}}},
                          {"Charge", 40, nullptr, {{CurrencyType::Charge, 1}}}};
    }
    // Returns the first active popup of the given type, or null if there is none, so the same call
    // can check that a popup is open or gone.
    template <class T>
    T* Active() const {
        for (auto& h : ui.popups->ActivePopups())
            if (auto* p = dynamic_cast<T*>(h.Get())) return p;
        return nullptr;
    }
    GameStartPopup& OpenPicker() {
        ui.mainMenu->OnArcadeStartClick();
        auto* picker = Active<GameStartPopup>();
        EXPECT_NE(picker, nullptr);
        return *picker;
    }
    PropItem& Item(GameStartPopup& picker, CurrencyType type) {
        for (auto& h : picker._items)
            if (h->CurrencyType == type) return *h;
        // A missing prop ends the test with an exception, since there is no valid reference to
        // return.
        throw std::logic_error("no such prop");
    }
    int Stock(CurrencyType t) { return save->GetCurrency(t); }
    // AddCurrency takes a change and not a total, so the difference is passed: going from 3 to 1
    // adds -2.
    void SetStock(CurrencyType t, int n) { save->AddCurrency(t, n - Stock(t), "Test"); }
};

TEST_F(GameStartPopup_test, TheFirstOpeningGuidesToTheCoverAndTheNextHasAllThreeChosen) {
    // With the guide flag on, Cover starts unchosen even though 3 are in stock, so that the finger
    // can lead the player to choose it.
    save->UserData().IsItemGuide = true;
    for (auto t : {CurrencyType::Cover, CurrencyType::Charge, CurrencyType::Revive}) SetStock(t, 3);
    auto& picker = OpenPicker();
    EXPECT_FALSE(Item(picker, CurrencyType::Cover).IsUse);
    EXPECT_TRUE(Item(picker, CurrencyType::Charge).IsUse);
    EXPECT_TRUE(Item(picker, CurrencyType::Revive).IsUse);
    EXPECT_TRUE(picker._guideFinger->ActiveSelf());
    Item(picker, CurrencyType::Cover).OnClick();
    EXPECT_TRUE(Item(picker, CurrencyType::Cover).IsUse);
    EXPECT_FALSE(picker._guideFinger->ActiveSelf());
    // The test doesn't set the guide flag again, so the second opening must treat the guide as
    // finished after the single click on Cover.
    picker.Hide(false);

    auto& again = OpenPicker();
    EXPECT_FALSE(again._guideFinger->ActiveSelf());
    for (auto t : {CurrencyType::Cover, CurrencyType::Charge, CurrencyType::Revive}) EXPECT_TRUE(Item(again, t).IsUse);
}

TEST_F(GameStartPopup_test, StartSpendsOneOfEachChosenPropAndPassesThemInDisplayOrder) {
    struct Case {
        std::vector<CurrencyType> unchoose;
        std::vector<CurrencyType> expected;
    };
    const Case cases[] = {
        {{}, {CurrencyType::Cover, CurrencyType::Charge, CurrencyType::Revive}},
        {{CurrencyType::Charge}, {CurrencyType::Cover, CurrencyType::Revive}},
        {{CurrencyType::Cover, CurrencyType::Charge, CurrencyType::Revive}, {}},
    };
    // The cases share one fixture, so each pass restores stock to 1 and later returns to the main
    // menu. Otherwise the props spent in one case would be missing in the next.
    for (const auto& c : cases) {
        // The sizes 3, 2 and 0 differ, so the number is enough to tell which case failed.
        SCOPED_TRACE(c.expected.size());
        save->UserData().IsItemGuide = false;
        for (auto t : {CurrencyType::Cover, CurrencyType::Charge, CurrencyType::Revive}) SetStock(t, 1);
        auto& picker = OpenPicker();
        // A prop in stock starts chosen, so one click takes it out.
        for (auto t : c.unchoose) Item(picker, t).OnClick();
        picker.OnClick_Start();
        // Vector equality also compares order, so Cover, Charge, Revive must arrive in that
        // sequence.
        EXPECT_EQ(game->lastProps, c.expected);
        for (auto t : {CurrencyType::Cover, CurrencyType::Charge, CurrencyType::Revive}) {
            const bool spent = std::find(c.expected.begin(), c.expected.end(), t) != c.expected.end();
            // In the second case Charge was unchosen and keeps its 1, while Cover and Revive drop
            // to 0.
            EXPECT_EQ(Stock(t), spent ? 0 : 1);
        }
        // Lets the started run settle before going home, then gives the menu two frames before the
        // next picker opens.
        Seconds(0.5);
        ui.uiManager->OnHomeClick(false);
        Frames(2);
    }
}

TEST_F(GameStartPopup_test, APropChosenUnchosenAndChosenAgainIsSpentOnce) {
    save->UserData().IsItemGuide = false;
    SetStock(CurrencyType::Revive, 1);
    auto& picker = OpenPicker();
    auto& revive = Item(picker, CurrencyType::Revive);
    // The prop opens chosen, so the first click removes it and the second puts it back.
    revive.OnClick();
    revive.OnClick();
    EXPECT_TRUE(revive.IsUse);
    picker.OnClick_Start();
    EXPECT_EQ(Stock(CurrencyType::Revive), 0);
}

TEST_F(GameStartPopup_test, AnEmptyPropBoughtForGoldGrantsTheShopEntryAndIsChosen) {
    save->UserData().IsItemGuide = false;
    SetStock(CurrencyType::Cover, 0);
    Gold(100);
    auto& picker = OpenPicker();
    auto& cover = Item(picker, CurrencyType::Cover);
    EXPECT_FALSE(cover.IsUse);
    // With no stock to choose from, the click opens the buy popup over the picker.
    cover.OnClick();
    auto* buy = Active<PropBuyPopup>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->buyCost->Text(), "30");
    buy->OnClick();
    // 100 gold less the price of 30.
    EXPECT_EQ(save->GetCurrency(CurrencyType::Gold), 70);
    EXPECT_EQ(Stock(CurrencyType::Cover), 2);
    // The purchase itself chooses the prop, with no further click on the item.
    EXPECT_TRUE(cover.IsUse);
    // The buy popup stays in the active list while it animates out, and the picker beneath must
    // survive it.
    Seconds(0.5);
    EXPECT_EQ(Active<PropBuyPopup>(), nullptr);
    EXPECT_NE(Active<GameStartPopup>(), nullptr);
}

TEST_F(GameStartPopup_test, TwoQuickTapsOnTheGoldButtonPayOnceAndLeaveThePropChosen) {
    save->UserData().IsItemGuide = false;
    SetStock(CurrencyType::Cover, 0);
    Gold(100);
    auto& picker = OpenPicker();
    auto& cover = Item(picker, CurrencyType::Cover);
    cover.OnClick();
    Seconds(0.5);  // the buy popup has scaled in
    ASSERT_NE(Active<PropBuyPopup>(), nullptr);
    // The second tap comes while the popup scales out.
    auto taps = Engine::InputScript::Parse("0 tap 30\n0.1 tap 30\n");
    // The script times count from zero, so they are moved to the current unscaled time. The taps
    // then land now and 0.1 seconds from now.
    for (auto& tap : taps) tap.time += Engine::Time::UnscaledTime();
    Engine::Input::PlayScript(taps);
    Seconds(1.0);
    // A second payment would leave 40 gold and 4 covers.
    EXPECT_EQ(save->GetCurrency(CurrencyType::Gold), 70) << "paid once";
    EXPECT_EQ(Stock(CurrencyType::Cover), 2);
    EXPECT_TRUE(cover.IsUse) << "a second purchase would have un-chosen it";
    EXPECT_EQ(Active<PropBuyPopup>(), nullptr);
}

TEST_F(GameStartPopup_test, AnEmptyPropBoughtByVideoGrantsExactlyOne) {
    StartAds();
    // Rewarded videos have a cooldown that must pass before one can be shown.
    Advance(6.0);
    save->UserData().IsItemGuide = false;
    SetStock(CurrencyType::Cover, 0);
    auto& picker = OpenPicker();
    auto& cover = Item(picker, CurrencyType::Cover);
    cover.OnClick();
    auto* buy = Active<PropBuyPopup>();
    ASSERT_NE(buy, nullptr);
    buy->OnClick_Ad();
    EXPECT_EQ(journal.Only({"rewarded video"}), std::vector<std::string>{"rewarded video"});
    Advance(40.0);  // the video plays to its reward and closes
    EXPECT_EQ(Stock(CurrencyType::Cover), 1) << "the gold entry grants 2; a video grants one";
    EXPECT_TRUE(cover.IsUse);
}

TEST_F(GameStartPopup_test, AGoldShortfallOnTheMainScreenClosesThePopupsAndSlidesToTheShopTab) {
    save->UserData().IsItemGuide = false;
    SetStock(CurrencyType::Charge, 0);
    Gold(10);
    auto& picker = OpenPicker();
    Item(picker, CurrencyType::Charge).OnClick();
    auto* buy = Active<PropBuyPopup>();
    ASSERT_NE(buy, nullptr);
    // Charge costs 40 and only 10 gold is held, so the purchase is refused and nothing is deducted
    // or granted.
    buy->OnClick();
    EXPECT_TRUE(ui.popups->ActivePopups().empty()) << "the buy popup and the picker close";
    // The target tab is known at once, but the screens swap only after the slide, so their
    // visibility is checked 0.6 seconds later.
    EXPECT_EQ(ui.tabBar->LastNavigate(), Vorn::UI::MainMenuNavigate::Shop);
    EXPECT_EQ(Stock(CurrencyType::Charge), 0);
    EXPECT_EQ(save->GetCurrency(CurrencyType::Gold), 10);
    Seconds(0.6);
    EXPECT_TRUE(Shown("ShopTab"));
    EXPECT_FALSE(Shown("MainMenu"));
}

TEST_F(GameStartPopup_test, APropWithoutACoinEntryClosesTheBuyPopupAtOnce) {
    save->UserData().IsItemGuide = false;
    SetStock(CurrencyType::Revive, 0);
    auto& picker = OpenPicker();
    Item(picker, CurrencyType::Revive).OnClick();
    // The half second covers the closing animation, as in the purchase tests.
    Seconds(0.5);
    EXPECT_EQ(Active<PropBuyPopup>(), nullptr);
}

}  // namespace
