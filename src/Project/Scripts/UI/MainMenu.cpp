/*
 * Runs the main menu: it shows and hides the screen, fills it from saved progress, and starts the
 * Arcade and Challenge runs. A start goes through OpenPicker, which remembers the mode once the
 * picker confirms; Challenge then passes through StartUnderCover, and both modes end in
 * OnStartClick, which starts the run and closes the menu. The bottom button row doubles as the
 * state that IsMainMenu reports. A chapter unlock comes in two halves, ShowUnlockNewChapter and
 * then NextUnlockNewChapter, which share _sequence and UnlockAnim. Construct has to run before the
 * rest, since most methods use its pointers untested.
 */
#include "Project/Scripts/UI/MainMenu.h"

#include <string>

#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Configs/Config_Chapter.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Controllers/Controller_Gift.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/ClearLevelIcon.h"
#include "Project/Scripts/UI/Fade_Panel.h"
#include "Project/Scripts/UI/IGiftScreen.h"
#include "Project/Scripts/UI/Links_Game_UI.h"
#include "Project/Scripts/UI/Over_Panel_Game.h"
#include "Project/Scripts/UI/Panel_Premium.h"
#include "Project/Scripts/UI/Panel_Settings.h"
#include "Project/Scripts/UI/SkinPanel.h"
#include "Project/Scripts/UI/Text_Challenge_Position.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/Localization.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Vorn::UI {

void MainMenu::Construct(Links_Game_UI& links, Controllers::IController_Game& gameController,
                         Controllers::Controller_Gift& giftController, IGiftScreen& giftScreen,
                         Over_Panel_Game& gameOverPanel, SkinPanel& skinPanel,
                         Engine::Named<IMainMenuPanel, "ShopPanel"> shopPanel, Panel_Premium& premiumPanel,
                         Controllers::Controller_Popup& popupController,
                         Configs::IProvider_Level_Configs& providerLevelConfigs, Configs::IProvider_Npc& npcConfigs) {
    // These are borrowed pointers, so the objects behind them must outlive the menu's use of them.
    _links = &links;
    _gameController = &gameController;
    _giftController = &giftController;
    _giftScreen = &giftScreen;
    _gameOverPanel = &gameOverPanel;
    _skinPanel = &skinPanel;
    _shopPanel = &static_cast<IMainMenuPanel&>(shopPanel);
    _premiumPanel = &premiumPanel;
    _popupController = &popupController;
    _providerLevelConfigs = &providerLevelConfigs;
    _NpcConfigs = &npcConfigs;
}

void MainMenu::InjectDependencies(Engine::DiContainer& container) { container.Call(*this, &MainMenu::Construct); }

void MainMenu::Start() {
    // Without injection the menu stays as the scene left it; Enable would dereference null
    // pointers.
    if (!_links) return;
    UpdatePurchasedInfo();
    Enable(true);
}

void MainMenu::OnDestroy() {
    // The field is emptied before Kill, so anything that runs during the kill no longer finds the
    // old tween there.
    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
    if (auto t = std::exchange(_tweener, nullptr)) t->Kill();
}

// ---- showing ----

void MainMenu::Enable(bool showLogo) {
    _links->Player_SetPlayerPos();
    _links->Player_SetActive(true, true);
    GetSceneObject().SetActive(true);
    if (auto* content = _content.Get()) content->SetActive(true);
    if (auto* row = _buttomButton.Get()) row->SetActive(true);
    // showLogo acts on nothing but the game-over panel, which is shown when it is false.
    _gameOverPanel->SetActivePanel(!showLogo);
    if (auto* overlay = _startBtnDisAble.Get())
        overlay->SetActive(Engine::Prefs::GetInt("isCompleteAllChapter", 0) == 1);
    UpdateGiftSlider();
    UpdateClearLevel();
    SetChapterAndGhostName();
    // Both sprites are read from the skin panel again at each opening, so a changed skin or mount
    // shows up here.
    if (auto* image = _characterImg.Get()) image->SetSprite(_skinPanel->GetCharacterImg());
    if (auto* image = _mountImg.Get()) image->SetSprite(_skinPanel->GetMountImg());
    if (auto* league = _leaderboardButton.Get()) league->SetActive(_links->Leaderboard_IsLeaderboardActivated());
    Analytics::EventLog_Game().LogOpenWindow("main");
}

void MainMenu::Disable() {
    _links->Player_SetPlayerPos();
    _gameOverPanel->SetActivePanel(false);
    // A run of any mode leaves the main screen, a Season or Space run too (they start from the
    // premium panel, not through OnStartClick): IsMainMenu reads false until Enable.
    if (auto* row = _buttomButton.Get()) row->SetActive(false);
}

// Enable comes first, so the object is active and its contents are current before the fade begins.
void MainMenu::EnablePanel() {
    Enable(true);
    ListenToLanguage(true);
    // Both fades work on the same canvas group, so one still running is stopped first; otherwise a
    // quick close and reopen would have two tweens setting one alpha.
    if (auto t = std::exchange(_tweener, nullptr)) t->Kill();
    _tweener = Fade_Panel::In(GetSceneObject(), _selfCanvasGroup.Get(), kFadeSeconds);
}

void MainMenu::DisablePanel() {
    ListenToLanguage(false);
    if (auto t = std::exchange(_tweener, nullptr)) t->Kill();
    _tweener = Fade_Panel::Out(GetSceneObject(), _selfCanvasGroup.Get(), kFadeSeconds);
}

void MainMenu::ListenToLanguage(bool isListening) {
    auto* settings = Panel_Settings::Instance();
    if (!settings) return;
    const auto handler = Engine::Delegate<void()>::Bind(this, &MainMenu::SetChapterAndGhostName);
    // The removal also serves as the unsubscription when isListening is false.
    settings->ChangeLanguageEvent().Remove(handler);  // never twice
    if (isListening) settings->ChangeLanguageEvent().Add(handler);
}

void MainMenu::UpdatePurchasedInfo() { _premiumPanel->UpdateSeasonsStatsTexts(); }

void MainMenu::UpdateGiftSlider() {
    _giftController->InitGiftValues();
    auto* slider = _giftSlider.Get();
    // InitGiftValues has to come before this question, and with no gifts left the slider is hidden
    // and the gift screen is not tried.
    if (!_giftController->HasGiftsToGive()) {
        if (slider) slider->GetSceneObject().SetActive(false);
        return;
    }
    _giftController->TryGetGift();
    _giftScreen->TryEnableScreen();
    // Read after TryGetGift, so the slider shows the progress as it stands once a due gift has
    // been handled.
    if (slider) slider->SetValue(_giftController->GetGiftProgress());
}

void MainMenu::UpdateClearLevel() {
    // Once every chapter is cleared the saved chapter lies past the table: the last one is shown.
    const int n = PlayedChapterLevelCount(*_providerLevelConfigs);
    // l counts the levels passed and n the levels in the chapter. With n = 5, l = 2 and eight
    // icons, icons 0 and 1 show as cleared, 2 to 4 as pending, and 5 to 7 are hidden.
    const int l = Data::Manager_Save_Load::getCurrentChallenge_Level();
    for (int i = 0; i < static_cast<int>(_clearLevelIcons.size()); ++i) {
        auto* icon = _clearLevelIcons[i].Get();
        if (!icon) continue;
        icon->SetIcon(i < l);
        icon->GetSceneObject().SetActive(i < n);
    }
}

// Also the handler for a language change, so the NPC's name is translated afresh on each call. The
// NPC lookup can give null and is tested before its name is read.
void MainMenu::SetChapterAndGhostName() {
    if (auto* params = _localizationParamsManager.Get()) params->SetParameterValue("0", ChallengePositionText());
    if (auto* label = _localizeLabel.Get()) label->SetTerm("HOME_CHPT");
    if (auto* params = _ghostNameParamsManager.Get()) {
        const Configs::Npc* npc = _NpcConfigs->GetNpcObject(Data::Manager_Save_Load::getCurrentChallenge_Npc());
        params->SetParameterValue("1", npc ? Engine::Localization::GetTranslation(npc->Name) : "");
    }
}

// A menu with no button row set reads as not being on the main screen.
bool MainMenu::IsMainMenu() const { return _buttomButton && _buttomButton->ActiveSelf(); }

// ---- starts ----

void MainMenu::OpenPicker(Game::GameMode mode, std::function<void()> closeAction) {
    // The popup can call back after the menu is gone, so the callbacks hold a handle and test it
    // rather than capturing this.
    Engine::Handle<MainMenu> self(this);
    auto start = [self, mode](const std::vector<Data::CurrencyType>& props) {
        auto* menu = self.Get();
        if (!menu) return;
        // Set on confirmation and not when the picker opens, so closing the picker leaves the
        // earlier mode in place.
        menu->_modeToStart = mode;
        if (mode == Game::GameMode::Challenge) menu->StartUnderCover(props);
        else menu->OnStartClick(props);
    };
    try {
        _popupController->GetPopup<Controllers::GameStartPopup>().Init(start, std::move(closeAction));
    } catch (const Controllers::PopupTemplateMissing&) {
        // closeAction is not run on this path. For Challenge that is fine, because StartUnderCover
        // sees to releasing isClick itself.
        start({});  // no picker: the run starts without props
    }
}

void MainMenu::OnArcadeStartClick() {
    // Arcade does not take the isClick guard, so its close action has nothing to release.
    OpenPicker(Game::GameMode::Normal, [] {});
}

// The props are copied into the callback because it may run after the caller's list is gone.
// Without the cover popup the same two steps, releasing isClick and starting the run, happen at
// once.
void MainMenu::StartUnderCover(std::vector<Data::CurrencyType> props) {
    Engine::Handle<MainMenu> self(this);
    try {
        _popupController->GetPopup<Controllers::LoadingInGame>().SetCallBack(
            [self] {
                if (auto* menu = self.Get()) menu->isClick = false;
            },
            [self, props] {
                if (auto* menu = self.Get()) menu->OnStartClick(props);
            },
            1.0f);
    } catch (const Controllers::PopupTemplateMissing&) {
        isClick = false;
        OnStartClick(props);
    }
}

void MainMenu::OpenGameStartPopup() {
    if (isClick) return;
    // Set before OpenPicker, which can run the whole start before returning when there are no
    // popups; setting it afterwards would undo that release and block the next click.
    isClick = true;
    // Every chapter is done: the start stays locked (and its overlay shows).
    if (Engine::Prefs::GetInt("isCompleteAllChapter", 0) == 1) return;
    Engine::Handle<MainMenu> self(this);
    OpenPicker(Game::GameMode::Challenge, [self] {
        if (auto* menu = self.Get()) menu->isClick = false;
    });
}

// Any other value of _modeToStart starts no run here, yet the menu still closes.
void MainMenu::OnStartClick(const std::vector<Data::CurrencyType>& props) {
    if (_modeToStart == Game::GameMode::Challenge) _gameController->StartChallengeMode(props);
    else if (_modeToStart == Game::GameMode::Normal) _gameController->StartArcadeMode(props);
    _links->RateUs_TryIncrementSession();
    _shopPanel->DisablePanel();
    _skinPanel->DisablePanel();
    DisablePanel();
    // Hidden at once and not left to the fade, so IsMainMenu turns false as soon as the run
    // starts.
    if (auto* row = _buttomButton.Get()) row->SetActive(false);
}

void MainMenu::OnChallengeStartClick(bool isOpen) {
    Enable(true);
    if (isOpen) OpenGameStartPopup();
}

// ---- chapter unlock ----

void MainMenu::ShowUnlockNewChapter(std::function<void()> exit) {
    // Enable fills the menu in with the new chapter while its main groups are about to be made
    // invisible; the exit action is only stored, and runs at the end of NextUnlockNewChapter.
    Enable(true);
    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
    UnlockAnim = std::move(exit);
    if (auto* pop = _pop.Get()) pop->SetActive(false);
    auto* mask = _maskCanvasGroups.Get();
    if (mask) mask->GetSceneObject().SetActive(true);
    for (auto& h : _mainCanvasGroups)
        if (auto* g = h.Get()) g->SetAlpha(0.0f);
    // After 1.5 s the mask fades to half opacity over 1 s, so this half takes 2.5 s and then holds
    // until NextUnlockNewChapter.
    _sequence = Engine::Tweens::NewSequence()->AppendInterval(1.5f);
    if (mask) _sequence->Append(Engine::Tweens::Fade(*mask, 0.5f, 1.0f)->SetEase(Engine::Ease::Linear));
}

void MainMenu::NextUnlockNewChapter() {
    // Stopping the first half here lets the second begin early; the mask then fades out from
    // whatever alpha it has reached.
    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
    _sequence = Engine::Tweens::NewSequence();
    if (auto* mask = _maskCanvasGroups.Get())
        _sequence->Append(Engine::Tweens::Fade(*mask, 0.0f, 0.5f)->SetEase(Engine::Ease::Linear));
    bool first = true;
    for (auto& h : _mainCanvasGroups) {
        auto* g = h.Get();
        if (!g) continue;
        auto fade = Engine::Tweens::Fade(*g, 1.0f, 0.5f)->SetEase(Engine::Ease::Linear);
        // The first group present is appended, so it starts after the mask has gone, and the
        // others join it. A flag is used instead of the index because empty slots are skipped:
        // with slot 0 empty, slot 1 must be the one appended. With a mask, the groups run from 0.5
        // s to 1 s.
        if (first) _sequence->Append(fade);
        else _sequence->Join(fade);
        first = false;
    }
    Engine::Handle<MainMenu> self(this);
    _sequence->AppendCallback([self] {
        auto* menu = self.Get();
        if (!menu) return;
        if (auto* mask = menu->_maskCanvasGroups.Get()) mask->GetSceneObject().SetActive(false);
        if (auto* pop = menu->_pop.Get()) pop->SetActive(true);
        // The action is taken out before it is called, so it runs once and may itself store a new
        // one through ShowUnlockNewChapter.
        if (auto unlock = std::exchange(menu->UnlockAnim, nullptr)) unlock();
    });
}

// ---- other buttons ----

void MainMenu::OnPremiumButtonClick() {
    Engine::Handle<MainMenu> self(this);
    // Hiding the menu is left to the premium panel's callback, so this method does not hide it by
    // itself.
    _premiumPanel->TryOpenPanel([self] {
        if (auto* menu = self.Get()) menu->GetSceneObject().SetActive(false);
    });
}

void MainMenu::OpenPremiumScreen() { OnPremiumButtonClick(); }
void MainMenu::OnClickSettings() { _links->Settings_Show(); }
void MainMenu::OnButton_ShareClick() { _links->Share(); }
void MainMenu::OpenArcadeLeaderboardHandler() { _links->LeaderboardUI_ShowMainScreen(); }

void MainMenu::SetMainMenuUI(bool isActive) {
    // Empty slots in the list are skipped.
    for (auto& h : _mainMenuUI)
        if (auto* o = h.Get()) o->SetActive(isActive);
}

}  // namespace Vorn::UI
