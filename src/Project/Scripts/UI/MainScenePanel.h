#pragma once

#include "Project/Scripts/UI/IMainScenePanel.h"
#include "Project/Scripts/UI/MainMenuNavigate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class DiContainer;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI {

class IMainMenu;
class IMainMenuPanel;
class Navigate_Button;

/// The main screen's tab bar: shop, main menu and skins side by side; a tab switch slides the new
/// panel in by the bar's width in 0.5 s and the old one out.
class MainScenePanel : public Engine::Clonable<MainScenePanel>, public IMainScenePanel, public Engine::IInjectable {
public:
    static constexpr float kSlideSeconds = 0.5f;

    MainScenePanel() = default;

    void Construct(Engine::Named<IMainMenuPanel, "SkinPanel"> skinPanel,
                   Engine::Named<IMainMenuPanel, "ShopPanel"> shopPanel, IMainMenu& mainMenu);
    void InjectDependencies(Engine::DiContainer& container) override;

    bool IsMainMenu() const override;
    void OnShopClick() override;
    void OnSkinClick() override;
    void OnMainMenuClick() override;
    void StartGame() override;
    void ExitGame() override;

    void SetPanel(MainMenuNavigate navigate, bool isComplete);
    MainMenuNavigate LastNavigate() const { return _lastNavigate; }
    IMainMenuPanel* CurrentPanel() const { return _currentPanel; }

    // scene values
    Engine::Handle<Engine::SceneObject> _panelBg;
    Engine::Handle<Navigate_Button> _shopButton, _mainMenuButton, _skinButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTab(MainMenuNavigate navigate);
    IMainMenuPanel* PanelOf(MainMenuNavigate navigate) const;

    IMainMenuPanel* _skinPanel = nullptr;
    IMainMenuPanel* _shopPanel = nullptr;
    IMainMenu* _mainMenu = nullptr;
    IMainMenuPanel* _currentPanel = nullptr;
    MainMenuNavigate _lastNavigate = MainMenuNavigate::None;
    Engine::SequencePtr _sequence;

    VORN_SCENE_FIELDS(_panelBg, _shopButton, _mainMenuButton, _skinButton)
};

}  // namespace Vorn::UI
