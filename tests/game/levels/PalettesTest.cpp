/*
 * Checks how the stage colour controller picks a palette for the current game mode, level number
 * and stage. A test stores the settings it needs, builds palette groups as JSON text whose colours
 * carry their own group and palette numbers, and moves the fake game, level and arcade by hand. It
 * then asks the controller for a palette and decodes the numbers from the background colour.
 * Because the choice depends on earlier requests, the order of level changes, requests and resets
 * matters.
 */
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Configs/IArcadeController_Level.h"
#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"

namespace {

using namespace LevelsTest;
using Vorn::StagesColors::Config_Stages_Colors_Palettes;
using Vorn::StagesColors::Controller_Stages_Colors;
using Vorn::StagesColors::Palette_Stage_Color;

// Stands in for the arcade controller with a config the test can swap between requests. The
// default id level_x is neither of the two ids that keep their own colours.
class FakeArcade : public Vorn::Configs::IArcadeController_Level {
public:
    void CreateLevelsConfigsArray() override {}
    std::shared_ptr<Vorn::Configs::Config_Level> GetCurrentConfig() const override { return current; }
    std::shared_ptr<Vorn::Configs::Config_Level> current =
        std::make_shared<Vorn::Configs::Config_Level>("level_x", std::nullopt, false, 1, 0, 0);
};

/// Group g holds palettes whose background red channel is g / 10 and green channel the palette index / 10.
std::string Groups(int groups, int palettes) {
    // Red is the byte g * 16 and green is p * 16, so group 2, palette 1 becomes #201000. Both
    // counts must stay at 16 or below, because a value of 256 needs three hex digits and no longer
    // makes a six-digit colour.
    std::string out = "[";
    for (int g = 0; g < groups; ++g) {
        out += std::string(g ? "," : "") + "{\"Name\":\"g" + std::to_string(g) + "\",\"Palettes\":[";
        for (int p = 0; p < palettes; ++p) {
            char bg[8];
            std::snprintf(bg, sizeof bg, "#%02x%02x00", g * 16, p * 16);
            out += std::string(p ? "," : "") + "{\"BackgroundColor\":\"" + bg +
                   "\",\"StaticObstacleColor\":\"#000000\",\"DynamicObstacleColor\":\"#ffffff\"}";
        }
        out += "]}";
    }
    return out + "]";
}

class PalettesTest : public LevelsFixture {
protected:
    void Build(int arcadeGroups, int challengeGroups, int palettes = 2) {
        palettesConfig = Config_Stages_Colors_Palettes::FromText(
            "{\"ArcadeColorPalettesGroups\":" + Groups(arcadeGroups, palettes) +
                ",\"ChallengeColorPalettesGroups\":" + Groups(challengeGroups, palettes) + "}",
            "palettes.json");
        colors = std::make_unique<Controller_Stages_Colors>(palettesConfig, game, level, arcade);
    }
    // Undoes the encoding of Groups: byte 32 is read as 32 / 255, scaled back to 2.0, and the
    // added half rounds it to 2 even if the float lands slightly below.
    static int GroupOf(const Palette_Stage_Color& p) {
        return static_cast<int>(p.BackgroundColor.r * 255.0f / 16.0f + 0.5f);
    }
    static int IndexOf(const Palette_Stage_Color& p) {
        return static_cast<int>(p.BackgroundColor.g * 255.0f / 16.0f + 0.5f);
    }
    // EXPECT is used since a gtest ASSERT cannot return from a function with a result. After a
    // failed request the caller goes on with a default palette.
    Palette_Stage_Color Ask(bool restart = false) {
        Palette_Stage_Color p;
        EXPECT_TRUE(colors->TryGetCurrentColorPalette(p, restart));
        return p;
    }

    Config_Stages_Colors_Palettes palettesConfig;
    FakeGame game;
    FakeLevel level;
    FakeArcade arcade;
    // Declared last so that it is destroyed before the config and the fakes it was built from.
    std::unique_ptr<Controller_Stages_Colors> colors;
};

TEST_F(PalettesTest, OffWithoutTheSettingOrInTheSimulationOrOtherModes) {
    Build(3, 2);
    EXPECT_EQ(Controller_Stages_Colors::Instance, colors.get());
    Palette_Stage_Color p;
    EXPECT_FALSE(colors->TryGetCurrentColorPalette(p, false));
    // The same controller answers differently once the setting is stored, so the setting has to be
    // read at request time and not only at construction.
    Settings({{"pallets_pattern_show", "true"}});
    EXPECT_TRUE(colors->TryGetCurrentColorPalette(p, false));
    SROptions::ArcadeSimulationEnabled = true;
    EXPECT_FALSE(colors->TryGetCurrentColorPalette(p, false));
    // Switched back before the modes are tried, otherwise the simulation alone would explain the
    // refusals below.
    SROptions::ArcadeSimulationEnabled = false;
    for (auto mode : {Vorn::Game::GameMode::Season, Vorn::Game::GameMode::Space}) {
        game.mode = mode;
        EXPECT_FALSE(colors->TryGetCurrentColorPalette(p, false));
    }
}

TEST_F(PalettesTest, ArcadeLevelsWalkTheGroups) {
    Settings({{"pallets_pattern_show", "true"}});
    Build(3, 2);
    // Levels 1 and 2 share group 0, then the groups advance by (n - 2) % 3: level 4 gives 2 and
    // level 5 wraps to 0.
    const int expected[] = {0, 0, 1, 2, 0, 1};
    for (int n = 1; n <= 6; ++n) {
        level.levelNumber = n;
        EXPECT_EQ(GroupOf(Ask()), expected[n - 1]) << "level " << n;
    }
}

TEST_F(PalettesTest, TheFirstAndTheShortArcadeLevelsKeepTheirColours) {
    Settings({{"pallets_pattern_show", "true"}});
    Build(3, 2);
    Palette_Stage_Color p;
    arcade.current =
        std::make_shared<Vorn::Configs::Config_Level>("level_arcade_classic_01", std::nullopt, false, 1, 0, 0);
    level.levelNumber = 1;
    EXPECT_FALSE(colors->TryGetCurrentColorPalette(p, false));
    level.levelNumber = 2;  // the same level played later in the game is coloured
    EXPECT_TRUE(colors->TryGetCurrentColorPalette(p, false));
    arcade.current =
        std::make_shared<Vorn::Configs::Config_Level>("level_arcade_classic_short", std::nullopt, false, 1, 0, 0);
    // Unlike the first level, the short one is refused at later numbers too.
    for (int n : {1, 3, 7}) {
        level.levelNumber = n;
        EXPECT_FALSE(colors->TryGetCurrentColorPalette(p, false));
    }
}

TEST_F(PalettesTest, ConsecutiveLevelsOfOneGroupNeverRepeatAPalette) {
    Settings({{"pallets_pattern_show", "true"}});
    // One group with two palettes is the tightest case: avoiding the previous palette leaves
    // exactly one choice. The starting value -1 matches no index, so level 1 is free to take
    // either.
    Build(1, 1);
    int last = -1;
    for (int n = 1; n <= 60; ++n) {
        level.levelNumber = n;
        const int index = IndexOf(Ask());
        EXPECT_NE(index, last) << "level " << n;
        EXPECT_EQ(IndexOf(Ask()), index) << "a second request within the level keeps the choice";
        EXPECT_EQ(IndexOf(Ask(true)), index) << "a restart keeps the choice";
        last = index;
    }
    // The reset has to forget which level was coloured but still remember the last palette.
    colors->ResetProperties();
    level.levelNumber = 60;  // the same number in a new game chooses again, still not the same palette
    EXPECT_NE(IndexOf(Ask()), last);
}

TEST_F(PalettesTest, ChallengeStagesWalkTheirGroups) {
    Settings({{"pallets_pattern_show", "true"}});
    Build(3, 2, 3);
    game.mode = Vorn::Game::GameMode::Challenge;
    // Stages count from 0 and wrap over the two challenge groups, s % 2, with no repeated first
    // group as in arcade.
    const int expected[] = {0, 1, 0, 1};
    for (int s = 0; s < 4; ++s) {
        level.stageIndex = s;
        EXPECT_EQ(GroupOf(Ask()), expected[s]) << "stage " << s;
    }
}

TEST_F(PalettesTest, AGroupWithOnePaletteIsRefusedByName) {
    try {
        // The arcade groups are valid, so the error can only come from the challenge section, and
        // the message must name it.
        Config_Stages_Colors_Palettes::FromText("{\"ArcadeColorPalettesGroups\":" + Groups(2, 2) +
                                                    ",\"ChallengeColorPalettesGroups\":" + Groups(1, 1) + "}",
                                                "palettes.json");
        ADD_FAILURE();
    } catch (const Vorn::Configs::Config_Error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("palettes.json ChallengeColorPalettesGroups group 0 (\"g0\")"), std::string::npos) << what;
        EXPECT_NE(what.find("at least two"), std::string::npos) << what;
    }
}

}  // namespace
