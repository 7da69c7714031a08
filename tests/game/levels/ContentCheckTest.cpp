/*
 * Loads the shipped stages, opponents, level tables, items and palettes and checks them against
 * each other, so that a content change that breaks a reference or a limit fails here and not in
 * play. The fixture builds the providers once per test, and AllTableLevels joins the levels of
 * every table for the checks that span them. A level either lists its stages or gives a minimum
 * and maximum for a draw, and the checks treat the two forms differently. Several expected counts
 * are tied to the content and have to change along with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "LevelsFixture.h"
#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Controller_Arcade_Levels.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Npc.h"
#include "Project/Scripts/Configs/Provider_Stages.h"
#include "Project/Scripts/Enemy/Destroyer.h"
#include "Project/Scripts/Enemy/GoUp.h"
#include "Project/Scripts/Enemy/Randomizer.h"
#include "Project/Scripts/Enemy/Repeater.h"
#include "Project/Scripts/Enemy/TurnAround.h"
#include "Project/Scripts/Enemy/Values_Start.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/Items/Skins/BalloonItems/League_Balloon_For_Leaderboard.h"
#include "Project/Scripts/Stages/Activator_Obstacle_Behaviour.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Angular_Velocity.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Velocity.h"
#include "Project/Scripts/Stages/OldStage.h"
#include "Project/Scripts/Stages/Stage.h"
#include "Project/Scripts/StagesColors/Config_Stages_Colors_Palettes.h"
#include "engine/core/Resources.h"
#include "engine/localisation/Localization.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace {

using namespace LevelsTest;
using namespace Vorn::Configs;
using Vorn::Stages::BaseStage;

/// The shipped content, loaded as the game scene loads it.
class ContentCheckTest : public LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        PKWRemoteConfigManager::Init(nullptr);
        // Built from the bottom up: the parser needs stages and opponents, the arcade provider
        // needs the parser, and the level provider needs all but the opponents directly.
        stages = std::make_unique<Provider_Stages>(Provider_Stages::Load());
        npcs = std::make_unique<Provider_Npc>(Provider_Npc::Load());
        parser = std::make_unique<Parser_Configs>(*stages, *npcs);
        arcade = std::make_unique<Provider_Arcade_Level_Configs>(*parser);
        levels = std::make_unique<Provider_Level_Configs>(*arcade, *parser, *stages);
    }
    // Returns a new list of shared pointers, but the stages inside the levels are plain pointers
    // into the catalogue, so they are valid only as long as the stage provider lives.
    std::vector<std::shared_ptr<Config_Level>> AllTableLevels() const {
        auto all = levels->ChallengeLevels();
        all.insert(all.end(), levels->SeasonLevels().begin(), levels->SeasonLevels().end());
        all.insert(all.end(), levels->SpaceLevels().begin(), levels->SpaceLevels().end());
        for (const auto& a : arcade->SavedConfig_Arcade_Levels()) all.push_back(a);
        return all;
    }
    // Declared in the order of construction, so destruction runs the other way and the stages
    // outlive the levels that point at them.
    std::unique_ptr<Provider_Stages> stages;
    std::unique_ptr<Provider_Npc> npcs;
    std::unique_ptr<Parser_Configs> parser;
    std::unique_ptr<Provider_Arcade_Level_Configs> arcade;
    std::unique_ptr<Provider_Level_Configs> levels;
};

// The file name without its extension must equal the stage id. Comparing whole sets catches both
// directions: a file that was not catalogued and a catalogued id without a file.
TEST_F(ContentCheckTest, EveryStageFileLoadsAndIsCatalogued) {
    std::set<std::string> files;
    for (const auto& path : Asset_Files::List("Stages", ".json")) files.insert(path.stem().string());
    std::set<std::string> catalogued;
    for (const auto* s : stages->Stages()) catalogued.insert(s->Id());
    EXPECT_EQ(files, catalogued);
    EXPECT_GE(catalogued.size(), 24u);
    EXPECT_TRUE(catalogued.count("stage_short"));
}

TEST_F(ContentCheckTest, EveryIdTheTablesNameExists) {
    for (const auto& level : AllTableLevels()) {
        // A level without a list draws its stages at run time, so there are no ids to resolve.
        if (!level->Stages) continue;
        // A null entry in the list stands for an id that the catalogue could not resolve.
        for (const auto* stage : *level->Stages) EXPECT_NE(stage, nullptr) << "level " << level->Id();
    }
    for (const auto& chapter : levels->GetChallengeConfig_AllChapter())
        for (const auto& level : chapter.Levels) EXPECT_NE(level, nullptr) << "chapter " << chapter.Id;
    for (const auto& r : arcade->SavedConfig_Arcade_Levels()) EXPECT_GT(r->GetStageCount(), 0) << r->Id();
    for (const auto& level : levels->SeasonLevels()) EXPECT_GT(level->GetStageCount(), 0) << level->Id();
    for (const auto& level : levels->SpaceLevels()) EXPECT_GT(level->GetStageCount(), 0) << level->Id();
    EXPECT_NE(npcs->GetNpcObject(0), nullptr);
}

TEST_F(ContentCheckTest, EveryOpponentsNameIsATermOfEveryLanguage) {
    // The terms have to be loaded before the table is read, and the two assertions stop the test
    // early because empty data would let the loops below pass without checking anything.
    ASSERT_TRUE(
        Engine::Localization::LoadFile(Engine::Resources::AssetsDirectory() / Engine::Localization::kTermsFile));
    ASSERT_FALSE(npcs->Npcs().empty());
    const auto& table = Engine::Localization::Table();
    for (const auto& language : table.Languages()) {
        const int index = table.LanguageIndex(language.Name);
        for (const auto& npc : npcs->Npcs()) {
            const std::string* shown = table.Find(npc.Name, index);
            // A term that exists but has an empty translation fails as well as a missing one.
            EXPECT_TRUE(shown && !shown->empty())
                << "the menu names opponent " << npc.Id << " by the term \"" << npc.Name << "\" in " << language.Name;
        }
    }
}

TEST_F(ContentCheckTest, PoolsAndGradientsCoverEveryChallengeLevel) {
    const auto& chapters = levels->GetChallengeConfig_AllChapter();
    ASSERT_FALSE(chapters.empty());
    EXPECT_LE(chapters.size(), 11u);
    int previousMax = 0;
    for (size_t c = 0; c < chapters.size(); ++c) {
        EXPECT_LE(chapters[c].Levels.size(), 5u);
        int chapterMax = 0;
        for (size_t l = 0; l < chapters[c].Levels.size(); ++l) {
            const auto& level = chapters[c].Levels[l];
            // The most stages the level can ask for: the length of its list, or the upper end of
            // its draw. A level that draws 3 to 5 stages therefore needs 5 candidates.
            const int needed = level->Stages ? static_cast<int>(level->Stages->size()) : level->StageMax();
            EXPECT_GE(level->StageMax(), level->StageMin()) << level->Id();
            // The lower end is checked for drawn levels, so that no draw can come out empty.
            EXPECT_GE(level->Stages ? needed : level->StageMin(), 1) << level->Id();
            EXPECT_LE(needed, stages->CountRandomStageCandidates(static_cast<int>(c), static_cast<int>(l)))
                << level->Id();
            // Gradients are looked up by zero-based chapter and level, so the first level of the
            // third chapter uses "2_0".
            EXPECT_NE(stages->GetChallengeBgGradient(std::to_string(c) + "_" + std::to_string(l)), nullptr);
            chapterMax = std::max(chapterMax, needed);
        }
        // Compares the largest need of each chapter with that of the one before. Equal values
        // pass; a later chapter that asks for fewer stages at its peak does not.
        EXPECT_GE(chapterMax, previousMax) << "chapters grow harder: chapter " << c;
        previousMax = chapterMax;
    }
    // Filled by Set alone, without Load, and compared entry by entry with the loaded provider. A
    // gradient changed in only one of the two places fails here.
    Provider_Stages table;
    table.Set();
    // Stops on different lengths, since the loop uses one index for both lists.
    ASSERT_EQ(table.bgGradients.size(), stages->bgGradients.size());
    for (size_t i = 0; i < table.bgGradients.size(); ++i) {
        EXPECT_EQ(table.bgGradients[i].id, stages->bgGradients[i].id);
        EXPECT_EQ(table.bgGradients[i].startColor, stages->bgGradients[i].startColor) << table.bgGradients[i].id;
        EXPECT_EQ(table.bgGradients[i].endColor, stages->bgGradients[i].endColor) << table.bgGradients[i].id;
    }
}

TEST_F(ContentCheckTest, EveryTemplatePassesTheStageChecks) {
    // The newer form measures itself without its position: only the first stage of a Challenge
    // level (always the first of its run) may use it.
    std::set<std::string> firstOfChallenge;
    // Only challenge levels with a fixed list count here, as a drawn level has no first stage
    // known in advance.
    for (const auto& level : levels->ChallengeLevels())
        if (level->Stages && !level->Stages->empty()) firstOfChallenge.insert((*level->Stages)[0]->Id());
    // How often each stage is named by any table, counting repeats within a level; it backs the
    // check below for stages that nothing plays.
    std::map<std::string, int> uses;
    for (const auto& level : AllTableLevels())
        if (level->Stages)
            for (const auto* s : *level->Stages) uses[s->Id()]++;
    for (const auto* stage : stages->Stages()) {
        SCOPED_TRACE(stage->Id());
        EXPECT_GT(stage->GetBackHeight(), 0.0f);
        EXPECT_NE(stage->Background.Get(), nullptr);
        EXPECT_NE(stage->TopBorder.Get(), nullptr);
        // Each stage must be one of two classes, and the newer one is confined to the opening of a
        // challenge level.
        if (dynamic_cast<const Vorn::Stages::Stage*>(stage)) {
            EXPECT_TRUE(firstOfChallenge.count(stage->Id()));
            for (const auto& level : AllTableLevels()) {
                if (!level->Stages) continue;
                // Starts at 1 because the first position is the one that is allowed; in any later
                // place the missing position would show in the measurement.
                for (size_t i = 1; i < level->Stages->size(); ++i) EXPECT_NE((*level->Stages)[i], stage) << level->Id();
            }
        } else {
            EXPECT_NE(dynamic_cast<const Vorn::Stages::OldStage*>(stage), nullptr);
        }
        // Stages with the "stage_" prefix pass without being named by a table, except stage_short,
        // which like all others must be named by one.
        const bool pooled = stage->Id().rfind("stage_", 0) == 0 && stage->Id() != "stage_short";
        EXPECT_TRUE(pooled || uses[stage->Id()] > 0) << "a stage no table plays";
        // Obstacles start inside the 7.5-unit view and inside the stage's height.
        const float half = stage->GetBackHeight() / 2.0f;
        for (const auto* body : stage->GetSceneObject().GetComponentsInChildren<Engine::Rigidbody2D>(true)) {
            const auto p = body->GetTransform().LocalPosition();
            const auto* parent = body->GetTransform().Parent();
            // Local positions are relative to the parent, so the limits below hold only for direct
            // children of the stage. Bodies nested deeper would be measured from the wrong origin.
            if (parent != &stage->GetTransform()) continue;  // copies of spawners start at their spawner
            // Half of the 7.5-unit view. The height check beside it adds 0.01 for rounding in the
            // stored positions.
            EXPECT_LE(std::fabs(p.x), 3.75f) << body->GetSceneObject().Name();
            EXPECT_LE(std::fabs(p.y), half + 0.01f) << body->GetSceneObject().Name();
        }
        for (const auto* b : stage->GetSceneObject().GetComponentsInChildren<Vorn::Stages::Behaviour_Obstacle>(true))
            EXPECT_NE(b->GetSceneObject().GetComponent<Engine::Rigidbody2D>(), nullptr);
        EXPECT_FALSE(stage->GetSceneObject().GetComponentsInChildren<Vorn::Enemy::Destroyer>(true).empty())
            << "every stage clears pieces that fly off";
    }
}

// Adds up component kinds and a few flags over all stages, so that a behaviour that no content
// exercises is noticed.
TEST_F(ContentCheckTest, EveryBehaviourAndEnemyComponentIsUsed) {
    std::map<std::string, int> count;
    for (const auto* stage : stages->Stages()) {
        const auto& root = stage->GetSceneObject();
        count["Behaviour_Obstacle_Velocity"] +=
            root.GetComponentsInChildren<Vorn::Stages::Behaviour_Obstacle_Velocity>(true).size();
        count["Behaviour_Obstacle_Angular_Velocity"] +=
            root.GetComponentsInChildren<Vorn::Stages::Behaviour_Obstacle_Angular_Velocity>(true).size();
        count["Activator_Obstacle_Behaviour"] +=
            root.GetComponentsInChildren<Vorn::Stages::Activator_Obstacle_Behaviour>(true).size();
        count["Values_Start"] += root.GetComponentsInChildren<Vorn::Enemy::Values_Start>(true).size();
        count["Repeater"] += root.GetComponentsInChildren<Vorn::Enemy::Repeater>(true).size();
        count["TurnAround"] += root.GetComponentsInChildren<Vorn::Enemy::TurnAround>(true).size();
        count["GoUp"] += root.GetComponentsInChildren<Vorn::Enemy::GoUp>(true).size();
        count["Randomizer"] += root.GetComponentsInChildren<Vorn::Enemy::Randomizer>(true).size();
        count["Destroyer"] += root.GetComponentsInChildren<Vorn::Enemy::Destroyer>(true).size();
        count["HingeJoint2D"] += root.GetComponentsInChildren<Engine::HingeJoint2D>(true).size();
        count["SpringJoint2D"] += root.GetComponentsInChildren<Engine::SpringJoint2D>(true).size();
        // The comparison adds 1 or 0, so this counts the stages of the newer class.
        count["Stage"] += dynamic_cast<const Vorn::Stages::Stage*>(stage) != nullptr;
        for (const auto* v : root.GetComponentsInChildren<Vorn::Stages::Behaviour_Obstacle_Velocity>(true)) {
            count["static until activation"] += v->_makeObjectStaticUntilActivation;
            count["StaticObstacle"] += v->CompareTag("StaticObstacle");
        }
        for (const auto* v : root.GetComponentsInChildren<Vorn::Enemy::Values_Start>(true))
            count["locked"] += v->locked;
    }
    // Adding zero still creates the key, so a component found in no stage shows up here with a
    // count of 0.
    for (const auto& [name, n] : count) EXPECT_GT(n, 0) << name << " is used by no stage";
    // Twelve kinds plus three flags. The flag keys are created only inside the inner loops, so
    // without any carrier they would be missing and not zero, and the size reveals that. A newly
    // counted kind raises this number.
    EXPECT_EQ(count.size(), 15u);
}

// Checks that a new player gets a defined first level, then runs each record through the same two
// steps as the game across its whole progress range.
TEST_F(ContentCheckTest, TheArcadeTablePlaysFromTheFirstGame) {
    Provider_Arcade_Level_Configs::CheckAlwaysEligible(arcade->SavedConfig_Arcade_Levels(), "level_config_arcade");
    FakeLevel level;
    FakeGame game;
    Controller_Arcade_Levels controller(*arcade, level, game);
    ASSERT_FALSE(controller.Sequence().empty());
    EXPECT_EQ(controller.GetCurrentConfig()->Id(), "level_arcade_classic_01");
    for (const auto& r : arcade->SavedConfig_Arcade_Levels()) {
        // The curve reads up to index 33, the end of the third block, so a shorter list must stop
        // the test before it is used.
        ASSERT_EQ(r->ProbabilityCoefficient.size(), Parser_Configs::kCoefficientCount);
        // Steps of 0.25 are exact in a float, so the sum does not drift on its way to the maximum.
        for (float progress = r->ProgressMinimum; progress <= r->ProgressMaximum; progress += 0.25f) {
            // Works on a copy, because both updates write their results into the record.
            auto copy = *r;
            copy.Progress = progress;
            // Must come before the probability, which reads the ProgressValue set here.
            Controller_Arcade_Levels::UpdateProgressValue(copy);
            Controller_Arcade_Levels::UpdateProbability(copy);
            // Powers with a negative base or a large exponent can give a result that is no number
            // or infinite, which would spoil a weighted draw.
            EXPECT_TRUE(std::isfinite(copy.Probability)) << r->Id() << " at " << progress;
            EXPECT_GE(copy.Probability, static_cast<float>(r->ProbabilityMinimum)) << r->Id();
            // The bounds are checked after correction because not every rule guarantees them: a
            // custom value may lie outside, and an unknown rule corrects nothing.
            EXPECT_LE(copy.Probability, static_cast<float>(r->ProbabilityMaximum)) << r->Id();
        }
    }
}

TEST_F(ContentCheckTest, CataloguesOfItemsAndPalettes) {
    auto items = Vorn::Items::Provider_Items::Load();
    EXPECT_GE(items.GetAllGiftItems().size(), 2u);
    int leagues = 0;
    std::set<std::string> ids;
    for (const auto& item : items._items) {
        // The insertion reports false for an id that is already in the set, so the message names
        // the second item that uses it.
        EXPECT_TRUE(ids.insert(item->Id()).second) << "id used twice: " << item->Id();
        leagues += std::dynamic_pointer_cast<Vorn::Items::Skins::BalloonItems::League_Balloon_For_Leaderboard>(item) !=
                   nullptr;
    }
    EXPECT_EQ(leagues, 5);  // one per league multiplier of "ranking_leaderboard"
    std::set<std::string> kinds;
    // Takes the type of the object behind the pointer, so skins of one class count once however
    // many there are. The names differ between compilers, but only their number matters.
    for (const auto& skin : items.GetAllSkinsItem()) kinds.insert(typeid(*skin).name());
    EXPECT_EQ(kinds.size(), 10u) << "every skin kind is in the catalogue";
    auto palettes = Vorn::StagesColors::Config_Stages_Colors_Palettes::Load();
    EXPECT_GE(palettes.ArcadeColorPalettesGroups.size(), 2u);
    EXPECT_GE(palettes.ChallengeColorPalettesGroups.size(), 2u);
}

}  // namespace
