#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Project/Scripts/Game/GameMode.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"

namespace Engine {
class DiContainer;
class Image;
}  // namespace Engine

namespace Vorn::Configs {
class Config_Level;
class IProvider_Level_Configs;
}  // namespace Vorn::Configs
namespace Vorn::Controllers {
class Controller_Popup;
class IController_Game;
class IController_Level;
}  // namespace Vorn::Controllers

namespace Vorn::UI {

class IMainMenu;
class IMainScenePanel;
class IManager_Continue;
class IPanel_Arcade_Game;
class Links_Game_UI;

/// The game-flow coordinator: the one scene object through which gameplay drives the screens of the
/// game scene. It switches between the menu and the head-up display per mode and runs the end of a
/// run: the loss flash, the win animation, the continue offer, the end panel, the interstitial
/// "LevelWin" or "LevelLose", the league screens, the clean-up and the way back to the menu or into
/// the chapter-unlock animation. Main thread only; waits are in game time.
class UIManager : public Engine::Clonable<UIManager>, public Engine::IInjectable {
public:
    /// Seconds of the white flash after a loss.
    static constexpr float kFlashSeconds = 1.5f;
    /// The main camera's colour on the menu: RGB 90, 192, 222.
    static constexpr Engine::Color kMenuBackgroundColor{0.3529412f, 0.7529412f, 0.87058824f, 1.0f};

    UIManager() = default;

    void Construct(Configs::IProvider_Level_Configs& levelConfigsProvider, IManager_Continue& continueManager,
                   IPanel_Arcade_Game& arcadeGamePanel, IMainMenu& mainMenu, IMainScenePanel& mainScenePanel,
                   Controllers::IController_Game& gameController, Controllers::IController_Level& levelController,
                   Links_Game_UI& links, Controllers::Controller_Popup& popupController);
    void InjectDependencies(Engine::DiContainer& container) override;

    // mode switches at a run start
    /// Normal and Challenge: main menu off, head-up display on.
    virtual void EnableGameUIArcade();
    virtual void EnableSeasonUI();
    virtual void EnableSpaceUI();
    virtual void EnableGameUIChallenge();
    virtual void DisableGameUIArcade();
    virtual void DisableGameUI();
    virtual void DisableGameUIChallenge();

    // in-run display
    /// At the first touch of a run.
    virtual void DisableHomeButton();
    virtual void SetProtectText(bool value);
    /// The revive countdown; `action` runs after it.
    virtual void ShowRevive(std::function<void()> action);

    // end of a run
    /// Starts the end-of-run sequence; the results are already applied. `levelName` is "c-l", one-based.
    virtual void GameOverHandler(bool isWin, const std::string& levelName);
    virtual void EnablePanel_Continue(bool isWin, const std::string& levelName);
    virtual Engine::Task<> PlayWinUe(std::function<void()> action, bool isMaxLevel);
    /// Back from a run to the main menu; `showArcadeInfo` shows the run summary.
    virtual void OnHomeClick(bool showArcadeInfo);

    // gold and shop
    /// Pays `cost` gold; false (and the shop opens) when gold is short.
    virtual bool ReduceCurrency(int cost, const std::string& source);
    virtual void JumpShop();

    // challenge position
    /// The saved challenge level is the last of the saved chapter.
    virtual bool IsChapterMaxLevel();
    /// The saved challenge chapter is the last one.
    virtual bool IsMaxChapter();
    virtual std::shared_ptr<Configs::Config_Level> GetCurrentLevel();

    /// Whether "c-l" names the last level of chapter c in the level tables (false past the table).
    bool IsLastLevelOfChapter(const std::string& levelName) const;

    /// The full-screen white flash. Scene data.
    Engine::Handle<Engine::Image> _flash;

protected:
    void OnDestroy() override;

private:
    void OnDecline(bool isWin, const std::string& levelName);
    void ExitRun(bool isNext, bool isWin, const std::string& placement);
    void CleanUpRun();
    void BackToMenu(bool isNext, bool isWin);
    /// The world behind the menu: the camera home and still, the normal sky shown, no run's line.
    void ShowMenuWorld();

    Configs::IProvider_Level_Configs* _levelConfigsProvider = nullptr;
    IManager_Continue* _continueManager = nullptr;
    IPanel_Arcade_Game* _arcadeGamePanel = nullptr;
    IMainMenu* _mainMenu = nullptr;
    IMainScenePanel* _mainScenePanel = nullptr;
    Controllers::IController_Game* _gameController = nullptr;
    Controllers::IController_Level* _levelController = nullptr;
    Links_Game_UI* _links = nullptr;
    Controllers::Controller_Popup* _popupController = nullptr;
    Engine::TweenPtr _flashTween;

    VORN_SCENE_FIELDS(_flash)
};

}  // namespace Vorn::UI
