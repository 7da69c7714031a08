/*
 * Checks the league data that ships with the game, and the errors its reader gives for bad data.
 * The first test loads the real leagues and holds them against the remote setting, the bot names,
 * the translated terms, the item catalogue and the number of badges, since a change to one can
 * break its fit with the others. The second starts from one valid league text, spoils it in one
 * way per case and looks for the file and the culprit in the error message. Both resolve gifts
 * against the catalogue loaded in SetUp.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/Items/Skins/BalloonItems/League_Balloon_For_Leaderboard.h"
#include "Project/Scripts/Leaderboards/Provider_Leaderboard_League_Configs.h"
#include "Project/Scripts/Leaderboards/Provider_Virtual_Players_Profiles.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues_Builder.h"
#include "engine/core/Resources.h"
#include "engine/localisation/Localization.h"
#include "settings/RemoteConfigManager.h"
#include "tests/game/levels/LevelsFixture.h"

namespace {

using Vorn::Configs::Config_Error;
using Vorn::Leaderboards::Provider_Leaderboard_League_Configs;

class LeagueContent : public LevelsTest::LevelsFixture {
protected:
    // The catalogue is loaded after the base set-up and before either test body, because reading a
    // league needs it to look up the gift.
    void SetUp() override {
        LevelsFixture::SetUp();
        items = Vorn::Items::Provider_Items::Load();
    }
    Vorn::Items::Provider_Items items;
};

TEST_F(LeagueContent, TheBundledLeaguesFitTheSettingTheNamesTheCatalogueAndTheScreens) {
    const auto leagues = Provider_Leaderboard_League_Configs::Load(items).Config_Leaderboard_Leagues();
    // The multipliers come from the bundled defaults, so the test compares two sets of shipped
    // data with each other.
    PKWRemoteConfigManager::InitFromText(*Engine::Resources::LoadText("RemoteDefaults"), nullptr);
    const auto config = Vorn::Configs::Parser_Configs::ParseConfig_Leaderboard(
        PKWRemoteConfigManager::GetStringValue("ranking_leaderboard", ""));
    // Stops here on an empty list, as the loop over the leagues would otherwise pass without
    // checking anything.
    ASSERT_FALSE(leagues.empty());
    EXPECT_EQ(config.LeagueMultipliers.size(), leagues.size()) << "one multiplier per league";
    // Spare badges are allowed, a shortage is not; the multipliers above must match the leagues
    // exactly.
    EXPECT_GE(Vorn::UI::Leaderboard::Screen_Leaderboard_Leagues_Builder::kBadges, static_cast<int>(leagues.size()))
        << "one badge per league on the overview";
    for (float m : config.LeagueMultipliers) EXPECT_GE(m, 1.0f) << "a league never asks for less than the last";

    const auto names = Vorn::Leaderboards::Provider_Virtual_Players_Profiles::SplitLines(
        *Engine::Resources::LoadText("VirtualPlayersNames"));
    // A set keeps one copy of each name, so a repeat shows up as a smaller size: A, B, A is three
    // names but two distinct ones.
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size()) << "no name twice";
    EXPECT_EQ(distinct.count(""), 0u) << "no empty name (a trailing line feed makes one)";

    // Must succeed before the loop, or each term looked up there would fail for want of a table.
    ASSERT_TRUE(
        Engine::Localization::LoadFile(Engine::Resources::AssetsDirectory() / Engine::Localization::kTermsFile));
    std::set<std::string> gifts;
    for (size_t i = 0; i < leagues.size(); ++i) {
        const auto& league = *leagues[i];
        EXPECT_GT(league.BotsCountInLeague(), 0) << i;
        EXPECT_LE(league.BotsCountInLeague(), static_cast<int>(names.size())) << i << ": enough names";
        const auto& gift = league.GiftToComplete();
        // The cast gives null for an item of another kind, which fails the check.
        EXPECT_TRUE(std::dynamic_pointer_cast<Vorn::Items::Skins::BalloonItems::League_Balloon_For_Leaderboard>(gift))
            << i << ": a league balloon, which no other rule unlocks";
        // The second part of the insert result is false when an earlier league already gave the
        // same item.
        EXPECT_TRUE(gifts.insert(gift->Id()).second) << i << ": a gift of its own";
        // The bots come out in ascending order only on a curve that never falls.
        float last = -1.0f;
        // Takes 101 samples in steps of 0.01, both ends included. Starting from -1 lets the first
        // sample pass, and the small tolerance forgives float rounding on flat stretches.
        for (int k = 0; k <= 100; ++k) {
            const float f = league.BotsScoreCurve().Evaluate(static_cast<float>(k) / 100.0f);
            EXPECT_GE(f, last - 1e-6f) << i << " at " << k;
            last = f;
        }
        // Together with the rising samples, the two fixed ends keep the curve running from 0 to 1.
        EXPECT_NEAR(league.BotsScoreCurve().Evaluate(0.0f), 0.0f, 1e-6f) << i;
        EXPECT_NEAR(league.BotsScoreCurve().Evaluate(1.0f), 1.0f, 1e-6f) << i << ": the top bot is the target";
        for (const auto& term : {league.LeagueNameLocalizationKey(), league.PercentLocalizationKey(),
                                 league.NewLeagueLabelLocalizationKey()}) {
            std::string shown;
            // A term that exists but has a blank translation fails as well.
            EXPECT_TRUE(Engine::Localization::TryGetTranslation(term, shown) && !shown.empty()) << term;
        }
    }
}

TEST_F(LeagueContent, ALeagueThatCannotBeReadNamesItsFileTheLeagueAndTheField) {
    // The fields of one complete league without the outer braces, so a case can append a field or
    // swap one. The gift named here has to exist in the catalogue.
    const std::string good =
        R"("_leagueNameLocalizationKey":"N","_percentLocalizationKey":"P","_newLeagueLabelLocalizationKey":"L",)"
        R"("_botsCountInLeague":3,"_botsScoreCurve":[[0,0,0,1],[1,1,1,0]],"_giftToComplete":"league_balloon_0",)"
        R"("_giftEntire":"e","_giftBox":"b","_giftCap":"c","_cup":"u","_bottomLeftDecoration":"l",)"
        R"("_bottomRightDecoration":"r","_backgroundColor":"#000000",)"
        R"("_backgroundGradient":{"colorKeys":[["#000000",0],["#ffffff",1]]},"_leagueRankBackgroundColor":"#000000",)"
        R"("_leagueRankDecorationColor":"#000000","_backgroundLightColor":"#000000","_firstCloudColor":"#000000",)"
        R"("_secondCloudColor":"#000000","_thirdCloudColor":"#000000","_fourthCloudColor":"#000000",)"
        R"("_fifthCloudColor":"#000000","_sixCloudColor":"#000000","_seventhCloudColor":"#000000")";
    // Changes the first match in a copy and leaves the valid text alone. The searched text must
    // occur in it: otherwise find gives npos and std::string::replace throws out_of_range, so a
    // case cannot quietly run on unspoiled text.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string out = good;
        out.replace(out.find(from), from.size(), to);
        return out;
    };
    // Proves that the starting text is readable, so that a failure below comes from the one thing
    // its case changed.
    ASSERT_NO_THROW(Provider_Leaderboard_League_Configs::FromText("{\"_leagues\":[{" + good + "}]}", "t.json", items));
    // Each case has a label for the test output, the spoiled text and the word the error must
    // contain. That word is the field at fault, except for the unknown gift, where it is the
    // missing id.
    const struct {
        const char* what;
        std::string text;
        const char* named;
    } cases[] = {
        {"no leagues", R"({"_leagues":[]})", "_leagues"},
        {"a missing field", "{\"_leagues\":[{" + replace(R"("_cup":"u",)", "") + "}]}", "_cup"},
        {"a gift the catalogue lacks", "{\"_leagues\":[{" + replace("league_balloon_0", "no_such_balloon") + "}]}",
         "no_such_balloon"},
        {"a field of no league", "{\"_leagues\":[{" + good + R"(,"_colour":"#fff"})" + "]}", "_colour"},
        {"a curve key of three numbers", "{\"_leagues\":[{" + replace("[[0,0,0,1],[1,1,1,0]]", "[[0,0,1]]") + "}]}",
         "_botsScoreCurve"},
        {"a negative bot count",
         "{\"_leagues\":[{" + replace(R"("_botsCountInLeague":3)", R"("_botsCountInLeague":-3)") + "}]}",
         "_botsCountInLeague"},
    };
    for (const auto& c : cases) {
        try {
            Provider_Leaderboard_League_Configs::FromText(c.text, "t.json", items);
            // Reached only when the reader accepted the bad text. An exception of another type is
            // not caught below and fails the test too.
            ADD_FAILURE() << c.what << " was read";
        } catch (const Config_Error& e) {
            const std::string message = e.what();
            // The file name is the label passed to FromText beside the text, so finding it here
            // shows that the reader carries it into its errors.
            EXPECT_NE(message.find("t.json"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
        }
    }
}

}  // namespace
