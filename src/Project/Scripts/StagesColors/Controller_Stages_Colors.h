#pragma once

#include "Project/Scripts/StagesColors/Config_Stages_Colors_Palettes.h"
#include "engine/di/Inject.h"

namespace Vorn::Controllers {
class IController_Game;
class IController_Level;
}  // namespace Vorn::Controllers
namespace Vorn::Configs {
class IArcadeController_Level;
}

namespace Vorn::StagesColors {

/// Chooses the colour palette of each arcade level and each Challenge stage, at random within the
/// group of the level or stage, never the same palette twice in a row within a group. Scene
/// components reach it through Instance.
class Controller_Stages_Colors {
public:
    static constexpr const char* RemoteConfigKey = "pallets_pattern_show";
    static constexpr const char* ShortLevelId = "level_arcade_classic_short";
    static constexpr const char* FirstLevelId = "level_arcade_classic_01";

    using Dependencies = Engine::Dependencies<Config_Stages_Colors_Palettes&, Controllers::IController_Game&,
                                              Controllers::IController_Level&, Configs::IArcadeController_Level&>;

    /// The live chooser; null when none was built.
    static inline Controller_Stages_Colors* Instance = nullptr;

    Controller_Stages_Colors(Config_Stages_Colors_Palettes& palettes, Controllers::IController_Game& gameController,
                             Controllers::IController_Level& levelController,
                             Configs::IArcadeController_Level& arcadeController);
    ~Controller_Stages_Colors();
    Controller_Stages_Colors(const Controller_Stages_Colors&) = delete;
    Controller_Stages_Colors& operator=(const Controller_Stages_Colors&) = delete;

    /// True with the palette of the current level or stage when one applies (the setting is on, no
    /// arcade simulation runs, a Normal or Challenge game, not the first or the short arcade level).
    /// A restart keeps the palette already chosen.
    bool TryGetCurrentColorPalette(Palette_Stage_Color& palette, bool isRestart);
    /// Forgets the remembered level and stage so the next game chooses afresh.
    void ResetProperties();

private:
    bool ChooseIn(const std::vector<Group_Stage_Colors_Palette>& groups, int groupNumber, bool isRestart,
                  bool isChallenge, Palette_Stage_Color& palette);

    Config_Stages_Colors_Palettes& _palettes;
    Controllers::IController_Game& _gameController;
    Controllers::IController_Level& _levelController;
    Configs::IArcadeController_Level& _arcadeController;
    const Group_Stage_Colors_Palette* _currentGroup = nullptr;
    int _currentIndex = 0;
    int _levelNumber = -1;
    int _stageIndex = -1;
};

}  // namespace Vorn::StagesColors
