#pragma once

#include <functional>
#include <string>

#include "Project/Scripts/Game/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class Button;
class DiContainer;
class LocalizationParams;
class RichText;
class SceneObject;
}  // namespace Engine
namespace Vorn::Advertising {
class Controller_Advertising;
}
namespace Vorn::Controllers {
class Controller_Player;
class IController_Level;
}  // namespace Vorn::Controllers
namespace Vorn::UI {
class IController_Rate_Us;
class IPanel_Arcade_Game;
class UIManager;
}  // namespace Vorn::UI

namespace Vorn::Game {

/// The panel that follows a won run: the challenge win reward with its rewarded-video button, and
/// the closing step that offers the end-of-game interstitial and counts the game for the rate-us
/// prompt. The panel is this component's object.
class Manager_End_Game : public Engine::Clonable<Manager_End_Game>, public Engine::IInjectable {
public:
    Manager_End_Game() = default;

    void Construct(UI::UIManager& uiManager, UI::IController_Rate_Us& rateUs,
                   Advertising::Controller_Advertising& advertising, Controllers::IController_Level& levelController,
                   Controllers::Controller_Player& playerController, UI::IPanel_Arcade_Game& arcadeGamePanel);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// After a won run, once the continue offer is over. `isMaxLevel` is not used.
    void OnGameEnd(GameMode mode, bool isWin, const std::string& levelName, std::function<void(bool)> action,
                   bool isMaxLevel);

    // buttons
    void OnClick_Next();
    void OnClick_Ad();
    void OnClick_Close();

    // scene references
    Engine::Handle<Engine::LocalizationParams> chapterParamsManager;
    Engine::Handle<Engine::RichText> rewardAmount;
    Engine::Handle<Engine::Button> nextBtn;
    Engine::Handle<Engine::Button> adBtn;
    Engine::Handle<Engine::SceneObject> _content;
    float _pauseSecondsValue = 3.0f;

private:
    void TryShowLeaderboardAnimation(const std::function<void()>& onNextClick);
    void ShowPanel(bool isActive);
    static int WinReward();

    GameMode _currentGameMode = GameMode::Normal;
    bool _isWinLastGame = false;
    std::function<void(bool)> _action;

    UI::UIManager* _uiManager = nullptr;
    UI::IController_Rate_Us* _rateUs = nullptr;
    Advertising::Controller_Advertising* _advertising = nullptr;
    Controllers::IController_Level* _levelController = nullptr;
    Controllers::Controller_Player* _playerController = nullptr;
    UI::IPanel_Arcade_Game* _arcadeGamePanel = nullptr;

    VORN_SCENE_FIELDS(chapterParamsManager, rewardAmount, nextBtn, adBtn, _content, _pauseSecondsValue)
};

}  // namespace Vorn::Game
