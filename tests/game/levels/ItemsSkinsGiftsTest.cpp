/*
 * Runs the real item, skin and gift controllers over small JSON catalogues written inside the
 * tests. Build parses a catalogue, makes the controllers over it and collects their customize
 * events as text; BuildGifts then adds the gift controller, with stubs for its screen and chapters
 * and a fake level runner. The controllers and the tests meet in the saved user record and the
 * preferences, so what a controller reads while it is being made has to be written before Build.
 * After that a test drives one step by hand, such as an unlock pass or a game end, and checks the
 * record, log or events.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "LevelsFixture.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Controllers/Controller_Gift.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Data/Controller_Player_Data.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Premium_Balloon.h"
#include "Project/Scripts/UI/IGiftScreen.h"
#include "engine/core/Log.h"

namespace {

using namespace LevelsTest;
using Vorn::Controllers::Controller_Gift;
using Vorn::Controllers::Controller_Items;
using Vorn::Controllers::Controller_Skins;
using Vorn::Items::Provider_Items;

// Builds one catalogue entry. A kind containing "Protector" gets a _prefab field and the others
// get a _sprite. The extra text is pasted in right after that field, so it has to bring its own
// leading comma, as in ,"_canBeGift":true. Nothing is escaped, so quotes in kind or id would break
// the JSON.
std::string Row(const std::string& kind, const std::string& id, const std::string& extra = "") {
    const bool protector = kind.find("Protector") != std::string::npos;
    return "{\"kind\":\"" + kind + "\",\"_id\":\"" + id + "\"," +
           (protector ? "\"_prefab\":\"p\"" : "\"_sprite\":\"s\"") + extra + "}";
}

// Puts a default balloon and a default protector ahead of the given rows, so every catalogue made
// here has something to wear and to fall back on. With no rows the result is still valid and holds
// those two.
std::string Catalogue(const std::vector<std::string>& rows) {
    std::string out =
        "{\"_items\":[" + Row("Default_Balloon", "balloon_0") + "," + Row("Default_Protector", "protector_0");
    for (const auto& r : rows) out += "," + r;
    return out + "]}";
}

// Holds one set of controllers per test, declared in the order they depend on each other: skins is
// made from provider, items and playerData, and members are destroyed in reverse, so it goes
// first. The events list is not cleared by Build and grows over the whole test.
class SkinsTest : public LevelsFixture {
protected:
    void Build(const std::vector<std::string>& rows) {
        provider = Provider_Items::FromText(Catalogue(rows), "items.json");
        items = std::make_unique<Controller_Items>(provider);
        // The hook is set before the skin controller is made, so events raised during its
        // construction would be caught too. Each event becomes one string, for example
        // "balloon_a|balloon|attempts_more_10|unlock".
        Controller_Skins::LogCustomizeEvent = [this](const std::string& id, const std::string& category,
                                                     const std::string& reason, const std::string& action) {
            events.push_back(id + "|" + category + "|" + reason + "|" + action);
        };
        // Made in the runtime: it looks for the legacy save file in the data folder.
        if (!playerData) playerData.emplace();
        // Making this controller already changes the user record: free skins are added to the
        // owned ids and the worn skins are settled. Tests that need a particular saved state write
        // it before calling Build.
        skins = std::make_unique<Controller_Skins>(provider, *items, *playerData);
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture, so it has to be cleared here;
        // otherwise a later call would reach an object that no longer exists.
        Controller_Skins::LogCustomizeEvent = nullptr;
        LevelsFixture::TearDown();
    }
    Provider_Items provider;
    std::unique_ptr<Controller_Items> items;
    std::optional<Vorn::Data::Controller_Player_Data> playerData;
    std::unique_ptr<Controller_Skins> skins;
    std::vector<std::string> events;
};

// Default and premium skins are owned from the start, while the reward balloon balloon_3 has to be
// earned. The owned ids are compared as a set, so their order in the record does not matter. The
// customization records are consumed while the controllers are made, and the worn balloon ends up
// in UsedBalloonId instead.
TEST_F(SkinsTest, ANewRecordOwnsTheFreeSkinsAndWearsTheStartingOnes) {
    User().Customizations = Vorn::Data::UserData::DefaultCustomizations();
    Build({Row("Premium_Balloon", "balloon_1"), Row("Premium_Protector", "protector_1"),
           Row("Default_Balloon", "balloon_2"), Row("Reward_Balloon_For", "balloon_3")});
    std::set<std::string> owned(User().ItemsIds.begin(), User().ItemsIds.end());
    EXPECT_EQ(owned, (std::set<std::string>{"balloon_0", "protector_0", "balloon_1", "protector_1", "balloon_2"}));
    EXPECT_EQ(skins->CurrentBalloonSkin()->Id(), "balloon_0");
    EXPECT_EQ(skins->CurrentProtectorSkin()->Id(), "protector_0");
    EXPECT_TRUE(User().Customizations.empty());
    EXPECT_EQ(User().UsedBalloonId.value_or(""), "balloon_0");
}

// Both thresholds are inclusive: 9 attempts leave balloon_a locked and 10 open it, and a best
// score of 99 leaves balloon_s locked and 100 opens it. The middle row raises the attempts alone,
// which shows that the two conditions are judged separately.
TEST_F(SkinsTest, AttemptsAndBestScoreUnlockAtTheirThresholds) {
    Build({Row("Attempts_Balloon_For", "balloon_a", ",\"_needAttemptsCount\":10"),
           Row("Score_Balloon_For_Best", "balloon_s", ",\"_needBestScoreToOpen\":100")});
    const struct {
        int attempts, best;
        bool attemptsSkin, scoreSkin;
    } cases[] = {{9, 99, false, false}, {10, 99, true, false}, {10, 100, true, true}};
    for (const auto& c : cases) {
        Engine::Prefs::SetInt("attempt", c.attempts);
        Engine::Prefs::SetInt("best", c.best);
        skins->TryUnlockUserAvailableSkins();
        EXPECT_EQ(items->IsPlayerContainsItem("balloon_a"), c.attemptsSkin) << c.attempts;
        EXPECT_EQ(items->IsPlayerContainsItem("balloon_s"), c.scoreSkin) << c.best;
    }
    // Three unlock passes ran, yet each skin is reported once: balloon_a was already owned in the
    // third pass and raised no second event.
    EXPECT_EQ(events, (std::vector<std::string>{"balloon_a|balloon|attempts_more_10|unlock",
                                                "balloon_s|balloon|best_score_more_100|unlock"}));
}

// A count skin sees the balloons owned at the moment it is examined, so catalogue order matters.
// With three before four, the count of 3 opens balloon_3, which makes 4 and opens balloon_4 in the
// same call. With four first, it is examined at 3 and fails, then balloon_3 opens, and balloon_4
// has to wait for the next call.
TEST_F(SkinsTest, BalloonCountSkinsCountWhatEarlierPassesGave) {
    // Owned: balloon_0 and balloon_1; the attempts skin makes 3.
    const auto attempts = Row("Attempts_Balloon_For", "balloon_a", ",\"_needAttemptsCount\":1");
    const auto three = Row("Count_Balloon_For_Balloon", "balloon_3", ",\"_needGetBalloonsCount\":3");
    const auto four = Row("Count_Balloon_For_Balloon", "balloon_4", ",\"_needGetBalloonsCount\":4");
    Build({Row("Premium_Balloon", "balloon_1"), attempts, three, four});
    skins->TryUnlockUserAvailableSkins();
    EXPECT_TRUE(items->IsPlayerContainsItem("balloon_3"));
    EXPECT_TRUE(items->IsPlayerContainsItem("balloon_4"));

    // Restarting the fixture by hand gives the second half a new runtime and data folder, so the
    // skins opened above do not count towards the reversed catalogue. The playerData object is
    // kept, since Build makes it just once.
    TearDown();
    SetUp();
    Build({Row("Premium_Balloon", "balloon_1"), attempts, four, three});
    skins->TryUnlockUserAvailableSkins();
    EXPECT_TRUE(items->IsPlayerContainsItem("balloon_3"));
    EXPECT_FALSE(items->IsPlayerContainsItem("balloon_4"));
    skins->TryUnlockUserAvailableSkins();
    EXPECT_TRUE(items->IsPlayerContainsItem("balloon_4"));
}

// The number of ads left goes 3, 2, 1, and the skin stays locked until the third ad has been
// reported. Opening it also erases its counter from ItemsForReward, so no finished entry stays in
// the save, and a single event names the full count of 3.
TEST_F(SkinsTest, RewardSkinsOpenAfterTheirAds) {
    Build({Row("Reward_Protector_For", "protector_r", ",\"_needWatchRewardsCount\":3")});
    auto skin = std::dynamic_pointer_cast<Vorn::Items::Skins::SkinItem>(provider.GetItem("protector_r"));
    for (int left : {3, 2, 1}) {
        EXPECT_EQ(skins->HowManyAdsNeedToWatchToOpenRewardSkin(*skin), left);
        EXPECT_FALSE(items->IsPlayerContainsItem("protector_r"));
        skins->OnAdWatchedForSkinUnlock(*skin);
    }
    EXPECT_TRUE(items->IsPlayerContainsItem("protector_r"));
    EXPECT_EQ(User().ItemsForReward.count("protector_r"), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"protector_r|protector|watched_3_ad|unlock"}));
}

// Both skins are premium and therefore owned as soon as Build returns, so they can be equipped at
// once. The subscriptions are made after Build, which keeps the counters free of anything raised
// while the controllers were made.
TEST_F(SkinsTest, EquippingRaisesOnlyItsOwnNotification) {
    Build({Row("Premium_Balloon", "balloon_1"), Row("Premium_Protector", "protector_1")});
    int balloons = 0, protectors = 0;
    auto b = skins->OnBalloonSkinChanged.Subscribe([&](auto) { ++balloons; });
    auto p = skins->OnProtectorSkinChanged.Subscribe([&](auto) { ++protectors; });
    skins->EquipSkin(std::dynamic_pointer_cast<Vorn::Items::Skins::SkinItem>(provider.GetItem("balloon_1")));
    EXPECT_EQ(balloons, 1);
    EXPECT_EQ(protectors, 0);
    skins->EquipSkin(std::dynamic_pointer_cast<Vorn::Items::Skins::SkinItem>(provider.GetItem("protector_1")));
    EXPECT_EQ(protectors, 1);
    EXPECT_EQ(User().UsedProtectorId.value_or(""), "protector_1");
}

// Covers a record naming skins that the catalogue does not hold, or holds as the wrong kind. Each
// worn id falls back to the default of its own kind, and the balloon fallback is written back to
// the record, so the bad id is replaced there too.
TEST_F(SkinsTest, SavedIdsTheCatalogueLacksFallBackWithAWarning) {
    User().Customizations.clear();  // no legacy records to migrate over the saved choice
    User().UsedBalloonId = "balloon_gone";
    User().UsedProtectorId = "balloon_0";  // a skin of the other kind
    User().ItemsIds = {"balloon_gone", "protector_0"};
    User().ItemsForReward = {{"gone", 2}};
    // Capturing starts before Build because the warning about the worn balloon is logged while the
    // controllers are being made.
    Engine::LogCapture log;
    Build({});
    EXPECT_EQ(skins->CurrentBalloonSkin()->Id(), "balloon_0");
    EXPECT_EQ(skins->CurrentProtectorSkin()->Id(), "protector_0");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "balloon_gone"));
    EXPECT_EQ(User().UsedBalloonId.value_or(""), "balloon_0");
    // Unfinished ad counters are checked after an unlock pass: the entry for the unknown id is
    // gone by then and a warning names it.
    skins->TryUnlockUserAvailableSkins();
    EXPECT_TRUE(User().ItemsForReward.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "gone"));
    // The rest of the record stays: the unknown owned id is kept.
    EXPECT_EQ(User().ItemsIds.front(), "balloon_gone");
}

// When two rows share an id the first one wins, so "dup" is the premium balloon and not the reward
// one.
TEST_F(SkinsTest, CatalogueRulesAndOwnedItems) {
    Build({Row("Premium_Balloon", "dup", ",\"_canBeGift\":true"), Row("Reward_Balloon_For", "dup"),
           Row("Reward_Balloon_For", "gift", ",\"_canBeGift\":true")});
    EXPECT_TRUE(std::dynamic_pointer_cast<Vorn::Items::Skins::BalloonItems::Premium_Balloon>(provider.GetItem("dup")));
    // Asking for the same id twice returns it twice, and the result does not follow the order of
    // the request: balloon_0 was asked for third and comes first. Catalogue order gives balloon_0,
    // dup, gift, gift.
    auto ordered = provider.GetItems({"gift", "dup", "balloon_0", "gift"});
    ASSERT_EQ(ordered.size(), 4u);
    EXPECT_EQ(ordered[0]->Id(), "balloon_0");
    EXPECT_EQ(ordered[3]->Id(), "gift");
    Engine::LogCapture log;
    // The second call for an owned item logs an error and leaves the list alone, so the id is
    // stored once. An id the catalogue lacks is refused with a different message.
    items->GiveItem("gift");
    items->GiveItem("gift");
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "[Controller_Items]::GiveItem - User already have item with id gift"));
    EXPECT_EQ(std::count(User().ItemsIds.begin(), User().ItemsIds.end(), "gift"), 1);
    items->GiveItem("nothing");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[Controller_Items]::GiveItem - Items provider don't have item with id nothing"));
    EXPECT_EQ(items->GetAnyAvailableItemToGift(), nullptr);  // "dup" (premium) and "gift" are owned
    // Taking the item away makes it available as a gift again; doing so a second time logs an
    // error, as the player no longer has it.
    items->TakeAwayItem("gift");
    EXPECT_EQ(items->GetAnyAvailableItemToGift()->Id(), "gift");
    items->TakeAwayItem("gift");
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error,
                     "[Controller_Items]::TakeAwayItem - User don't have item with id gift, we can't take away this"));
    // This text skips Catalogue and so has neither default row. Using the id balloon_0 for a
    // premium balloon does not make up for that, and loading throws.
    EXPECT_THROW(Provider_Items::FromText("{\"_items\":[" + Row("Premium_Balloon", "balloon_0") + "]}", "items.json"),
                 Vorn::Configs::Config_Error);
}

// Records the id of each gift offered and does not give the item to the player. SetGift reads the
// item straight away, so it must not be null.
class GiftScreenStub : public Vorn::UI::IGiftScreen {
public:
    void SetGift(std::shared_ptr<Vorn::Items::Item> giftItem) override { gifts.push_back(giftItem->Id()); }
    void Enable() override {}
    void TryEnableScreen() override {}
    std::vector<std::string> gifts;
};

class ChapterStub : public Vorn::Configs::IProvider_Level_Configs {
public:
    /// One chapter of five levels.
    ChapterStub() {
        // The entries are null because the gift tests need just the number of levels, which is
        // what the progress bar divides by.
        for (int i = 0; i < 5; ++i) chapter.Levels.push_back(nullptr);
        // This stores a copy, so it has to come after the loop; done earlier, the list would hold
        // a chapter with no levels.
        all.push_back(chapter);
    }
    const std::vector<Vorn::Configs::Config_Chapter>& GetChallengeConfig_AllChapter() const override { return all; }
    const Vorn::Configs::Config_Chapter& GetChallengeConfig_Chapter(int) const override { return chapter; }
    std::shared_ptr<Vorn::Configs::Config_Level> GetChallengeConfig_Level(const Vorn::Configs::Config_Chapter&,
                                                                          int) const override {
        return nullptr;
    }
    std::shared_ptr<Vorn::Configs::Config_Level> GetChallengeConfig_Level(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<Vorn::Configs::Config_Level> GetSeasonConfig_Level(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<Vorn::Configs::Config_Level> GetSpaceConfig_Level(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<Vorn::Configs::Config_Level> GetLastNeededLevel(Vorn::Game::GameMode) const override {
        return nullptr;
    }
    Vorn::Configs::Config_Chapter chapter;
    std::vector<Vorn::Configs::Config_Chapter> all;
};

// Adds the gift controller on top of the skin setup. It is declared last and so is destroyed
// before the screen, level and chapters it was made with.
class GiftsTest : public SkinsTest {
protected:
    void BuildGifts(const std::vector<std::string>& rows) {
        // The skin controllers come first because they hand out the free skins, and that decides
        // which gifts are still left to give.
        Build(rows);
        gift = std::make_unique<Controller_Gift>(*items, screen, level, chapters);
    }
    GiftScreenStub screen;
    FakeLevel level;
    ChapterStub chapters;
    std::unique_ptr<Controller_Gift> gift;
};

// Won and lost games both count, so two game ends make 2. The cleared chapter is a flag and not a
// tally: setting it twice still yields one gift, and the second TryGetGift finds it used up.
// Handing over the gift also sets the counter back to 0.
TEST_F(GiftsTest, AClearedChapterHandsOneGiftAndResetsTheCounter) {
    BuildGifts({Row("Reward_Balloon_For", "gift_a", ",\"_canBeGift\":true")});
    level.gameEnd.Invoke(true);
    level.gameEnd.Invoke(false);
    EXPECT_EQ(User().CurrentCountGameToGift, 2);
    gift->TryGetGift();
    EXPECT_TRUE(screen.gifts.empty());  // no chapter cleared yet
    gift->SetClearChapter(true);
    gift->SetClearChapter(true);  // two chapters before the menu: still one gift
    gift->TryGetGift();
    gift->TryGetGift();
    EXPECT_EQ(screen.gifts, (std::vector<std::string>{"gift_a"}));
    EXPECT_EQ(User().CurrentCountGameToGift, 0);
    EXPECT_FALSE(items->IsPlayerContainsItem("gift_a"));  // the screen gives it after its video
}

// The one item marked as a gift is premium, so it is owned before the gift controller exists. With
// nothing left to give, game ends are not counted and a cleared chapter offers nothing.
TEST_F(GiftsTest, WithEveryGiftOwnedNothingCounts) {
    BuildGifts({Row("Premium_Balloon", "owned_gift", ",\"_canBeGift\":true")});
    EXPECT_FALSE(gift->HasGiftsToGive());
    level.gameEnd.Invoke(true);
    EXPECT_EQ(User().CurrentCountGameToGift, 0);
    gift->SetClearChapter(true);
    gift->TryGetGift();
    EXPECT_TRUE(screen.gifts.empty());
}

TEST_F(GiftsTest, TheLegacyCounterIsTakenOnceAndTheBarShowsTheChapterShare) {
    // Written before the controller is made, as the old value is taken over during construction.
    // The fraction is dropped and not rounded, so 4.9 becomes 4, and the key is removed
    // afterwards.
    Engine::Prefs::SetFloat("gift_timer", 4.9f);
    BuildGifts({Row("Reward_Balloon_For", "gift_a", ",\"_canBeGift\":true")});
    EXPECT_EQ(User().CurrentCountGameToGift, 4);
    EXPECT_EQ(gift->CurrentEndGameToGift(), 4);
    EXPECT_FALSE(Engine::Prefs::HasKey("gift_timer"));
    // Puts an old value back to show that a second initialisation does not overwrite the counter:
    // it stays at 4 and does not become 9.
    Engine::Prefs::SetFloat("gift_timer", 9.0f);
    gift->InitGiftValues();
    EXPECT_EQ(User().CurrentCountGameToGift, 4);
    // Progress is the current challenge level divided by the five levels of the chapter: 2 / 5 =
    // 0.4 and 4 / 5 = 0.8. The game counter stays at 4 throughout and has no part in it.
    const struct {
        int level;
        float progress;
    } cases[] = {{0, 0.0f}, {2, 0.4f}, {4, 0.8f}};
    for (const auto& c : cases) {
        Vorn::Data::Manager_Save_Load::SetCurrentChallenge_Level(c.level);
        EXPECT_FLOAT_EQ(gift->GetGiftProgress(), c.progress);
    }
}

}  // namespace
