#pragma once

#include <functional>
#include <vector>

#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/Game/GameMode.h"
#include "Project/Scripts/UI/IMainMenu.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class CanvasGroup;
class DiContainer;
class Image;
class LocalizationParams;
class LocalizedText;
class SceneObject;
class Slider;
}  // namespace Engine

namespace Vorn::Configs {
class IProvider_Level_Configs;
class IProvider_Npc;
}  // namespace Vorn::Configs
namespace Vorn::Controllers {
class Controller_Gift;
class Controller_Popup;
class IController_Game;
}  // namespace Vorn::Controllers

namespace Vorn::UI {

class ClearLevelIcon;
class IGiftScreen;
class Links_Game_UI;
class Over_Panel_Game;
class Panel_Premium;
class SkinPanel;

/// The middle panel of the main screen: the Normal and Challenge starts (through the prop picker; a
/// Challenge start also under the loading cover), chapter and opponent, the chapter's cleared
/// levels, the gift bar, the equipped skins' pictures, the league, premium, settings and share
/// buttons, the run summary after a won Normal run, and the chapter-unlock animation.
class MainMenu : public Engine::Clonable<MainMenu>, public IMainMenu, public Engine::IInjectable {
public:
    static constexpr float kFadeSeconds = 0.5f;

    MainMenu() = default;

    void Construct(Links_Game_UI& links, Controllers::IController_Game& gameController,
                   Controllers::Controller_Gift& giftController, IGiftScreen& giftScreen,
                   Over_Panel_Game& gameOverPanel, SkinPanel& skinPanel,
                   Engine::Named<IMainMenuPanel, "ShopPanel"> shopPanel, Panel_Premium& premiumPanel,
                   Controllers::Controller_Popup& popupController,
                   Configs::IProvider_Level_Configs& providerLevelConfigs, Configs::IProvider_Npc& npcConfigs);
    void InjectDependencies(Engine::DiContainer& container) override;

    // IMainMenuPanel
    void EnablePanel() override;
    void DisablePanel() override;
    Engine::Transform& GetPanelTransform() override { return GetTransform(); }

    // IMainMenu
    void Enable(bool showLogo) override;
    void Disable() override;
    void OpenPremiumScreen() override;
    void UpdatePurchasedInfo() override;
    void OnChallengeStartClick(bool isOpen) override;
    void UpdateGiftSlider() override;
    bool IsMainMenu() const override;
    void ShowUnlockNewChapter(std::function<void()> exit) override;

    // buttons
    void OnArcadeStartClick();
    void OpenGameStartPopup();
    void OnPremiumButtonClick();
    void OnClickSettings();
    void OnButton_ShareClick();
    void OpenArcadeLeaderboardHandler();
    void NextUnlockNewChapter();
    /// Debug hook.
    void SetMainMenuUI(bool isActive);

    void UpdateClearLevel();
    void SetChapterAndGhostName();

    // scene values
    Engine::Handle<Engine::CanvasGroup> _selfCanvasGroup;
    Engine::Handle<Engine::SceneObject> _content;
    Engine::Handle<Engine::Slider> _giftSlider;
    std::vector<Engine::Handle<ClearLevelIcon>> _clearLevelIcons;
    Engine::Handle<Engine::LocalizationParams> _localizationParamsManager;
    Engine::Handle<Engine::LocalizedText> _localizeLabel;
    Engine::Handle<Engine::LocalizationParams> _ghostNameParamsManager;
    /// The equipped balloon and protector.
    Engine::Handle<Engine::Image> _characterImg, _mountImg;
    Engine::Handle<Engine::SceneObject> _leaderboardButton, _buttomButton, _startBtnDisAble, _pop;
    std::vector<Engine::Handle<Engine::SceneObject>> _mainMenuUI;
    Engine::Handle<Engine::CanvasGroup> _maskCanvasGroups;
    std::vector<Engine::Handle<Engine::CanvasGroup>> _mainCanvasGroups;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// The prop picker for a start of `mode`; without a picker template the run starts without props.
    void OpenPicker(Game::GameMode mode, std::function<void()> closeAction);
    void OnStartClick(const std::vector<Data::CurrencyType>& props);
    void StartUnderCover(std::vector<Data::CurrencyType> props);
    /// SetChapterAndGhostName on each language the settings panel picks, while the menu is shown.
    void ListenToLanguage(bool isListening);

    Links_Game_UI* _links = nullptr;
    Controllers::IController_Game* _gameController = nullptr;
    Controllers::Controller_Gift* _giftController = nullptr;
    IGiftScreen* _giftScreen = nullptr;
    Over_Panel_Game* _gameOverPanel = nullptr;
    SkinPanel* _skinPanel = nullptr;
    IMainMenuPanel* _shopPanel = nullptr;
    Panel_Premium* _premiumPanel = nullptr;
    Controllers::Controller_Popup* _popupController = nullptr;
    Configs::IProvider_Level_Configs* _providerLevelConfigs = nullptr;
    Configs::IProvider_Npc* _NpcConfigs = nullptr;

    Engine::SequencePtr _sequence;
    Engine::TweenPtr _tweener;
    Game::GameMode _modeToStart = Game::GameMode::Normal;
    bool isClick = false;
    std::function<void()> UnlockAnim;

    VORN_SCENE_FIELDS(_selfCanvasGroup, _content, _giftSlider, _clearLevelIcons, _localizationParamsManager,
                      _localizeLabel, _ghostNameParamsManager, _characterImg, _mountImg, _leaderboardButton,
                      _buttomButton, _startBtnDisAble, _pop, _mainMenuUI, _maskCanvasGroups, _mainCanvasGroups)
};

}  // namespace Vorn::UI
