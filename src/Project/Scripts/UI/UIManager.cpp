/*
 * Carries a run from its start to the menu by calling the panels, controllers and links that
 * Construct stores; those pointers must be set before other calls. A finished run goes through a
 * chain of callbacks: GameOverHandler, EnablePanel_Continue, OnDecline, ExitRun, then BackToMenu
 * and CleanUpRun. The win flag travels along the chain as an argument or a capture, not as a
 * field. Steps that may come late hold a handle to the manager and do nothing once it is gone. The
 * challenge queries at the end compare zero-based saved indices with the level tables.
 */
#include "Project/Scripts/UI/UIManager.h"

#include <charconv>
#include <typeinfo>

#include "Project/Scripts/Configs/Config_Chapter.h"
#include "Project/Scripts/Configs/Config_Level.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/UI/IMainMenu.h"
#include "Project/Scripts/UI/IMainScenePanel.h"
#include "Project/Scripts/UI/IManager_Continue.h"
#include "Project/Scripts/UI/IPanel_Arcade_Game.h"
#include "Project/Scripts/UI/Links_Game_UI.h"
#include "Project/Scripts/UI/ShopPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tasks.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"

namespace Vorn::UI {

void UIManager::OnDestroy() {
    // The field is emptied before Kill, so anything that Kill sets off finds no tween left here.
    if (auto t = std::exchange(_flashTween, nullptr)) t->Kill();
}

void UIManager::Construct(Configs::IProvider_Level_Configs& levelConfigsProvider, IManager_Continue& continueManager,
                          IPanel_Arcade_Game& arcadeGamePanel, IMainMenu& mainMenu, IMainScenePanel& mainScenePanel,
                          Controllers::IController_Game& gameController,
                          Controllers::IController_Level& levelController, Links_Game_UI& links,
                          Controllers::Controller_Popup& popupController) {
    _levelConfigsProvider = &levelConfigsProvider;
    _continueManager = &continueManager;
    _arcadeGamePanel = &arcadeGamePanel;
    _mainMenu = &mainMenu;
    _mainScenePanel = &mainScenePanel;
    _gameController = &gameController;
    _levelController = &levelController;
    _links = &links;
    _popupController = &popupController;
}

void UIManager::InjectDependencies(Engine::DiContainer& container) {
    // Only the coordinator itself is wired here; a subclass that stands in for it (a test double
    // of the gameplay tests) overrides what it needs and brings its own state.
    if (typeid(*this) != typeid(UIManager)) return;
    container.Call(*this, &UIManager::Construct);
}

// ---- mode switches ----

void UIManager::EnableGameUIArcade() {
    _mainMenu->Disable();
    _arcadeGamePanel->Enable();
    SROptions::isEnableLevelUI = true;
}

void UIManager::EnableSeasonUI() {
    EnableGameUIArcade();
    _links->Camera_SetMainBackgroundColor(false);
    // The three flags choose the sky: the second is set here, the third in EnableSpaceUI and the
    // first in ShowMenuWorld, which also turns the main background colour back on.
    _links->Camera_SetBackgrounds(false, true, false);
}

void UIManager::EnableSpaceUI() {
    EnableGameUIArcade();
    _links->Camera_SetMainBackgroundColor(false);
    _links->Camera_SetBackgrounds(false, false, true);
}

// Unlike EnableGameUIArcade, this leaves the arcade panel and the level UI flag as they are.
void UIManager::EnableGameUIChallenge() { _mainMenu->Disable(); }
void UIManager::DisableGameUIArcade() { _arcadeGamePanel->Disable(); }
void UIManager::DisableGameUI() { DisableGameUIArcade(); }
void UIManager::DisableGameUIChallenge() {}

void UIManager::DisableHomeButton() { _arcadeGamePanel->DisableHomeButton(); }
void UIManager::SetProtectText(bool value) { _arcadeGamePanel->SetProtectText(value); }
void UIManager::ShowRevive(std::function<void()> action) { _arcadeGamePanel->ShowRevive(std::move(action)).Forget(); }

// ---- end of a run ----

void UIManager::GameOverHandler(bool isWin, const std::string& levelName) {
    _links->Sound_StopBgm();
    auto* flash = _flash.Get();
    // Only a loss with a flash image waits for the fade; a win, or a scene without the image, goes
    // straight on.
    if (isWin || !flash) {
        EnablePanel_Continue(isWin, levelName);
        return;
    }
    flash->SetEnabled(true);
    flash->GetSceneObject().SetActive(true);
    Engine::Handle<UIManager> self(this);
    Engine::Handle<Engine::Image> flashHandle(flash);
    // Fades the image to transparent white, and only then opens the continue offer. On completion
    // the image is hidden and set back to opaque white, so that the next loss starts from a full
    // flash. Image and manager are checked separately, as either may be gone by then. The finished
    // tween is dropped so that OnDestroy has nothing to kill.
    _flashTween = Engine::Tweens::ColorTo(*flash, Engine::Color{1, 1, 1, 0}, kFlashSeconds)->OnComplete([=] {
        if (auto* image = flashHandle.Get()) {
            image->GetSceneObject().SetActive(false);
            image->SetColor(Engine::Color{1, 1, 1, 1});
        }
        if (auto* manager = self.Get()) {
            manager->_flashTween.reset();
            manager->EnablePanel_Continue(false, levelName);
        }
    });
}

void UIManager::EnablePanel_Continue(bool isWin, const std::string& levelName) {
    _links->Camera_Stop();
    _arcadeGamePanel->ShowGameContent(false);
    Engine::Handle<UIManager> self(this);
    auto onDecline = [self, isWin, levelName] {
        if (auto* manager = self.Get()) manager->OnDecline(isWin, levelName);
    };
    // A loss gets the offer at once, a win only after its animation. Both pass the same decline
    // callback, which remembers the result and the level name for the rest of the chain.
    if (!isWin) {
        _continueManager->EnablePanel(false, onDecline);
        return;
    }
    IManager_Continue* continueManager = _continueManager;
    PlayWinUe([continueManager, onDecline] { continueManager->EnablePanel(true, onDecline); },
              _levelController->IsChapterMaxLevel())
        .Forget();
}

Engine::Task<> UIManager::PlayWinUe(std::function<void()> action, bool isMaxLevel) {
    // The token ties the waits to this object's life. On the last level of a chapter they add up
    // to 0.2 + 1.5 + 4.5 = 6.2 seconds before the action runs, on other levels to 1.5.
    auto token = GetCancellationTokenOnDestroy();
    if (isMaxLevel) {
        _levelController->DoTween_VornBgLight();
        co_await Engine::Tasks::Delay(0.2, token);
    }
    _links->Player_PlayWinUe();
    co_await Engine::Tasks::Delay(1.5, token);
    if (isMaxLevel) {
        _levelController->DoTween_SmileSkeleton();
        co_await Engine::Tasks::Delay(4.5, token);
    }
    if (action) action();
}

void UIManager::OnDecline(bool isWin, const std::string& levelName) {
    _links->Leaderboard_TryAddLeaderboardScore();
    const std::string placement = isWin ? "LevelWin" : "LevelLose";
    Engine::Handle<UIManager> self(this);
    auto exit = [self, isWin, placement](bool isNext) {
        if (auto* manager = self.Get()) manager->ExitRun(isNext, isWin, placement);
    };
    // A loss skips the end panel and leaves with isNext false. After a win the end panel receives
    // the exit callback, and the value it passes decides whether the player goes on to the next
    // level.
    if (!isWin) {
        exit(false);
        return;
    }
    _links->EndGame_OnGameEnd(_gameController->CurrentGameMode(), true, levelName, exit,
                              IsLastLevelOfChapter(levelName));
}

void UIManager::ExitRun(bool isNext, bool isWin, const std::string& placement) {
    Engine::Handle<UIManager> self(this);
    VESTRA::Core::VESTRAAds::Instance().TryShowInterstitial(
        placement,
        [self, isNext, isWin] {
            auto* manager = self.Get();
            if (!manager) return;
            // The way back is registered before the league screens are asked for, so it is already
            // in place when they need it. The clean-up travels separately, as the argument of the
            // second call.
            manager->_links->LeaderboardUI_SetBackMainAction([self, isNext, isWin] {
                if (auto* m = self.Get()) m->BackToMenu(isNext, isWin);
            });
            manager->_links->LeaderboardUI_TryShowLeaderboardScreens([self] {
                if (auto* m = self.Get()) m->CleanUpRun();
            });
        },
        false, false);
}

void UIManager::CleanUpRun() {
    // Clears the run only; bringing up the menu is left to BackToMenu.
    _arcadeGamePanel->Disable();
    _levelController->StopProcessLevel();
    _levelController->SetMaskActive(false);
    _links->StagesColors_ResetProperties();
    _links->Skins_TryUnlockUserAvailableSkins();
    _continueManager->DisablePanel();
    _gameController->ResetGame();
}

void UIManager::BackToMenu(bool isNext, bool isWin) {
    // The run's clean-up leaves the camera where the run ended, its sky hidden after a passed
    // stage; the menu shows the same world whichever way the player came back.
    ShowMenuWorld();
    _mainScenePanel->ExitGame();
    const bool chapterMaxLevel = _levelController->IsChapterMaxLevel();
    // A won level in mid-chapter with isNext true gives openStart true. On the chapter's last
    // level it is false even then: the unlock animation plays first, or, in the last chapter, the
    // menu is called directly with false. The level question goes to the level controller, while
    // IsMaxChapter reads the saved position.
    const bool openStart = isNext && isWin && !chapterMaxLevel;
    if (isWin && chapterMaxLevel && !IsMaxChapter()) {
        IMainMenu* menu = _mainMenu;
        _mainMenu->ShowUnlockNewChapter([menu, openStart] { menu->OnChallengeStartClick(openStart); });
    } else {
        _mainMenu->OnChallengeStartClick(openStart);
    }
    // A lost run comes back here, not through OnHomeClick; the player is on the menu either way.
    _links->Tutorial_CheckMissionsToComplete();
}

void UIManager::OnHomeClick(bool showArcadeInfo) {
    _links->StagesColors_ResetProperties();
    _arcadeGamePanel->Disable();
    // A won run outside Challenge comes home from the declined continue offer without the
    // clean-up that hides it; the offer must not stay over the menu.
    _continueManager->DisablePanel();
    // The tab bar's way back enables the menu with its logo, which would hide the run summary of a
    // won Normal run; so it goes first and the menu is then shown as asked.
    _mainScenePanel->ExitGame();
    _mainMenu->Enable(!showArcadeInfo);
    _links->Player_AnimateBalloon();
    ShowMenuWorld();
    _links->Player_SetActive(true, true);
    _links->Camera_SetHandAnimActive(false);
    SetProtectText(true);
    _links->Touch_SetProtectorActive(false);
    _links->Tutorial_CheckMissionsToComplete();
    _links->Sound_PlayBGM("VornThemeSong", 1.0f, false);
}

void UIManager::ShowMenuWorld() {
    _links->Camera_SetMainBackgroundColor(true);
    _links->Camera_ResetGamePosition(false);
    // Moving the camera home places the best line again; on the menu there is no run for it to
    // mark, and it would cross the start buttons.
    _links->BestLine_Hide();
    _links->Camera_Stop();
    _links->Camera_SetBackgrounds(true, false, false);
    _links->Camera_SetBackgroundColor(kMenuBackgroundColor);
}

// ---- gold and shop ----

bool UIManager::ReduceCurrency(int cost, const std::string& source) {
    auto* save = Data::Manager_Save::Instance();
    // Exactly enough gold is accepted: with 100 gold a cost of 100 passes and leaves 0, while a
    // cost of 101 opens the shop and takes nothing. A missing save counts as too little gold.
    if (!save || save->GetCurrency(Data::CurrencyType::Gold) < cost) {
        JumpShop();
        return false;
    }
    save->AddCurrency(Data::CurrencyType::Gold, -cost, source);
    return true;
}

void UIManager::JumpShop() {
    // On the menu the shop is a screen of its own, so open popups are closed first. Elsewhere it
    // opens as a popup with its background switched on, and nothing else is closed.
    if (_mainScenePanel->IsMainMenu()) {
        _popupController->CloseAllPopups();
        _mainScenePanel->OnShopClick();
        return;
    }
    try {
        _popupController->GetPopup<Shop::ShopPanel>().SetBackgroundActive(true);
    } catch (const Controllers::PopupTemplateMissing&) {
        // logged by the popup manager; the caller's offer stays up
    }
}

// ---- challenge position ----

bool UIManager::IsChapterMaxLevel() {
    const auto& chapters = _levelConfigsProvider->GetChallengeConfig_AllChapter();
    const int chapter = Data::Manager_Save_Load::getCurrentChallenge_Chapter();
    // A saved chapter outside the table gives false, whereas IsMaxChapter gives true for one past
    // the end.
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) return false;
    // With 5 levels, index 4 is the last (4 >= 5 - 1), and larger indices count too. The size is
    // cast to int before the subtraction, so an empty chapter gives -1 rather than a huge unsigned
    // number.
    return Data::Manager_Save_Load::getCurrentChallenge_Level() >=
           static_cast<int>(chapters[chapter].Levels.size()) - 1;
}

bool UIManager::IsMaxChapter() {
    // With 10 chapters this is true from index 9 on. An empty table gives -1, so any index from 0
    // up counts as the last.
    return Data::Manager_Save_Load::getCurrentChallenge_Chapter() >=
           static_cast<int>(_levelConfigsProvider->GetChallengeConfig_AllChapter().size()) - 1;
}

std::shared_ptr<Configs::Config_Level> UIManager::GetCurrentLevel() {
    const auto& chapters = _levelConfigsProvider->GetChallengeConfig_AllChapter();
    const int chapter = Data::Manager_Save_Load::getCurrentChallenge_Chapter();
    const int level = Data::Manager_Save_Load::getCurrentChallenge_Level();
    // Both indices are checked before use, so a saved position outside the tables yields null,
    // which callers must expect.
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) return nullptr;
    const auto& levels = chapters[chapter].Levels;
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return levels[level];
}

bool UIManager::IsLastLevelOfChapter(const std::string& levelName) const {
    // "10-12": split at the dash, never read by single characters.
    const auto dash = levelName.find('-');
    if (dash == std::string::npos) return false;
    int chapterNumber = 0;
    int levelNumber = 0;
    const char* begin = levelName.data();
    const char* end = begin + levelName.size();
    // An empty part, as in "-5" or "10-", or a number too large for int sets an error and gives
    // false. Characters after the level digits are ignored.
    if (std::from_chars(begin, begin + dash, chapterNumber).ec != std::errc{}) return false;
    if (std::from_chars(begin + dash + 1, end, levelNumber).ec != std::errc{}) return false;
    const auto& chapters = _levelConfigsProvider->GetChallengeConfig_AllChapter();
    // For "10-12" the index is 9, and the result is true if that chapter has exactly 12 levels.
    // The chapter part ends at the first dash and so cannot be negative; chapter 0 gives -1 and is
    // turned away below.
    const int index = chapterNumber - 1;
    if (index < 0 || index >= static_cast<int>(chapters.size())) return false;
    return levelNumber == static_cast<int>(chapters[index].Levels.size());
}

}  // namespace Vorn::UI
