#pragma once

#include <optional>

#include "Project/Scripts/UI/Links_Game_UI.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
}
namespace Vorn::Controllers {
class Controller_Camera;
class Controller_Player;
class Controller_Skins;
class Controller_Sound;
class Controller_Touch;
}  // namespace Vorn::Controllers
namespace Vorn::Game {
class Controller_Score;
class Handler_Best_Line;
class Manager_End_Game;
}  // namespace Vorn::Game
namespace Vorn::GameCore {
class Manager_GPGS;
}
namespace Vorn::Leaderboards {
class Controller_Leaderboard;
}
namespace Vorn::StagesColors {
class Controller_Stages_Colors;
}
namespace Vorn::Tutorial {
class Checker_Tutorial_Mission;
}
namespace Vorn::UI::Leaderboard {
class Controller_Leaderboard_UI;
}

namespace Vorn::UI {

class IController_Rate_Us;

/// Links_Game_UI over the game scene's own objects. They are looked up once, on the first call
/// (the run's objects and the screens are injected into each other, so nothing is taken at
/// construction); each one missing then is a logged error naming it, and its calls do nothing.
/// What the scene does not hold (a missing league) behaves as it does when it has nothing to show:
/// without league screens both of their actions run at once, in order.
class Links_Game_UI_Scene : public Links_Game_UI {
public:
    using Dependencies = Engine::Dependencies<Engine::DiContainer&>;
    explicit Links_Game_UI_Scene(Engine::DiContainer& container) : _container(container) {}

    void Player_SetActive(bool isActive, bool isGetCurrentNpc) override;
    void Player_SetPlayerPos() override;
    void Player_PlayWinUe() override;
    void Player_AnimateBalloon() override;
    void Camera_Stop() override;
    void Camera_ResetGamePosition(bool needDisableBg) override;
    void Camera_SetMainBackgroundColor(bool isVisible) override;
    void Camera_SetHandAnimActive(bool isActive) override;
    void Camera_SetBackgrounds(bool normal, bool season, bool space) override;
    void Camera_SetBackgroundColor(Engine::Color color) override;
    int Score_Score() override;
    int Score_StageScore() override;
    void BestLine_Hide() override;
    void Touch_SetProtectorActive(bool isActive) override;
    void Sound_PlayBGM(const std::string& name, float volume, bool add) override;
    void Sound_PlaySfx(const std::string& name, float volume) override;
    void Sound_StopBgm() override;
    void StagesColors_ResetProperties() override;
    void Skins_TryUnlockUserAvailableSkins() override;
    void Tutorial_CheckMissionsToComplete() override;
    void EndGame_OnGameEnd(Game::GameMode mode, bool isWin, const std::string& levelName,
                           std::function<void(bool)> action, bool isMaxLevel) override;
    void Leaderboard_TryAddLeaderboardScore() override;
    bool Leaderboard_IsLeaderboardActivated() override;
    void LeaderboardUI_SetBackMainAction(std::function<void()> onBackMain) override;
    void LeaderboardUI_TryShowLeaderboardScreens(std::function<void()> onCloudsOut) override;
    void LeaderboardUI_ShowMainScreen() override;
    void Settings_Show() override;
    void Share() override;
    void RateUs_TryIncrementSession() override;
    void RateUs_OnGameOver(bool isWin) override;

private:
    struct Collaborators {
        Engine::Handle<Controllers::Controller_Player> player;
        Engine::Handle<Controllers::Controller_Camera> camera;
        Engine::Handle<Game::Controller_Score> score;
        Engine::Handle<Game::Handler_Best_Line> bestLine;
        Engine::Handle<Controllers::Controller_Touch> touch;
        Engine::Handle<Controllers::Controller_Sound> sound;
        Engine::Handle<Game::Manager_End_Game> endGame;
        Engine::Handle<GameCore::Manager_GPGS> gpgs;
        StagesColors::Controller_Stages_Colors* stagesColors = nullptr;
        Controllers::Controller_Skins* skins = nullptr;
        IController_Rate_Us* rateUs = nullptr;
        Tutorial::Checker_Tutorial_Mission* tutorialChecker = nullptr;
        Leaderboards::Controller_Leaderboard* leaderboard = nullptr;
        Leaderboard::Controller_Leaderboard_UI* leaderboardUI = nullptr;
    };
    /// The collaborators, resolved on the first call.
    const Collaborators& Links();

    Engine::DiContainer& _container;
    std::optional<Collaborators> _links;
    std::function<void()> _onBackMain;
};

}  // namespace Vorn::UI
