#pragma once

#include <functional>

#include "Project/Scripts/UI/IManager_Continue.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class LocalizationParams;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::Advertising {
class Controller_Advertising;
}
namespace Vorn::Controllers {
class IController_Game;
class IController_Level;
}  // namespace Vorn::Controllers

namespace Vorn::UI {

class IPanel_Arcade_Game;
class Links_Game_UI;
class UIManager;

/// The continue offer after a run: a gold continue ("lose_cost") and a rewarded-video continue,
/// each at most once per run, and at most "continue_count" continues, one fewer while no rewarded
/// video is ready. The panel is this component's object. Main thread only.
class Manager_Continue : public Engine::Clonable<Manager_Continue>,
                         public IManager_Continue,
                         public Engine::IInjectable {
public:
    static constexpr const char* MaxContinueCountKey = "continue_count";
    static constexpr int kDefaultMaxContinueCount = 2;
    static constexpr const char* LoseCostKey = "lose_cost";

    Manager_Continue() = default;

    void Construct(Controllers::IController_Game& gameController, Links_Game_UI& links,
                   Advertising::Controller_Advertising& advertisingController, UIManager& uiManager,
                   IPanel_Arcade_Game& panelArcadeGame, Controllers::IController_Level& controllerLevel);
    void InjectDependencies(Engine::DiContainer& container) override;

    // IManager_Continue
    /// `canContinue` is read as: the run was won.
    void EnablePanel(bool canContinue, std::function<void()> onDecline) override;
    void DisablePanel() override;
    void ResetCounter() override;

    // buttons
    void OnPayClick();
    void OnContinueClick();
    /// Also the panel's decline button.
    void NoThanks();

    bool CanContinue();
    void Completed();
    void SendPopUpEvent(bool result);

    /// A rewarded-video continue was taken in this run. Read by the interstitial gate.
    static bool IsContinueUsed() { return _continueUsed; }
    /// A gold continue was taken in this run. Read by the interstitial gate.
    static bool IsPayUsed() { return _payUsed; }
    int ContinueCount() const { return _continueCount; }

    // scene values
    Engine::Handle<Engine::LocalizationParams> chapterParamsManager;
    Engine::Handle<Engine::RichText> payText;
    Engine::Handle<Engine::SceneObject> _payButton;
    Engine::Handle<Engine::SceneObject> _adButton;

private:
    static inline bool _continueUsed = false;
    static inline bool _payUsed = false;

    Controllers::IController_Game* _gameController = nullptr;
    Links_Game_UI* _links = nullptr;
    Advertising::Controller_Advertising* _advertisingController = nullptr;
    UIManager* _uiManager = nullptr;
    IPanel_Arcade_Game* _panelArcadeGame = nullptr;
    Controllers::IController_Level* _controllerLevel = nullptr;

    int _continueCount = 0;
    std::function<void()> _onDecline;
    bool _variantSelected = false;

    VORN_SCENE_FIELDS(chapterParamsManager, payText, _payButton, _adButton)
};

}  // namespace Vorn::UI
