/*
 * Runs the screen that shows the stored Season and Space results and starts either mode. Awake
 * adds the listeners of the close, privacy and terms buttons and OnDestroy removes them; the two
 * mode handlers are left for the code that builds the buttons to attach. A mode start goes to the
 * game controller first and then through CloseForRun, while closing leads back to the main menu.
 */
#include "Project/Scripts/UI/Panel_Premium.h"

#include "Project/Scripts/Advertising/Up_Check_Connection_Pop.h"
#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/IMainMenu.h"
#include "Project/Scripts/UI/IMainScenePanel.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/outside/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

// Only addresses are kept, so the four objects must outlive the panel's use of them.
void Panel_Premium::Construct(Controllers::IController_Game& gameController, IMainMenu& mainMenu,
                              IMainScenePanel& mainScenePanel,
                              Advertising::Up_Check_Connection_Pop& checkConnectionPopUp) {
    _gameController = &gameController;
    _mainMenu = &mainMenu;
    _mainScenePanel = &mainScenePanel;
    _checkConnectionPopUp = &checkConnectionPopUp;
}

void Panel_Premium::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Panel_Premium::Construct);
}

namespace {
using Listener = Engine::Delegate<void()>;
}

void Panel_Premium::Awake() {
    if (auto* b = closeButton.Get()) b->OnClick().AddListener(Listener::Bind(this, &Panel_Premium::OnCloseButtonClick));
    if (auto* b = privacyButton.Get())
        b->OnClick().AddListener(Listener::Bind(this, &Panel_Premium::OnPrivacyButtonClick));
    if (auto* b = termsButton.Get()) b->OnClick().AddListener(Listener::Bind(this, &Panel_Premium::OnTermsButtonClick));
}

void Panel_Premium::OnDestroy() {
    // The delegates are built afresh from the same object and methods as in Awake, so removal has
    // to match them by value. Left in place, a listener could call a destroyed panel from a button
    // that outlives it.
    if (auto* b = closeButton.Get())
        b->OnClick().RemoveListener(Listener::Bind(this, &Panel_Premium::OnCloseButtonClick));
    if (auto* b = privacyButton.Get())
        b->OnClick().RemoveListener(Listener::Bind(this, &Panel_Premium::OnPrivacyButtonClick));
    if (auto* b = termsButton.Get())
        b->OnClick().RemoveListener(Listener::Bind(this, &Panel_Premium::OnTermsButtonClick));
}

void Panel_Premium::OnEnable() {
    // Done at each activation, so results from a run played since the last opening are picked up.
    UpdateSeasonsStatsTexts();
    Analytics::EventLog_Game().LogOpenWindow(kWindowId);
}

void Panel_Premium::TryOpenPanel(std::function<void()> onOpened) {
    if (_checkConnectionPopUp) _checkConnectionPopUp->ForceDisablePanel();
    GetSceneObject().SetActive(true);
    // The callback runs after the panel is activated. An empty std::function would throw when
    // called, hence the test.
    if (onOpened) onOpened();
}

void Panel_Premium::UpdateSeasonsStatsTexts() {
    using Data::Manager_Save_Load;
    if (auto* t = _seasonBest.Get()) t->SetText(std::to_string(Manager_Save_Load::getSeasonBest()));
    // Attempts carry a leading "#", so 3 reads "#3", while best scores are bare numbers.
    if (auto* t = _seasonAttempt.Get()) t->SetText("#" + std::to_string(Manager_Save_Load::getSeasonAttempt()));
    if (auto* t = _spaceBest.Get()) t->SetText(std::to_string(Manager_Save_Load::getSpaceBest()));
    if (auto* t = _spaceAttempt.Get()) t->SetText("#" + std::to_string(Manager_Save_Load::getSpaceAttempt()));
}

void Panel_Premium::OnCloseButtonClick() {
    GetSceneObject().SetActive(false);
    // Only this way out brings the menu back; CloseForRun hands over to the scene panel instead.
    _mainMenu->Enable(true);
}

void Panel_Premium::OnPrivacyButtonClick() { Outside::UrlOpener::OpenUrl(privacyUrl); }
void Panel_Premium::OnTermsButtonClick() { Outside::UrlOpener::OpenUrl(termsUrl); }

void Panel_Premium::OnSeasonModeButtonClick() {
    // The mode is started before the scene panel's StartGame is called from CloseForRun; keep this
    // order in both mode handlers.
    _gameController->StartSeasonMode();
    CloseForRun();
}

void Panel_Premium::OnSpaceModeButtonClick() {
    _gameController->StartSpaceMode();
    CloseForRun();
}

void Panel_Premium::CloseForRun() {
    GetSceneObject().SetActive(false);
    _mainScenePanel->StartGame();
}

}  // namespace Vorn::UI
