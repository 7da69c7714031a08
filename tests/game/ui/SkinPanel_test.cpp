/*
 * Drives the skin panel over a small catalogue of balloons and protectors. A test opens the tab,
 * touches cells or clicks the video button, and then compares the cells, buttons, label and
 * preview with the skin that Controller_Skins reports as equipped. A touch shows a skin, and
 * equips it only if it is owned; a locked reward skin becomes owned through its videos, for which
 * StartAds() has to be called first. Reports are checked as well: "use" events from the captured
 * log and videos from the service journal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Items/Skins/View_Protector.h"
#include "Project/Scripts/UI/Model_Skin_Item_View.h"
#include "Project/Scripts/UI/SkinPanel.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/outside/Journal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace {

using Vorn::Items::Provider_Items;
using Vorn::Items::Skins::SkinType;
using Vorn::UI::SkinPanel;
using Vorn::UI::Items::Model_Skin_Item_View;

/// Two free balloons around a balloon for 3 videos, one for attempts with its label and one for a
/// best score without; a free protector and one for 2 videos.
constexpr const char* kCatalogue = R"({"_items":[
  {"kind":"Default_Balloon","_id":"balloon_0","_sprite":"b_red"},
  {"kind":"Reward_Balloon_For","_id":"balloon_3","_sprite":"b_star","_needWatchRewardsCount":3,
   "_shopLocalizationKey":"Skins/WatchAds"},
  {"kind":"Default_Balloon","_id":"balloon_1","_sprite":"b_blue"},
  {"kind":"Attempts_Balloon_For","_id":"balloon_4","_sprite":"b_green","_needAttemptsCount":50,
   "_shopLocalizationKey":"Skins/Attempts"},
  {"kind":"Score_Balloon_For_Best","_id":"balloon_5","_sprite":"b_purple","_needBestScoreToOpen":5000},
  {"kind":"Default_Protector","_id":"protector_0","_prefab":"Protectors/protector_0"},
  {"kind":"Reward_Protector_For","_id":"protector_2","_prefab":"Protectors/protector_2","_needWatchRewardsCount":2}
]})";

class SkinPanel_test : public FlowFixture {
protected:
    void SetUp() override {
        // The catalogue is in place before the base set-up runs, so whatever that builds can
        // already use it. The protector templates are registered from the same provider.
        itemsProvider = Provider_Items::FromText(kCatalogue, "items.json");
        FlowFixture::SetUp();
        Vorn::Items::Skins::View_Protector::RegisterTemplates(itemsProvider);
    }
    SkinPanel& Panel() { return *ui.skinPanel; }
    void Open() {
        ui.tabBar->OnSkinClick();
        // Waits for the tab switch, so the checks do not read a panel that is still opening.
        Seconds(0.6);
    }
    /// The shown cells' skin ids, in list order.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (auto& h : Panel().Cells())
            if (auto* cell = h.Get(); cell && cell->GetSceneObject().ActiveSelf())
                ids.push_back(cell->SkinItem()->Id());
        return ids;
    }
    // Looks the cell up by its skin on each call. A rebuild reuses the cells for a new order, so a
    // reference kept across one could stand for another skin.
    Model_Skin_Item_View& Cell(const std::string& id) {
        for (auto& h : Panel().Cells())
            if (auto* cell = h.Get(); cell && cell->GetSceneObject().ActiveSelf() && cell->SkinItem()->Id() == id)
                return *cell;
        throw std::logic_error("no cell " + id);
    }
    void Touch(const std::string& id) {
        Cell(id).OnSkinClickedHandler();
        Frames(1);
    }
    std::string AdCount() {
        auto* button = Panel()._watchAdButton.Get();
        // A hidden button may still hold its last text, so hidden is reported as a value of its
        // own and not as a count.
        return button->GetSceneObject().ActiveSelf() ? Panel()._watchAdButtonText->Text() : "(hidden)";
    }
    // Fires the click without running a frame, so a test can check what happens at once or click
    // again in the same frame.
    void WatchAd() { Panel()._watchAdButton->OnClick().Invoke(); }
    /// "customize" events with the reason "use" for this skin, so far.
    int UseEvents(const std::string& id) {
        Frames(1);  // the event log writes on the next frame
        int n = 0;
        for (const auto& line : log.Lines()) {
            const auto& m = line.message;
            // The line break after the id keeps an id from matching a longer one that begins with
            // it. The three conditions together give true or false, which adds 1 or 0.
            n += m.rfind("[FirebaseHandler] Event name: customize", 0) == 0 &&
                 m.find("item_id : " + id + "\n") != std::string::npos && m.find("reason : use\n") != std::string::npos;
        }
        return n;
    }
    std::string Equipped(SkinType type) {
        auto& skins = container->Resolve<Vorn::Controllers::Controller_Skins>();
        // The two getters return different pointer types, so the balloon is cast to the shared
        // base to give both branches one type. With nothing equipped the result is an empty
        // string.
        auto skin = type == SkinType::Balloon
                        ? std::static_pointer_cast<Vorn::Items::Skins::SkinItem>(skins.CurrentBalloonSkin())
                        : skins.CurrentProtectorSkin();
        return skin ? skin->Id() : "";
    }
    float PreviewY() {
        return Panel()._itemHolderRenderer->GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    }

    // Built with the fixture object, before SetUp, so it also captures what is logged while the
    // screens are made. Each test has its own fixture, so its counts start at zero.
    Engine::LogCapture log;
};

TEST_F(SkinPanel_test, TheFirstOpeningShowsTheBalloonsOwnedFirstWithTheEquippedOneSelected) {
    Open();
    EXPECT_EQ(Panel().CurrentSkinType(), SkinType::Balloon);
    // In the catalogue balloon_3 stands between the two free balloons; here it moves behind both
    // because it is locked.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"balloon_0", "balloon_1", "balloon_3", "balloon_4", "balloon_5"}))
        << "owned first, each group in catalogue order";
    EXPECT_EQ(Panel()._itemHolderRenderer->SpriteName(), "b_red");
    EXPECT_TRUE(Cell("balloon_0")._selectedLight->ActiveSelf());
    EXPECT_FALSE(Cell("balloon_1")._selectedLight->ActiveSelf());
    EXPECT_EQ(UseEvents("balloon_0"), 1) << "the shown skin was none before";
    EXPECT_TRUE(Panel()._selectButton->ActiveSelf());
    EXPECT_EQ(Panel()._selectButtonLocalize->Term(), "selected");
    EXPECT_FALSE(Panel()._unSelectButton->ActiveSelf());
    EXPECT_FALSE(Panel()._labelObj->ActiveSelf());
    EXPECT_EQ(AdCount(), "(hidden)");
    EXPECT_TRUE(Panel()._balloonsSelected->ActiveSelf());
    EXPECT_TRUE(Panel()._protectorsUnSelected->ActiveSelf());
    EXPECT_FALSE(Panel()._protectorsSelected->ActiveSelf());
    // Taken right after opening. The preview has to be more than 10 above this height 0.6 s later,
    // and less than 40 above it at 1.85 s.
    const float rest = PreviewY();
    Seconds(0.6);
    EXPECT_GT(PreviewY(), rest + 10.0f) << "the balloon preview bobs up";
    Seconds(1.25);
    EXPECT_LT(PreviewY(), rest + 40.0f) << "and back down";
}

TEST_F(SkinPanel_test, CellsAreFainterWhileLockedAndBlueWhileSelected) {
    Open();
    Touch("balloon_3");
    struct Case {
        const char* id;
        const char* colour;
        float alpha;
        bool lock;
        bool light;
    };
    // Colour follows the skin being shown and alpha follows the lock, independently. Thus
    // balloon_3 is blue and faint at once, while balloon_0 is still equipped but has neither the
    // blue nor the light.
    const Case cases[] = {
        {"balloon_0", "#343b68", 0.7f, false, false},
        {"balloon_1", "#343b68", 0.7f, false, false},
        {"balloon_3", "#3968a8", 0.5f, true, true},
        {"balloon_4", "#343b68", 0.5f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Engine::Color colour = Cell(c.id)._background->GetColor();
        const Engine::Color expected = KQ::Expansion::HexToColor(c.colour);
        EXPECT_NEAR(colour.r, expected.r, 1e-3);
        EXPECT_NEAR(colour.g, expected.g, 1e-3);
        EXPECT_NEAR(colour.b, expected.b, 1e-3);
        // Alpha is compared with the table's value and not with the converted colour, because the
        // six-digit hex text carries none.
        EXPECT_FLOAT_EQ(colour.a, c.alpha);
        EXPECT_EQ(Cell(c.id)._lockIcon->ActiveSelf(), c.lock);
        EXPECT_EQ(Cell(c.id)._selectedLight->ActiveSelf(), c.light);
    }
    EXPECT_EQ(Equipped(SkinType::Balloon), "balloon_0") << "a locked skin is only shown";
}

TEST_F(SkinPanel_test, ARewardSkinCountsItsVideosDownAndIsEquippedWithTheLast) {
    // Started before the panel is used, so that a video can be shown when the button is clicked.
    StartAds();
    Open();
    Touch("balloon_3");
    EXPECT_EQ(AdCount(), "x3");
    EXPECT_TRUE(Panel()._labelObj->ActiveSelf());
    EXPECT_EQ(Panel()._labelText->Text(), "Watch videos to unlock");
    EXPECT_TRUE(Panel()._unSelectButton->ActiveSelf());
    EXPECT_FALSE(Panel()._selectButton->ActiveSelf());
    // Three videos are needed: x3 becomes x2 and x1 in this loop, and the third video, below,
    // unlocks the skin and hides the button.
    for (const char* left : {"x2", "x1"}) {
        WatchAd();
        Seconds(40.0);  // the video plays to its reward and closes
        EXPECT_EQ(AdCount(), left);
        EXPECT_EQ(Panel()._itemHolderRenderer->SpriteName(), "b_star") << "the preview stays on it";
        EXPECT_TRUE(Cell("balloon_3")._selectedLight->ActiveSelf());
    }
    WatchAd();
    Seconds(40.0);
    EXPECT_EQ(AdCount(), "(hidden)");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"balloon_0", "balloon_3", "balloon_1", "balloon_4", "balloon_5"}))
        << "among the owned skins now, in catalogue order";
    EXPECT_FALSE(Cell("balloon_3")._lockIcon->ActiveSelf());
    EXPECT_EQ(Equipped(SkinType::Balloon), "balloon_3") << "equipped at once";
    // Showing the skin while it was locked reported nothing; the one event comes from equipping it
    // after the last video.
    EXPECT_EQ(UseEvents("balloon_3"), 1);
    EXPECT_EQ(journal.Only({"rewarded video"}).size(), 3u);
}

TEST_F(SkinPanel_test, TheWatchAdButtonTakesOneClickUntilItsVideoEnds) {
    StartAds();
    Open();
    Touch("balloon_3");
    WatchAd();
    // The second click comes in the same frame as the first and the third a second later, while
    // the video is running. Only the first counts, so 3 goes down to 2 and not to 0.
    WatchAd();
    Seconds(1.0);
    WatchAd();
    Seconds(40.0);
    EXPECT_EQ(journal.Only({"rewarded video"}).size(), 1u);
    EXPECT_EQ(AdCount(), "x2") << "one video, one step";
    WatchAd();  // after it ended the button answers again
    Seconds(40.0);
    EXPECT_EQ(AdCount(), "x1");
}

TEST_F(SkinPanel_test, AVideoThatDoesNotCompleteChangesNothingAndTheButtonAnswersAgain) {
    // StartAds() is left out on purpose here, which makes each request fail.
    Open();  // no video has loaded: the gate answers false at once
    Touch("balloon_3");
    WatchAd();
    // No frame has run since the click, so the refusal has already been handled inside it.
    EXPECT_EQ(AdCount(), "x3");
    EXPECT_TRUE(banner->IsEnabled()) << "the no-connection banner came";
    WatchAd();
    int asked = 0;
    // Counts the tracked advertisement events as evidence of each request. The arguments are
    // tested for being empty before the first one is read.
    for (const auto& e : Outside::Journal::Entries())
        asked += e.Service == "EventAnalytics" && e.Name == "Track" && !e.Args.empty() && e.Args[0] == "advertisement";
    EXPECT_EQ(asked, 2) << "each click asked the gate";
    EXPECT_EQ(Equipped(SkinType::Balloon), "balloon_0");
    ui.tabBar->OnMainMenuClick();
    Seconds(0.6);
    EXPECT_FALSE(banner->IsEnabled()) << "closing the panel sends the banner away";
}

TEST_F(SkinPanel_test, SwitchingTabsEquipsTheNewTabsSkinAgainAndOnlyAChangeRebuilds) {
    Open();
    Panel().OnProtectorsTabClicked();
    EXPECT_EQ(Panel().CurrentSkinType(), SkinType::Protector);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"protector_0", "protector_2"}));
    EXPECT_EQ(Panel()._itemHolderRenderer->SpriteName(), "protector_0");
    EXPECT_EQ(UseEvents("protector_0"), 1) << "the shown skin changed";
    EXPECT_TRUE(Panel()._protectorsSelected->ActiveSelf());
    EXPECT_TRUE(Panel()._balloonsUnSelected->ActiveSelf());
    const float rest = PreviewY();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(PreviewY(), rest) << "the protector does not bob";
    // protector_2 is locked and shows x2. That makes the next click telling: if the open tab were
    // built again, protector_0 would be shown and the count would be gone.
    Touch("protector_2");
    EXPECT_EQ(AdCount(), "x2");
    Panel().OnProtectorsTabClicked();  // the open tab: nothing
    EXPECT_EQ(AdCount(), "x2");
    EXPECT_EQ(UseEvents("protector_0"), 1);
    Panel().OnBalloonsTabClicked();
    // One event from opening the panel and one from coming back to the tab, although balloon_0
    // stayed equipped throughout.
    EXPECT_EQ(UseEvents("balloon_0"), 2);
    EXPECT_EQ(Shown().size(), 5u) << "the pool grew to the larger list and is reused";
    // Five cells serve both tabs. Separate cells for each list would make seven.
    EXPECT_EQ(Panel().Cells().size(), 5u);
}

TEST_F(SkinPanel_test, ALockedSkinOfAnotherKindShowsOnlyItsLabelOrNothing) {
    Open();
    struct Case {
        const char* id;
        bool label;
        const char* text;
    };
    // balloon_4 has a _shopLocalizationKey in the catalogue and balloon_5 has none, which decides
    // whether the label appears. Neither is unlocked by videos, so the video button stays hidden
    // for both.
    const Case cases[] = {{"balloon_4", true, "Unlocks after more runs"}, {"balloon_5", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Touch(c.id);
        EXPECT_EQ(Panel()._labelObj->ActiveSelf(), c.label);
        if (c.label) {
            EXPECT_EQ(Panel()._labelText->Text(), c.text);
        }
        EXPECT_EQ(AdCount(), "(hidden)");
        EXPECT_TRUE(Panel()._unSelectButton->ActiveSelf());
        EXPECT_EQ(Panel()._selectButtonLocalize->Term(), "select");
    }
}

TEST_F(SkinPanel_test, TouchingAnOwnedSkinEquipsItAndTouchingItAgainOnlyMovesTheLight) {
    Open();
    Touch("balloon_1");
    EXPECT_EQ(Equipped(SkinType::Balloon), "balloon_1");
    EXPECT_EQ(UseEvents("balloon_1"), 1);
    // balloon_4 is locked, so balloon_1 stays equipped while another skin is shown. Going back
    // still counts as a use, which brings the count to 2; the touch after that finds balloon_1
    // already shown and adds none.
    Touch("balloon_4");
    Touch("balloon_1");
    EXPECT_EQ(UseEvents("balloon_1"), 2) << "shown again after another skin";
    Touch("balloon_1");
    EXPECT_EQ(UseEvents("balloon_1"), 2) << "already shown: only the light";
    EXPECT_TRUE(Cell("balloon_1")._selectedLight->ActiveSelf());
    EXPECT_FALSE(Cell("balloon_4")._selectedLight->ActiveSelf());

    // The main menu shows the equipped skins.
    ui.tabBar->OnMainMenuClick();
    Seconds(0.6);
    // b_blue is the sprite of balloon_1, equipped by touch above. No protector was touched, so the
    // free protector_0 is still the equipped one.
    EXPECT_EQ(ui.mainMenu->_characterImg->SpriteName(), "b_blue");
    EXPECT_EQ(ui.mainMenu->_mountImg->SpriteName(), "protector_0");
}

}  // namespace
