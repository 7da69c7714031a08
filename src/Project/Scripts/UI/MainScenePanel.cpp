/*
 * Keeps one of three panels current and slides between them when a tab is clicked. Clicks pass
 * through OnTab, which drops repeats, to SetPanel, where panels, tab buttons and the slide are
 * handled; start-up and the return from a game call SetPanel directly and skip the animation.
 * _currentPanel and _lastNavigate have to change together, since the next switch takes its
 * outgoing panel and its direction from them.
 */
#include "Project/Scripts/UI/MainScenePanel.h"

#include "Project/Scripts/UI/IMainMenu.h"
#include "Project/Scripts/UI/Navigate_Button.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

void MainScenePanel::Construct(Engine::Named<IMainMenuPanel, "SkinPanel"> skinPanel,
                               Engine::Named<IMainMenuPanel, "ShopPanel"> shopPanel, IMainMenu& mainMenu) {
    // The wrapper is passed by value, so the address is taken of the panel it converts to, not of
    // the parameter, which ends with this call.
    _skinPanel = &static_cast<IMainMenuPanel&>(skinPanel);
    _shopPanel = &static_cast<IMainMenuPanel&>(shopPanel);
    _mainMenu = &mainMenu;
}

void MainScenePanel::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &MainScenePanel::Construct);
}

void MainScenePanel::Start() {
    if (!_mainMenu) return;
    // With the menu already current, SetPanel below turns it off and on again but does not slide,
    // as _lastNavigate is still None.
    if (!_currentPanel) _currentPanel = _mainMenu;
    _shopPanel->DisablePanel();
    _skinPanel->DisablePanel();
    SetPanel(MainMenuNavigate::MainMenu, true);
}

void MainScenePanel::OnDestroy() {
    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
}

IMainMenuPanel* MainScenePanel::PanelOf(MainMenuNavigate navigate) const {
    switch (navigate) {
        case MainMenuNavigate::Shop: return _shopPanel;
        case MainMenuNavigate::MainMenu: return _mainMenu;
        case MainMenuNavigate::Skin: return _skinPanel;
        case MainMenuNavigate::None: break;
    }
    // None keeps the current panel, so SetPanel re-enables it and leaves no tab selected.
    return _currentPanel;
}

void MainScenePanel::SetPanel(MainMenuNavigate navigate, bool isComplete) {
    // Stops a slide still under way, which would otherwise go on moving panels that the new slide
    // is about to place.
    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
    IMainMenuPanel* old = _currentPanel;
    if (old) old->DisablePanel();
    _currentPanel = PanelOf(navigate);
    if (_currentPanel) _currentPanel->EnablePanel();
    if (auto* b = _shopButton.Get()) b->Setup(navigate == MainMenuNavigate::Shop, isComplete);
    if (auto* b = _mainMenuButton.Get()) b->Setup(navigate == MainMenuNavigate::MainMenu, isComplete);
    if (auto* b = _skinButton.Get()) b->Setup(navigate == MainMenuNavigate::Skin, isComplete);
    if (_lastNavigate != MainMenuNavigate::None && _lastNavigate != navigate && _currentPanel && old &&
        _currentPanel != old) {
        float width = 540.0f;
        if (auto* rect = GetComponent<Engine::RectTransform>()) width = rect->GetRect().width;
        // From Shop (1) to Skin (3) at width 540, the new panel starts at x = 540 and the old one
        // leaves to -540. On the way back the sign flips: the new one enters from -540 and the old
        // one leaves to 540.
        if (static_cast<int>(navigate) < static_cast<int>(_lastNavigate)) width = -width;
        auto& incoming = _currentPanel->GetPanelTransform();
        auto position = incoming.LocalPosition();
        incoming.SetLocalPosition({width, position.y, position.z});
        _sequence = Engine::Tweens::NewSequence()
                        ->Append(Engine::Tweens::LocalMoveX(incoming, 0.0f, kSlideSeconds))
                        ->Join(Engine::Tweens::LocalMoveX(old->GetPanelTransform(), -width, kSlideSeconds));
        // Jumps to the end positions, so the panels rest where a full slide would leave them.
        if (isComplete) _sequence->Complete();
    }
    _lastNavigate = navigate;
}

void MainScenePanel::OnTab(MainMenuNavigate navigate) {
    if (navigate == _lastNavigate) return;
    SetPanel(navigate, false);
}

void MainScenePanel::OnShopClick() { OnTab(MainMenuNavigate::Shop); }
void MainScenePanel::OnSkinClick() { OnTab(MainMenuNavigate::Skin); }
void MainScenePanel::OnMainMenuClick() { OnTab(MainMenuNavigate::MainMenu); }

void MainScenePanel::StartGame() {
    if (auto* bg = _panelBg.Get()) bg->SetActive(false);
}

void MainScenePanel::ExitGame() {
    if (auto* bg = _panelBg.Get()) bg->SetActive(true);
    SetPanel(MainMenuNavigate::MainMenu, true);
}

bool MainScenePanel::IsMainMenu() const { return _mainMenu && _mainMenu->IsMainMenu(); }

}  // namespace Vorn::UI
