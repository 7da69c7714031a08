/*
 * Checks how level and chapter tables given as JSON text become level configs, and how the level
 * to play is then chosen from them. The parser tests feed rows straight to the parser, which
 * resolves stage ids through a small stub catalogue. The provider tests store whole tables as
 * settings, build the arcade provider and then the level provider on top of the same parser, and
 * move the saved progress to see which level comes back. Broken tables must raise an error that
 * leads to the faulty table, row and field.
 */
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Npc.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "StageCatalogueStub.h"
#include "engine/core/Log.h"

namespace {

using namespace LevelsTest;
using Vorn::Configs::Config_Error;
using Vorn::Configs::Parser_Configs;
using Vorn::Configs::Provider_Arcade_Level_Configs;
using Vorn::Configs::Provider_Level_Configs;
using Vorn::Game::GameMode;

// Builds the 34 comma-separated numbers that the parser requires. Only the first can be chosen,
// which lets a test plant a bad entry such as "zero" while the count stays right.
std::string Coefficients(const std::string& first = "0") {
    std::string text = first;
    for (int i = 1; i < 34; ++i) text += ",1";
    return text;
}

std::string ArcadeRow(const std::string& id, int index) {
    return "{\"Id\":\"" + id + "\",\"Stages\":\"a\",\"Index\":" + std::to_string(index) +
           ",\"FinishRepeatedStartsCount\":-1,\"FinishRepeatedFinishesCount\":-1,\"UnlockSessionsCount\":-1,"
           "\"UnlockLevelFinishesCount\":-1,\"ProbabilityCoefficient\":\"" +
           Coefficients() + "\"}";
}

// The defaults describe a level with the single stage a. Passing empty stages together with min
// and max gives a level that draws its stages at random instead.
std::string LevelRow(const std::string& id, const std::string& repeated, const std::string& stages = "a", int count = 0,
                     int min = 0, int max = 0) {
    return "{\"Id\":\"" + id + "\",\"Repeated\":\"" + repeated + "\",\"Stages\":\"" + stages +
           "\",\"StageCount\":" + std::to_string(count) + ",\"StageMin\":" + std::to_string(min) +
           ",\"StageMax\":" + std::to_string(max) + "}";
}

class ParserTest : public LevelsFixture {
protected:
    void SetUp() override {
        // The base setup runs first, and the catalogue must exist before the parser is built
        // because it is dereferenced there.
        LevelsFixture::SetUp();
        stages = std::make_unique<StageCatalogueStub>(std::vector<std::string>{"a", "b", "c"});
        parser = std::make_unique<Parser_Configs>(*stages, npcs);
    }
    std::unique_ptr<StageCatalogueStub> stages;
    Vorn::Configs::Provider_Npc npcs;
    // Declared after the catalogue and the npcs it was built from, so it is destroyed before them.
    std::unique_ptr<Parser_Configs> parser;
};

TEST_F(ParserTest, RepeatedIsYesInAnyLetterCase) {
    // Only the letter case is forgiven. "yes " with its trailing space counts as no, although
    // spaces in the stage list are ignored.
    const struct {
        const char* text;
        bool repeat;
    } cases[] = {{"yes", true}, {"Yes", true}, {"YES", true},   {"yEs", true},
                 {"no", false}, {"", false},   {"yes ", false}, {"y", false}};
    for (const auto& c : cases) {
        auto levels = parser->ParseLevelsConfig("{\"data\":[" + LevelRow("l", c.text) + "]}");
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels[0]->CanRepeat(), c.repeat) << "Repeated \"" << c.text << "\"";
    }
}

TEST_F(ParserTest, StagesTextIgnoresSpacesAndKeepsEmptySlots) {
    const struct {
        const char* text;
        std::vector<std::string> ids;  // "" = empty slot
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {" a , b ,c ", {"a", "b", "c"}}, {"a,,c", {"a", "", "c"}}, {"a, x", {"a", ""}}};
    for (const auto& c : cases) {
        // The id x in the last case is not in the catalogue, so the stub logs an error and returns
        // null. The slot stays in the list, which keeps the positions of the others.
        Engine::LogCapture log;
        auto levels = parser->ParseLevelsConfig("{\"data\":[" + LevelRow("l", "no", c.text) + "]}");
        // ASSERT stops the test here, since the next line reads the optional. The size check below
        // guards the indexing in the same way.
        ASSERT_TRUE(levels[0]->Stages.has_value()) << c.text;
        const auto& slots = *levels[0]->Stages;
        ASSERT_EQ(slots.size(), c.ids.size()) << c.text;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (c.ids[i].empty()) EXPECT_EQ(slots[i], nullptr) << c.text;
            else EXPECT_EQ(slots[i], stages->GetStageObject(c.ids[i])) << c.text;
        }
    }
    // An empty text and a missing key both give no list at all, which differs from a list with
    // empty slots.
    EXPECT_FALSE(parser->ParseLevelsConfig("{\"data\":[" + LevelRow("l", "no", "") + "]}")[0]->Stages.has_value());
    EXPECT_FALSE(parser->ParseLevelsConfig("{\"data\":[{\"Id\":\"l\",\"Repeated\":\"no\"}]}")[0]->Stages.has_value());
}

TEST_F(ParserTest, StageCountZeroMeansTheNumberOfStages) {
    const struct {
        int stageCount;
        int plays;
    } cases[] = {{0, 3}, {2, 2}, {5, 5}};
    for (const auto& c : cases) {
        auto levels =
            parser->ParseLevelsConfig("{\"data\":[" + LevelRow("l", "no", "a,b,c", c.stageCount, 2, 4) + "]}");
        EXPECT_EQ(levels[0]->GetStageCount(), c.plays);
        EXPECT_EQ(levels[0]->GetRandomStage(), std::make_pair(2, 4));
    }
}

TEST_F(ParserTest, CoefficientsReadWithAPointWhateverTheLanguage) {
    // German number format uses a comma as decimal mark, so a parser that follows the locale would
    // stop at the point and read 0.5 as 0. The locale belongs to the whole process and is put back
    // before the first assertion can leave the test.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    std::string text = "1, 0.5,2";
    // Three values are already in the text, so the loop adds 31 more to reach 34.
    for (int i = 3; i < 34; ++i) text += ",0";
    auto levels = parser->ParseArcadeLevelsConfig(
        "{\"data\":[{\"Id\":\"x\",\"Stages\":\"a, b\",\"ProbabilityCoefficient\":\"" + text + "\"}]}");
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_FLOAT_EQ(levels[0]->ProbabilityCoefficient[0], 1.0f);
    EXPECT_FLOAT_EQ(levels[0]->ProbabilityCoefficient[1], 0.5f);
    EXPECT_FLOAT_EQ(levels[0]->ProbabilityCoefficient[2], 2.0f);
    EXPECT_EQ(levels[0]->GetStageCount(), 2);
    EXPECT_FALSE(levels[0]->CanRepeat());
    EXPECT_EQ(levels[0]->Index, 0);  // missing keys keep the type's default
}

TEST_F(ParserTest, BrokenTablesNameTheTableRowAndField) {
    // Rows are counted from 0, so a bad second row is reported as row 1. The last group sits just
    // outside different limits: 1e400 overflows a double, 9223372036854775808 is 2^63 and one
    // above the largest signed 64-bit value, 4294967296 is 2^32 and would wrap to 0 if cut to 32
    // bits, and 1e39 fits a double but not a float.
    const struct {
        bool arcade;
        std::string json;
        std::vector<std::string> expected;
    } cases[] = {
        {false, "", {"level_x", "not JSON", "empty or missing"}},
        {false, "{\"rows\":[]}", {"level_x", "\"data\""}},
        {false,
         "{\"data\":[" + LevelRow("ok", "no") + ",{\"Id\":\"bad\"}]}",
         {"level_x row 1", "Id \"bad\"", "\"Repeated\""}},
        {false, "{\"data\":[{\"Id\":\"l\",\"Repeated\":\"no\",\"StageCount\":\"two\"}]}", {"row 0", "\"StageCount\""}},
        {true,
         "{\"data\":[{\"Id\":\"x\",\"ProbabilityCoefficient\":\"" + Coefficients() + "\"}]}",
         {"level_x row 0", "\"Stages\""}},
        {true, "{\"data\":[{\"Id\":\"x\",\"Stages\":\"a\"}]}", {"row 0", "\"ProbabilityCoefficient\"", "required"}},
        {true,
         "{\"data\":[{\"Id\":\"x\",\"Stages\":\"a\",\"ProbabilityCoefficient\":\"" + Coefficients("zero") + "\"}]}",
         {"row 0", "\"ProbabilityCoefficient\"", "\"zero\""}},
        {true,
         "{\"data\":[{\"Id\":\"x\",\"Stages\":\"a\",\"ProbabilityCoefficient\":\"1,2,3\"}]}",
         {"\"ProbabilityCoefficient\"", "holds 3", "34"}},
        // numbers JSON or the field cannot hold
        {false,
         "{\"data\":[" + LevelRow("ok", "no") + ",{\"Id\":\"l\",\"Repeated\":\"no\",\"StageCount\":1e400}]}",
         {"level_x row 1 field \"StageCount\"", "1e400"}},
        {false,
         "{\"data\":[{\"Id\":\"l\",\"Repeated\":\"no\",\"StageMin\":9223372036854775808.0}]}",
         {"level_x row 0", "\"StageMin\"", "out of range"}},
        {false,
         "{\"data\":[{\"Id\":\"l\",\"Repeated\":\"no\",\"StageMax\":-1.9e76}]}",
         {"level_x row 0", "\"StageMax\"", "out of range"}},
        {false,
         "{\"data\":[{\"Id\":\"l\",\"Repeated\":\"no\",\"StageCount\":4294967296}]}",
         {"level_x row 0", "\"StageCount\"", "out of range"}},
        {true,
         "{\"data\":[{\"Id\":\"x\",\"Stages\":\"a\",\"ProgressStart\":1e39,\"ProbabilityCoefficient\":\"" +
             Coefficients() + "\"}]}",
         {"level_x row 0", "\"ProgressStart\"", "out of range"}},
    };
    for (const auto& c : cases) {
        try {
            if (c.arcade) parser->ParseArcadeLevelsConfig(c.json, "level_x");
            else parser->ParseLevelsConfig(c.json, "level_x");
            // Reached only when nothing was thrown. Without it, a table that is wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const Config_Error& e) {
            // Every fragment must appear in the one message, in no fixed order.
            for (const auto& part : c.expected)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
}

class LevelProviderTest : public ParserTest {
protected:
    // Stores the five tables first, so that both providers are constructed with them in place. The
    // arcade table is fixed at the single level arc_1. A broken table makes this throw, which the
    // failure tests rely on.
    std::unique_ptr<Provider_Level_Configs> Build(const std::string& challenge, const std::string& chapters,
                                                  const std::string& season, const std::string& space) {
        Settings({{"level_config_arcade", "{\"data\":[" + ArcadeRow("arc_1", 1) + "]}"},
                  {"level_config_challenge", challenge},
                  {"chapter_config_challenge", chapters},
                  {"level_config_season", season},
                  {"level_config_space", space}});
        // Kept in the fixture because the level provider is made from it and is used after this
        // function returns.
        arcade = std::make_unique<Provider_Arcade_Level_Configs>(*parser);
        return std::make_unique<Provider_Level_Configs>(*arcade, *parser, *stages);
    }
    // Two chapters share c1, and the season has two repeatable levels, s1 and s3, with different
    // spellings of yes.
    std::unique_ptr<Provider_Level_Configs> BuildDefault() {
        return Build(
            "{\"data\":[" + LevelRow("c1", "no") + "," + LevelRow("c2", "no") + "," + LevelRow("c3", "no") + "]}",
            "{\"data\":[{\"Id\":\"ch1\",\"Levels\":\"c1, c2\"},{\"Id\":\"ch2\",\"Levels\":\"c3,c1\"}]}",
            "{\"data\":[" + LevelRow("s0", "no") + "," + LevelRow("s1", "yes") + "," + LevelRow("s2", "no") + "," +
                LevelRow("s3", "Yes") + "," + LevelRow("s4", "no") + "]}",
            "{\"data\":[" + LevelRow("p0", "yes") + "]}");
    }
    // As a member of the derived fixture it is destroyed before the parser and the catalogue in
    // the base.
    std::unique_ptr<Provider_Arcade_Level_Configs> arcade;
};

TEST_F(LevelProviderTest, SeasonGoesOnWithItsRepeatListModuloItsLength) {
    auto provider = BuildDefault();
    // Indices 0 to 4 walk the table. After that the repeat list {s1, s3} is indexed by (n - 5) %
    // 2, so index 7 gives s1 and index 8 gives s3.
    const char* expected[] = {"s0", "s1", "s2", "s3", "s4", "s1", "s3", "s1", "s3"};
    for (int n = 0; n < 9; ++n) {
        User().CurrentSeasonLevel = n;
        EXPECT_EQ(provider->GetLastNeededLevel(GameMode::Season)->Id(), expected[n]) << "index " << n;
    }
    // With one row that is also the whole repeat list, index 7 still ends at p0.
    User().CurrentSpaceLevel = 7;
    EXPECT_EQ(provider->GetLastNeededLevel(GameMode::Space)->Id(), "p0");
}

TEST_F(LevelProviderTest, ChallengeFindsTheSavedPositionAndStaysInTheLastChapter) {
    auto provider = BuildDefault();
    const struct {
        int chapter, level;
        const char* id;
    } cases[] = {{0, 0, "c1"}, {0, 1, "c2"}, {1, 0, "c3"}, {1, 1, "c1"}, {2, 0, "c3"}, {9, 1, "c1"}};
    for (const auto& c : cases) {
        Vorn::Data::Manager_Save_Load::SetCurrentChallenge_chapter(c.chapter);
        Vorn::Data::Manager_Save_Load::SetCurrentChallenge_Level(c.level);
        EXPECT_EQ(provider->GetLastNeededLevel(GameMode::Challenge)->Id(), c.id) << c.chapter << "/" << c.level;
    }
    // Normal has no level list here. This line proves that the call throws, so the second call
    // only has to check the text.
    EXPECT_THROW(provider->GetLastNeededLevel(GameMode::Normal), std::out_of_range);
    try {
        provider->GetLastNeededLevel(GameMode::Normal);
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("mode"), std::string::npos);
    }
    EXPECT_EQ(provider->GetChallengeConfig_AllChapter().size(), 2u);
    EXPECT_EQ(provider->GetChallengeConfig_Chapter(1).Id, "ch2");
}

TEST_F(LevelProviderTest, LookupsByIdAndTheDebugLevel) {
    auto provider = BuildDefault();
    EXPECT_EQ(provider->GetSeasonConfig_Level("s3")->Id(), "s3");
    try {
        provider->GetChallengeConfig_Level(std::string("nope"));
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Provider_Level_Configs-GetConfig_Level :: Level config not found! Input config id nope");
    }
    // The debug id replaces the level of the requested mode and is searched beyond that mode's
    // table: a challenge request finds arc_1 in the arcade table and s4 in the season table.
    SROptions::CustomLevelEnabled = true;
    SROptions::CustomLevelId = "arc_1";
    EXPECT_EQ(provider->GetLastNeededLevel(GameMode::Challenge)->Id(), "arc_1");
    SROptions::CustomLevelId = "s4";
    EXPECT_EQ(provider->GetLastNeededLevel(GameMode::Challenge)->Id(), "s4");
    SROptions::CustomLevelId = "missing";  // no hit: the mode's own level
    EXPECT_EQ(provider->GetLastNeededLevel(GameMode::Challenge)->Id(), "c1");
}

TEST_F(LevelProviderTest, TablesThatCannotBePlayedFailWithTheirName) {
    // The level lists no stages and has a count of 0, so it takes its number from the random
    // range, up to 12.
    const std::string challenge = "{\"data\":[" + LevelRow("c1", "no", "", 0, 2, 12) + "]}";
    const std::string chapters = "{\"data\":[{\"Id\":\"ch1\",\"Levels\":\"c1\"}]}";
    const std::string repeatable = "{\"data\":[" + LevelRow("r", "yes") + "]}";
    const std::string noRepeat = "{\"data\":[" + LevelRow("r", "no") + "]}";
    // A season or space table without a repeatable level is refused, since going on past its end
    // would mean a modulo by zero. The first four cases use the same challenge level that fails in
    // the last one, yet expect a different message, so the pool check must come after the table
    // and repeat checks.
    const struct {
        std::string challenge, chapters, season, space;
        std::vector<std::string> expected;
    } cases[] = {
        {challenge, chapters, noRepeat, repeatable, {"level_config_season", "\"Repeated\""}},
        {challenge, chapters, repeatable, "{\"data\":[]}", {"level_config_space", "\"Repeated\""}},
        {challenge,
         "{\"data\":[{\"Id\":\"ch1\"}]}",
         repeatable,
         repeatable,
         {"chapter_config_challenge row 0", "\"Levels\""}},
        {challenge, chapters, repeatable, "", {"level_config_space", "not JSON"}},
        // The stub's pool holds 10 stages; the level may ask for 12.
        {challenge,
         chapters,
         repeatable,
         repeatable,
         {"chapter_config_challenge row 0", "\"c1\"", "needs 12", "holds 10"}},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        try {
            Build(c.challenge, c.chapters, c.season, c.space);
            ADD_FAILURE() << "no error";
        } catch (const Config_Error& e) {
            for (const auto& part : c.expected)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
            // The error must be logged as well as thrown. The first expected fragment is the one
            // looked up in the log, so it has to carry the table name.
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.expected[0]));
        }
    }
}

TEST_F(LevelProviderTest, ChapterIdsMissingFromTheLevelTableLeaveEmptySlots) {
    // The season and space tables hold one repeatable level because the build would be refused
    // otherwise.
    auto provider =
        Build("{\"data\":[" + LevelRow("c1", "no") + "]}", "{\"data\":[{\"Id\":\"ch1\",\"Levels\":\"c1,zz\"}]}",
              "{\"data\":[" + LevelRow("r", "yes") + "]}", "{\"data\":[" + LevelRow("r", "yes") + "]}");
    const auto& levels = provider->GetChallengeConfig_Chapter(0).Levels;
    // The unknown id zz keeps its place as a null entry, so level positions in the chapter do not
    // shift, and code that walks the chapter must expect null.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->Id(), "c1");
    EXPECT_EQ(levels[1], nullptr);
}

}  // namespace
