/*
 * Drives a run from its start to its result by giving orders to the camera, player, touch, score
 * and level controllers. A start method sets the mode and the props first, then StartGame resets
 * the scene and hands the mode to the level controller. That controller reports back through two
 * subscriptions: one advances the saved level of the endless modes, the other starts a routine
 * that applies the results and then calls the UI. The current mode is shared by nearly all of
 * these steps, so it has to be set before any of them runs.
 */
#include "Project/Scripts/Controllers/Controller_Game.h"
#include "Project/Scripts/Configs/IArcadeController_Level.h"
#include "Project/Scripts/Controllers/Controller_Cover.h"
#include "engine/core/Numbers.h"
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "Plugins/KQ/Runtime/Expansion_Prefs.h"
#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "Project/Scripts/Configs/Config_Chapter.h"
#include "Project/Scripts/Configs/Config_Level.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/Controller_Gift.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Controllers/LevelReadyPopup.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Data/UserData.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/Stages/OldStage.h"
#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"
#include "Project/Scripts/UI/IMainScenePanel.h"
#include "Project/Scripts/UI/IManager_Continue.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "haptics/VibrationManager.h"
#include "haptics/Vibrations.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Controllers {

using Game::GameMode;

namespace {

constexpr const char* kLevelCountKey = "LevelCount";
constexpr const char* kNpcsKey = "Npcs";

// The instance is dereferenced unchecked, so the save manager must exist before a result is
// applied.
Data::Manager_Save& Save() { return *Data::Manager_Save::Instance(); }

// Turns zero-based indexes into a one-based name: chapter 0 and level 4 give "1-5". The sum is
// done in 64 bits, so even the largest int can be raised by one without overflow.
std::string LevelName(int chapter, int level) {
    return std::to_string(std::int64_t{chapter} + 1) + "-" + std::to_string(std::int64_t{level} + 1);
}

}  // namespace

void Controller_Game::Construct(IController_Level& levelController, UI::UIManager& uiManager,
                                Controller_Gift& giftController, Controller_Player& playerController,
                                Controller_Camera& cameraController, Configs::IProvider_Level_Configs& levelConfigs,
                                UI::IManager_Continue& continueManager, Game::Controller_Score& scoreController,
                                Configs::IArcadeController_Level& arcadeLevels, Game::Handler_Best_Line& bestLine,
                                Controller_Touch& touchController, Controller_Popup& popupController,
                                Configs::IProvider_Npc& npcs, UI::IMainScenePanel& mainScenePanel) {
    _levelController = &levelController;
    _uiManager = &uiManager;
    _giftController = &giftController;
    _playerController = &playerController;
    _cameraController = &cameraController;
    _levelConfigs = &levelConfigs;
    _continueManager = &continueManager;
    _scoreController = &scoreController;
    _arcadeLevels = &arcadeLevels;
    _bestLine = &bestLine;
    _touchController = &touchController;
    _popupController = &popupController;
    _npcs = &npcs;
    _mainScenePanel = &mainScenePanel;
    // Both callbacks capture this object, so the subscriptions are kept in members and OnDestroy
    // can end them before the object goes away.
    _levelFinished = levelController.OnLevelFinished().Subscribe([this](bool isWin) { OnLevelFinished(isWin); });
    _gameEnd = levelController.OnGameEnd().Subscribe([this](bool isWin) { OnGameEnd(isWin); });
}

void Controller_Game::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Controller_Game::Construct);
}

void Controller_Game::OnDestroy() {
    _levelFinished.Reset();
    _gameEnd.Reset();
}

// ---- props ----

void Controller_Game::ClearProps() {
    if (auto* cover = _playerController->Cover.Get()) cover->GetSceneObject().SetActive(false);
    _isCharge = false;
    _playerController->IsRevive = false;
    _playerController->IsReviveUe = false;
}

// Starts from a cleared state, so a prop from the previous run can't leak into this one. With
// Revive and Cover in the list, for example, the revive flag and the cover are on and the charge
// flag is off. A type listed twice has no further effect, and Gold switches nothing on.
void Controller_Game::UseProp(const std::vector<Data::CurrencyType>& currencyTypes) {
    ClearProps();
    for (Data::CurrencyType type : currencyTypes) {
        switch (type) {
            case Data::CurrencyType::Revive:
                _playerController->IsRevive = true;
                _playerController->IsReviveUe = false;
                break;
            case Data::CurrencyType::Charge: _isCharge = true; break;
            case Data::CurrencyType::Cover:
                if (auto* cover = _playerController->Cover.Get()) cover->GetSceneObject().SetActive(true);
                break;
            case Data::CurrencyType::Gold: break;
        }
    }
}

// ---- starts ----

void Controller_Game::StartArcadeMode(const std::vector<Data::CurrencyType>& currencyTypes) {
    // The mode comes first because StartGame passes it on to the level controller.
    _currentGameMode = GameMode::Normal;
    UseProp(currencyTypes);
    _uiManager->EnableGameUIArcade();
    StartGame(true);
    _mainScenePanel->StartGame();
}

void Controller_Game::StartChallengeMode(const std::vector<Data::CurrencyType>& currencyTypes) {
    _currentGameMode = GameMode::Challenge;
    UseProp(currencyTypes);
    _uiManager->EnableGameUIArcade();
    StartGame(true);
    _mainScenePanel->StartGame();
    // In this mode the colour comes from the current palette, so the stage index 0 plays no part
    // in the choice.
    SetCameraColorToStageBackground(0, false);
}

// Season and Space are started without the prop picker: nothing was paid for, so nothing is held.
void Controller_Game::StartSeasonMode() {
    _currentGameMode = GameMode::Season;
    ClearProps();
    _uiManager->EnableSeasonUI();
    StartGame(true);
}

void Controller_Game::StartSpaceMode() {
    _currentGameMode = GameMode::Space;
    ClearProps();
    _uiManager->EnableSpaceUI();
    // Here the index does count: the colour is read from the first stage of the level that the
    // config provider returns for Space, which is why the mode has to be set already.
    SetCameraColorToStageBackground(0, false);
    StartGame(true);
}

// Shared by all four start methods, each of which passes true. Touch, camera, score and the
// continue counter are reset before the level controller is started, so that the new run doesn't
// begin with values from the last one.
void Controller_Game::StartGame(bool startAfterClick) {
    ++_runsStarted;
    Data::Manager_Save_Load::increasePlayedBallsCount(Engine::Prefs::GetInt("selectedChar", 0));
    _touchController->SetProtectorActive(true);
    _touchController->ResetPosition();
    _cameraController->ResetGamePosition(false);
    _scoreController->ResetScore();
    _continueManager->ResetCounter();
    _bestLine->UpdateBestLinePosition();
    IController_Level::IsCollider = false;
    if (startAfterClick) {
        // The camera is held still while the player is awaited; the run is set going by the
        // popup's callback, which passes a touch on to the touch controller.
        _cameraController->Stop();
        if (auto* hand = _cameraController->HandAnim()) hand->SetActive(false);
        // Copied to a local so that the callback holds the touch controller itself and not this
        // object.
        Controller_Touch* touch = _touchController;
        _popupController->GetPopup<LevelReadyPopup>().SetInit([touch] { touch->OnDown(); });
        _uiManager->SetProtectText(true);
    } else {
        _cameraController->Move();
    }
    _playerController->SetActive(true, true);
    _levelController->StartProcessLevel(_currentGameMode, startAfterClick, false);
    VESTRA::Core::VESTRAAds::Instance().TryShowInterstitial("LevelStart", nullptr, false, false);
    if (auto* sound = Controller_Sound::Instance()) sound->PlayBGM("PlaySong", 1.0f, false);
}

// ---- camera colour ----

void Controller_Game::SetCameraColorToStageBackground(int stageIndex, bool isRestart) {
    // This comes before the colour is looked up, so the normal background stays hidden even when
    // an early return below leaves the camera colour as it was.
    if (auto* bg = _cameraController->Background()) bg->SetColor({0, 0, 0, 0});
    Engine::Color target;
    if (_currentGameMode == GameMode::Normal || _currentGameMode == GameMode::Challenge) {
        auto* colors = StagesColors::Controller_Stages_Colors::Instance;
        StagesColors::Palette_Stage_Color palette;
        if (!colors || !colors->TryGetCurrentColorPalette(palette, isRestart)) return;
        target = palette.BackgroundColor;
    } else {
        std::shared_ptr<Configs::Config_Level> level = _levelConfigs->GetLastNeededLevel(_currentGameMode);
        // The index must lie within the stage list: with 3 stages, 0 to 2 are accepted, while -1
        // and 3 leave the colour unchanged.
        if (!level || !level->Stages || stageIndex < 0 || stageIndex >= static_cast<int>(level->Stages->size())) return;
        const Stages::BaseStage* stage = (*level->Stages)[static_cast<std::size_t>(stageIndex)];
        const auto* old = dynamic_cast<const Stages::OldStage*>(stage);
        // An OldStage keeps its background in a field of its own, so the type decides which field
        // is read. A null entry in the list fails the cast as well and ends up as a null
        // background.
        const Engine::SpriteRenderer* background = old ? old->bg.Get() : (stage ? stage->Background.Get() : nullptr);
        if (!background) return;
        target = background->GetColor();
    }
    Engine::Camera* camera = _cameraController->MainCamera();
    if (!camera) return;
    // The fade goes on after this method has returned, so its callbacks hold a handle and test it
    // each time instead of relying on a raw pointer to a camera that may be gone.
    Engine::Handle<Engine::Camera> handle(camera);
    Engine::Tweens::To<Engine::Color>([handle] { return handle ? handle->BackgroundColor() : Engine::Color{}; },
                                      [handle](const Engine::Color& c) {
                                          if (handle) handle->SetBackgroundColor(c);
                                      },
                                      target, kBackgroundFadeSeconds)
        ->SetTarget(camera);
}

// ---- charge, revive, continue, reset ----

void Controller_Game::StartCharge() {
    // A charge still under way is stopped first. Otherwise, with a second charge begun after 3
    // seconds, the first routine would wake at 5 seconds and end the quick climb, although the
    // second should last until 8.
    StopRoutine(_chargeRoutine);
    _chargeRoutine = StartRoutine(ChargeRoutine());
}

Engine::Routine Controller_Game::ChargeRoutine() {
    if (auto* effect = _playerController->Charge.Get()) effect->SetActive(true);
    // While this flag is up, the cover ignores collisions. It has to be lowered again at the end
    // of the routine, or the cover would take no obstacle for the rest of the run.
    _playerController->IsStartCharge = true;
    _cameraController->Move_Quick();
    // At the quick speed these 5 seconds carry the camera about 40.7 units up, against about 13.6
    // at the normal speed.
    co_await Engine::WaitForSeconds{kChargeSeconds};
    _cameraController->Move();
    if (auto* effect = _playerController->Charge.Get()) effect->SetActive(false);
    _playerController->IsStartCharge = false;
}

// Each endless mode has its own attempt counter; a challenge level isn't counted.
void Controller_Game::IncreaseAttempt() {
    switch (_currentGameMode) {
        case GameMode::Normal: Data::Manager_Save_Load::increaseAttempt(); break;
        case GameMode::Season: Data::Manager_Save_Load::increaseSeasonAttempt(); break;
        case GameMode::Space: Data::Manager_Save_Load::increaseSpaceAttempt(); break;
        case GameMode::Challenge: break;
    }
}

// Continues the run with the revive prop. It reloads the last stage as ResetGameForReward does,
// but it also spends the prop and leaves the restart to the callback of the revive display.
void Controller_Game::ReviveGame() {
    _cameraController->ResetGamePosition(false);
    _cameraController->Stop();
    // Clearing the flag spends the prop, so one purchase gives one revive.
    _playerController->IsRevive = false;
    _playerController->IsReviveUe = false;
    _playerController->SetActive(true, true);
    _scoreController->ResetScoreForReward();
    _bestLine->UpdateBestLinePosition();
    IncreaseAttempt();
    // The touch controller stays in its revive state until the callback below lowers the flag. The
    // callback does so before it calls OnDown, so that the touch is handled as an ordinary one.
    _touchController->SetIsReviveUe(true);
    _touchController->SetProtectorActive(true);
    _touchController->ResetPosition();
    _levelController->ReloadLastStageForReward();
    if (auto* hand = _cameraController->HandAnim()) hand->SetActive(false);
    _uiManager->SetProtectText(false);
    // The stage index is read after the reload, so the colour belongs to the stage that is now in
    // place.
    SetCameraColorToStageBackground(_levelController->GetCurrentStageIndexInLevel(), true);
    Controller_Touch* touch = _touchController;
    _uiManager->ShowRevive([touch] {
        touch->SetIsReviveUe(false);
        touch->OnDown();
    });
}

void Controller_Game::ResetGameForReward() {
    _cameraController->ResetGamePosition(false);
    _cameraController->Stop();
    // After a new best the win animation has flown the balloon off the view and faded it out.
    _playerController->SetPlayerPos();
    _playerController->SetActive(true, true);
    _scoreController->ResetScoreForReward();
    _bestLine->UpdateBestLinePosition();
    IncreaseAttempt();
    _touchController->SetProtectorActive(true);
    _touchController->ResetPosition();
    _levelController->ReloadLastStageForReward();
    SetCameraColorToStageBackground(_levelController->GetCurrentStageIndexInLevel(), true);
}

// Closes the run without reloading a stage: the attempt is counted, the best line is hidden, the
// stage score is saved and the camera stops.
void Controller_Game::ResetGame() {
    IncreaseAttempt();
    _bestLine->GetSceneObject().SetActive(false);
    _scoreController->SaveStageScore();
    _cameraController->Stop();
    _playerController->SetActive(true, true);
}

// ---- level and game end ----

void Controller_Game::OnLevelFinished(bool isWin) {
    // A lost level changes nothing in the saved progress, so there is nothing to save either.
    if (!isWin) return;
    Data::UserData& data = Save().UserData();
    switch (_currentGameMode) {
        case GameMode::Space: ++data.CurrentSpaceLevel; break;
        case GameMode::Season: ++data.CurrentSeasonLevel; break;
        case GameMode::Normal: ++data.CurrentArcadeLevel; break;
        // Challenge progress is moved on in OnGameReset, because there the end of a chapter has to
        // be noticed too.
        case GameMode::Challenge: break;
    }
    Save().SaveUserData();
}

void Controller_Game::OnGameEnd(bool isWin) { StartRoutine(GameEndRoutine(isWin)); }

Engine::Routine Controller_Game::GameEndRoutine(bool isWin) {
    if (!isWin) {
        Telm::Zintor::VibrationManager::ForceVibrate(Telm::Zintor::Vibrations::Failure);
        _cameraController->Slow();
    }
    // Chapter and level are read before OnGameReset, which may move the saved challenge on. Read
    // later, the name handed to the UI could be that of the next level.
    const int chapter = Data::Manager_Save_Load::getCurrentChallenge_Chapter();
    const int level = Data::Manager_Save_Load::getCurrentChallenge_Level();
    // A negative index means that there is no chapter to look up, and the level count is then
    // taken as 0 instead of asking for a chapter that doesn't exist.
    const int played = _levelConfigs->PlayedChapterIndex();
    const int levelCount =
        played < 0 ? 0 : static_cast<int>(_levelConfigs->GetChallengeConfig_Chapter(played).Levels.size());
    const std::string levelName = LevelName(chapter, level);
    // The sum saturates, so at the largest int the counter stays there instead of wrapping to a
    // negative number.
    Engine::Prefs::SetInt("game_count_for_interstitial",
                          Engine::Numbers::SaturatingAdd(Engine::Prefs::GetInt("game_count_for_interstitial", 0), 1));
    OnGameReset(_currentGameMode, isWin);
    _touchController->SetProtectorActive(false);
    if (_currentGameMode == GameMode::Challenge && isWin) {
        // With its collider off, the balloon can't hit anything during the pause and the confetti.
        if (auto* c = _playerController->coll.Get()) c->SetEnabled(false);
        // True for the last level of a chapter: with 10 levels, index 9 gives 10 == 10. The UI is
        // then called after 0.5 + 3.5 = 4 seconds, since the confetti is awaited in full.
        if (std::int64_t{level} + 1 == levelCount) {
            co_await Engine::WaitForSeconds{kChallengeWinPause};
            co_await Confetti();
        } else {
            // Started as a routine of its own, the confetti plays on while the UI is called after
            // just 0.5 seconds.
            StartRoutine(Confetti());
            co_await Engine::WaitForSeconds{kChallengeWinPause};
        }
    }
    _uiManager->GameOverHandler(isWin, levelName);
}

Engine::Routine Controller_Game::Confetti() {
    for (const auto& confetti : _cameraController->Confetti())
        if (auto* c = confetti.Get()) c->Play();
    co_await Engine::WaitForSeconds{kConfettiSeconds};
    // The handles are resolved anew after the wait, as a particle system may have been destroyed
    // in the meantime.
    for (const auto& confetti : _cameraController->Confetti())
        if (auto* c = confetti.Get()) {
            c->Stop();
            c->Clear();
        }
}

// Applies the result of a run to the saved data. The endless modes compare the score with their
// own best and return; a challenge level goes on to the analytics, the reward and the progress.
// With a custom level enabled nothing is recorded, so test runs leave the save untouched.
void Controller_Game::OnGameReset(GameMode mode, bool isWin) {
    if (SROptions::CustomLevelEnabled) return;
    const std::int32_t total = _scoreController->Score();
    switch (mode) {
        case GameMode::Normal:
        case GameMode::Season:
        case GameMode::Space: {
            const std::int32_t best = mode == GameMode::Normal   ? Data::Manager_Save_Load::getBest()
                                      : mode == GameMode::Season ? Data::Manager_Save_Load::getSeasonBest()
                                                                 : Data::Manager_Save_Load::getSpaceBest();
            // The comparison is strict and doesn't look at isWin: a lost run with 121 points beats
            // a best of 120, while an equal 120 changes nothing.
            if (total > best) {
                if (mode == GameMode::Normal) Data::Manager_Save_Load::setBest(total);
                if (mode == GameMode::Season) Data::Manager_Save_Load::setSeasonBest(total);
                if (mode == GameMode::Space) Data::Manager_Save_Load::setSpaceBest(total);
                ++Save().UserData().WinsInEndlessMode;
            }
            Save().SaveUserData();
            return;
        }
        case GameMode::Challenge: break;
    }
    // Read before the progress is advanced below, so the analytics event names the level that was
    // played.
    const int chapter = Data::Manager_Save_Load::getCurrentChallenge_Chapter();
    const int level = Data::Manager_Save_Load::getCurrentChallenge_Level();
    if (auto* analytics = AppEvent::Manager_ThinkingAnalytics::instance())
        analytics->Complete_Level(LevelName(chapter, level), isWin ? "win" : "lose");
    if (isWin) {
        KQ::Expansion::PrefSet<int>(kLevelCountKey,
                                    Engine::Numbers::SaturatingAdd(KQ::Expansion::PrefGet<int>(kLevelCountKey, 0), 1));
        Save().AddCurrency(Data::CurrencyType::Gold, PKWRemoteConfigManager::GetIntValue("win_reward", 0), "Level_Win");
        const int chapterMax = static_cast<int>(_levelConfigs->GetChallengeConfig_AllChapter().size());
        const int played = _levelConfigs->PlayedChapterIndex();
        const int levelMax =
            played < 0 ? 0 : static_cast<int>(_levelConfigs->GetChallengeConfig_Chapter(played).Levels.size());
        // A true result is treated as the end of a chapter: a new opponent is drawn, and the flag
        // is raised that TryGetGift in Controller_Gift waits for. The counts passed in are the
        // number of chapters and the number of levels in the played chapter, with 0 when there is
        // none.
        if (Data::Manager_Save_Load::incCurrentChallenge(chapterMax, levelMax)) {
            ChangeOpponent();
            _giftController->SetClearChapter(true);
        }
    }
    Save().SaveUserData();
}

// Draws the next opponent from those not met in this cycle. With ids 1, 2 and 3, a stored list of
// 1 and a current opponent 2, the list becomes 1 and 2 and only 3 is left. After 3 has been played
// no candidate remains, the list is emptied and all three can be drawn.
void Controller_Game::ChangeOpponent() {
    std::vector<int> met = KQ::Expansion::PreListfGet<int>(kNpcsKey);
    met.push_back(Data::Manager_Save_Load::getCurrentChallenge_Npc());
    std::vector<int> candidates;
    for (int id : _npcs->GetAllNpcId())
        if (std::find(met.begin(), met.end(), id) == met.end()) candidates.push_back(id);
    if (!candidates.empty()) {
        KQ::Expansion::PrefListSet<int>(kNpcsKey, met);
    } else {
        // A cycle ended: every opponent is a candidate again, the one just played included.
        KQ::Expansion::PrefListSet<int>(kNpcsKey, {});
        candidates = _npcs->GetAllNpcId();
    }
    // With no opponents configured at all, the current one is kept and no index is drawn from an
    // empty list.
    if (candidates.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    Data::Manager_Save_Load::SetCurrentChallenge_Npc(candidates[static_cast<std::size_t>(index)]);
}

}  // namespace Vorn::Controllers
