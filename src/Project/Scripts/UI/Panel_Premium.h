#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class Button;
class DiContainer;
class RichText;
}  // namespace Engine

namespace Vorn::Advertising {
class Up_Check_Connection_Pop;
}
namespace Vorn::Controllers {
class IController_Game;
}

namespace Vorn::UI {

class IMainMenu;
class IMainScenePanel;

/// The screen that starts the Season and Space modes: each mode's best score and attempts, a
/// button per mode, the privacy and terms pages, and the way back to the main menu (which hides
/// itself while this is open). A mode's run closes the panel and the tab bar's background.
class Panel_Premium : public Engine::Clonable<Panel_Premium>, public Engine::IInjectable {
public:
    /// The window id of its "open_window" event.
    static constexpr const char* kWindowId = "premium";

    Panel_Premium() = default;

    void Construct(Controllers::IController_Game& gameController, IMainMenu& mainMenu, IMainScenePanel& mainScenePanel,
                   Advertising::Up_Check_Connection_Pop& checkConnectionPopUp);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Hides the no-connection banner, shows the panel, then runs `onOpened` (when given).
    void TryOpenPanel(std::function<void()> onOpened);
    void UpdateSeasonsStatsTexts();
    void UpdatePanelInfo() { UpdateSeasonsStatsTexts(); }

    // buttons
    void OnCloseButtonClick();
    void OnPrivacyButtonClick();
    void OnTermsButtonClick();
    void OnSeasonModeButtonClick();
    void OnSpaceModeButtonClick();

    // scene values
    Engine::Handle<Engine::Button> closeButton, privacyButton, termsButton;
    std::string privacyUrl, termsUrl;
    Engine::Handle<Engine::RichText> _seasonBest, _seasonAttempt, _spaceBest, _spaceAttempt;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// What a mode's start leaves behind it: the panel and the tab bar's background go.
    void CloseForRun();

    Controllers::IController_Game* _gameController = nullptr;
    IMainMenu* _mainMenu = nullptr;
    IMainScenePanel* _mainScenePanel = nullptr;
    Advertising::Up_Check_Connection_Pop* _checkConnectionPopUp = nullptr;

    VORN_SCENE_FIELDS(closeButton, privacyButton, termsButton, privacyUrl, termsUrl, _seasonBest, _seasonAttempt,
                      _spaceBest, _spaceAttempt)
};

}  // namespace Vorn::UI
