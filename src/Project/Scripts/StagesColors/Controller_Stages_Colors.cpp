/*
 * Picks a palette for the current level or stage and remembers it. TryGetCurrentColorPalette
 * decides whether a palette applies and which list and group number to use; ChooseIn then draws a
 * new one or reuses the last. Arcade and Challenge share the remembered group, index, level and
 * stage. The group is remembered as a pointer into the config, so the config must outlive this
 * object and its lists must not change after the first choice.
 */
#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"

#include <algorithm>

#include "Project/Scripts/Configs/IArcadeController_Level.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::StagesColors {

Controller_Stages_Colors::Controller_Stages_Colors(Config_Stages_Colors_Palettes& palettes,
                                                   Controllers::IController_Game& gameController,
                                                   Controllers::IController_Level& levelController,
                                                   Configs::IArcadeController_Level& arcadeController)
    : _palettes(palettes),
      _gameController(gameController),
      _levelController(levelController),
      _arcadeController(arcadeController) {
    Instance = this;
}

Controller_Stages_Colors::~Controller_Stages_Colors() {
    // If another chooser has been built since, Instance belongs to that one and must stay.
    if (Instance == this) Instance = nullptr;
}

// The group and index are kept on purpose of the no-repeat rule: the next game's first draw still
// avoids the last palette if it lands in the same group.
void Controller_Stages_Colors::ResetProperties() {
    _levelNumber = -1;
    _stageIndex = -1;
}

bool Controller_Stages_Colors::TryGetCurrentColorPalette(Palette_Stage_Color& palette, bool isRestart) {
    // Cleared first, so a false result leaves default colours and not the caller's old ones.
    palette = {};
    if (!PKWRemoteConfigManager::GetBoolValue(RemoteConfigKey, false) || SROptions::ArcadeSimulationEnabled)
        return false;
    switch (_gameController.CurrentGameMode()) {
        case Game::GameMode::Normal: {
            auto level = _arcadeController.GetCurrentConfig();
            // Without a current config neither exclusion applies and a palette is still chosen.
            if (level && level->Id() == ShortLevelId) return false;
            if (level && level->Id() == FirstLevelId && _levelController.CurrentLevelNumber() == 1) return false;
            // Level 2 uses group 0 and level 3 group 1. Level 1 under another config gives -1,
            // which ChooseIn clamps to group 0.
            return ChooseIn(_palettes.ArcadeColorPalettesGroups, _levelController.CurrentLevelNumber() - 2, isRestart,
                            false, palette);
        }
        case Game::GameMode::Challenge:
            return ChooseIn(_palettes.ChallengeColorPalettesGroups, _levelController.CurrentStageInLevelIndex(),
                            isRestart, true, palette);
        default: return false;
    }
}

bool Controller_Stages_Colors::ChooseIn(const std::vector<Group_Stage_Colors_Palette>& groups, int groupNumber,
                                        bool isRestart, bool isChallenge, Palette_Stage_Color& palette) {
    if (groups.empty()) return false;
    // A restart skips the draw and goes straight to the remembered palette; before any choice was
    // made it gets false.
    if (!isRestart) {
        const int n = static_cast<int>(groups.size());
        // The remainder keeps the dividend's sign; the clamp then sends negatives to the first group.
        const int g = std::clamp(groupNumber % n, 0, n - 1);
        const Group_Stage_Colors_Palette& group = groups[static_cast<size_t>(g)];
        // Asking again for the same level or stage must return the same palette. Challenge
        // compares only the stage index, so a new game at the same index draws afresh only after
        // ResetProperties.
        const bool sameChoice = isChallenge ? _stageIndex == _levelController.CurrentStageInLevelIndex()
                                            : _levelNumber == _levelController.CurrentLevelNumber();
        if (!sameChoice) {
            const int count = static_cast<int>(group.Palettes.size());
            // Groups are compared by address, so equal names do not matter. A change of group
            // allows any index, even the same number as before.
            if (&group != _currentGroup) {
                _currentGroup = &group;
                _currentIndex = Engine::Random::Range(0, count);
            } else {
                // A repeat moves to a neighbour: with 3 palettes, drawing 1 again gives 2, while
                // drawing 2 again gives 1 because there is no index 3.
                int drawn = Engine::Random::Range(0, count);
                // Never the same palette twice in a row; the palette file guarantees two or more.
                if (drawn == _currentIndex && count > 1) drawn = drawn == count - 1 ? drawn - 1 : drawn + 1;
                _currentIndex = drawn;
            }
            _levelNumber = _levelController.CurrentLevelNumber();
            _stageIndex = _levelController.CurrentStageInLevelIndex();
        }
    }
    if (!_currentGroup || _currentIndex < 0 || _currentIndex >= static_cast<int>(_currentGroup->Palettes.size()))
        return false;
    palette = _currentGroup->Palettes[static_cast<size_t>(_currentIndex)];
    return true;
}

}  // namespace Vorn::StagesColors
