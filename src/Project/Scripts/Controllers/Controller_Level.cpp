/*
 * Runs a game as one coroutine that spawns stages above each other and waits for the camera to
 * climb past each of them. StartProcessLevel prepares the mode and starts LevelRoutine, which
 * picks a level, calls SpawnStage per stage, raises the events and finally calls
 * ProcessFinishGame. Other code steers the run through two flags: _isStarted releases a run that
 * waits for a click, and clearing _isRunning ends the current stage and the game. After a stage
 * the world is moved back towards the origin, so heights may be compared only within one stage.
 * Construct has to run before a game starts.
 */
#include "Project/Scripts/Controllers/Controller_Level.h"

#include "Project/Scripts/Analytics/Handler_Level_Analytics.h"
#include "Project/Scripts/Configs/Config_Chapter.h"
#include "Project/Scripts/Configs/IArcadeController_Level.h"
#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Configs/IProvider_Stages.h"
#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/UI/IPanel_Arcade_Game.h"
#include "Project/Scripts/UI/SpriteGradientOptimized.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Camera.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/SpriteRenderer.h"
#include "sdk/Scripts/Core/VESTRA.h"

namespace Vorn::Controllers {

using Game::GameMode;

void Controller_Level::Construct(Configs::IProvider_Level_Configs& levelConfigs,
                                 Analytics::Handler_Level_Analytics& analytics, Controller_Camera& cameraController,
                                 Configs::IArcadeController_Level& arcadeLevels,
                                 UI::IPanel_Arcade_Game& arcadeGamePanel, Game::Controller_Score& scoreController,
                                 Configs::Parser_Configs& parser, UI::UIManager& uiManager) {
    _levelConfigs = &levelConfigs;
    _analytics = &analytics;
    _cameraController = &cameraController;
    _arcadeLevels = &arcadeLevels;
    _arcadeGamePanel = &arcadeGamePanel;
    _scoreController = &scoreController;
    _parser = &parser;
    _uiManager = &uiManager;
}

void Controller_Level::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Controller_Level::Construct);
}

void Controller_Level::OnDestroy() { StopProcessLevel(); }

float Controller_Level::CameraHeight() const {
    return _cameraController ? _cameraController->GetTransform().Position().y : 0.0f;
}

std::string Controller_Level::LevelId() const { return _currentConfig ? _currentConfig->Id() : std::string(); }

// A nonzero Challenge count wins over the config, because a Challenge level may have a rolled
// length that its config does not state.
int Controller_Level::GetStageCount() const {
    if (_challengeStageCount != 0) return _challengeStageCount;
    return _currentConfig ? _currentConfig->GetStageCount() : 0;
}

std::vector<Stages::BaseStage*> Controller_Level::SpawnedStages() const {
    std::vector<Stages::BaseStage*> out;
    for (const auto& s : _spawnedStages)
        if (auto* stage = s.Get()) out.push_back(stage);
    return out;
}

// ---- start and stop ----

void Controller_Level::StartProcessLevel(GameMode gameMode, bool startAfterClick, bool isRestart) {
    // A restart keeps the level, the stage index and the completed counts; just the spawned stages
    // and the flags start afresh.
    _mode = gameMode;
    _spawnedStages.clear();
    _currentStage = nullptr;
    _isStarted = false;
    _isRunning = true;
    if (!isRestart) {
        if (gameMode == GameMode::Normal) _arcadeLevels->CreateLevelsConfigsArray();
        if (gameMode == GameMode::Challenge) {
            SetUpChallengeBackground();
            const std::string id = std::to_string(Data::Manager_Save_Load::getCurrentChallenge_Chapter()) + "_" +
                                   std::to_string(Data::Manager_Save_Load::getCurrentChallenge_Level());
            // A pair outside the gradient table keeps the colours of the last level.
            if (const Configs::ChallengeBgGradient* gradient = _parser->GetChallengeBgGradient(id)) {
                if (auto* g = _levelBackgroundGradient.Get()) g->Refresh(gradient->startColor, gradient->endColor);
                if (auto* g = _maskGradient.Get()) g->Refresh(gradient->startColor, gradient->endColor);
            }
        } else {
            // Without this reset GetStageCount would go on returning the length of an earlier
            // Challenge level in the other modes.
            _challengeStageCount = 0;
        }
        if (auto* g = _levelBackgroundGradient.Get()) g->GetSceneObject().SetActive(gameMode == GameMode::Challenge);
        SetMaskActive(false);
        _completedStagesCount = _completedLevelsCount = 0;
    }
    _levelRoutine = StartRoutine(LevelRoutine(gameMode, startAfterClick, isRestart));
}

void Controller_Level::StopProcessLevel() {
    // With no routine held nothing is changed, not even the flags; callers that need them cleared
    // do it themselves.
    if (!_levelRoutine) return;
    StopRoutine(_levelRoutine);
    _levelRoutine = {};
    for (auto& stage : _spawnedStages)
        if (auto* s = stage.Get()) Engine::Destroy(&s->GetSceneObject());
    _spawnedStages.clear();
    _isStarted = _isRunning = false;
}

void Controller_Level::ResetValues() { _isStarted = _isRunning = false; }

void Controller_Level::ReloadLastStageForReward() {
    // Stopping destroys the spawned stages but leaves _stageInLevel alone, so the restarted
    // routine spawns the same stage again, now as the first of the run, and waits for a click
    // before moving.
    StopProcessLevel();
    StartProcessLevel(_mode, true, true);
}

void Controller_Level::SetUpChallengeBackground() {
    _isChapterMaxLevel = _uiManager->IsChapterMaxLevel();
    // Held until the next Challenge start; while set no interstitial shows.
    VESTRA::Core::VESTRA::IsIgnoreTemporary = _isChapterMaxLevel;
    _currentConfig = _levelConfigs->GetLastNeededLevel(GameMode::Challenge);
    // The stage count has to be settled before the sizes below, which grow with it. A level with
    // its own stage list uses that list's length.
    if (_currentConfig && _currentConfig->Stages && !_currentConfig->Stages->empty()) {
        _challengeStageCount = static_cast<int>(_currentConfig->Stages->size());
    } else if (_currentConfig) {
        // The length is rolled once here and stored, so the background height, the random stages
        // and the win test all work with the same number.
        const auto [min, max] = _currentConfig->GetRandomStage();
        _challengeStageCount = Engine::Random::Range(min, max + 1);
    }
    Engine::Vector3 scale{1, 1, 1};
    if (auto* bg = _levelBackground.Get()) {
        Engine::Transform& t = bg->GetTransform();
        scale = t.LocalScale();
        // Four stages give 20 + 16.5 x 4 = 86 on an ordinary level and 5 + 66 = 71 on a chapter's
        // last level, where the final background is shown as well.
        scale.y = (_isChapterMaxLevel ? kBackgroundBaseLastLevel : kBackgroundBase) +
                  kBackgroundScalePerStage * static_cast<float>(_challengeStageCount);
        t.SetLocalScale(scale);
        if (Engine::Transform* parent = t.Parent()) parent->SetPosition({0.0f, -10.0f, 0.0f});
    }
    if (auto* finalBg = _finalLevelBackground.Get()) {
        // With a vertical scale of 71 the final background sits at y = 140. It uses the scale
        // computed above, so the main background must be sized first.
        finalBg->GetTransform().SetPosition({0.0f, 2.0f * scale.y - 2.0f, 0.0f});
        finalBg->SetActive(_isChapterMaxLevel);
    }
    if (auto* mask = _mask.Get()) {
        // The mask is 10 units of scale taller than the background and shares its parent's
        // position, so the two stay aligned when both parents are shifted later.
        mask->GetTransform().SetLocalScale(scale + Engine::Vector3{0.0f, 10.0f, 0.0f});
        Engine::Transform* bgParent = _levelBackground ? _levelBackground->GetTransform().Parent() : nullptr;
        if (Engine::Transform* parent = mask->GetTransform().Parent(); parent && bgParent)
            parent->SetPosition(bgParent->Position());
    }
    // The light and the smile stay hidden until DoTween_VornBgLight and DoTween_SmileSkeleton
    // switch them on.
    if (auto* light = _lightSkeleton.Get()) light->GetSceneObject().SetActive(false);
    if (auto* smile = _smileSkeleton.Get())
        if (Engine::Transform* parent = smile->GetTransform().Parent()) parent->GetSceneObject().SetActive(false);
    if (auto* bottom = _bottomDecoration.Get(); bottom && Engine::Camera::Main()) {
        // The decoration is placed from the screen point at half the width and y = 0, then raised
        // by 2 world units, so its place follows the screen size and the camera.
        Engine::Vector3 p = Engine::Camera::Main()->ScreenToWorldPoint(
            {static_cast<float>(Engine::Screen::Width()) * 0.5f, 0.0f, 6.0f});
        bottom->GetTransform().SetPosition({p.x, p.y + 2.0f, p.z});
    }
}

// ---- the level routine ----

Stages::BaseStage* Controller_Level::SpawnStage() {
    const std::size_t index = static_cast<std::size_t>(_stageInLevel);
    // A Challenge level without its own stages takes them from _randomStages, which LevelRoutine
    // fills before the first spawn; in the other cases the config's list is used.
    const bool fromRandom = _mode == GameMode::Challenge && !(_currentConfig && _currentConfig->Stages);
    const Configs::StageTemplates* templates =
        fromRandom ? &_randomStages : (_currentConfig && _currentConfig->Stages ? &*_currentConfig->Stages : nullptr);
    const Stages::BaseStage* original = templates && index < templates->size() ? (*templates)[index] : nullptr;
    if (!original) {
        Engine::Log::Error("Controller_Level: level '" + LevelId() + "' names no stage template at index " +
                           std::to_string(index) + "; the run ends here");
        return nullptr;
    }
    Stages::BaseStage* stage = Engine::Instantiate(*original, &GetTransform());
    if (!stage) return nullptr;
    // The climb percentage is measured from this height, so it is taken anew for each stage.
    _stageStartHeight = CameraHeight();
    // Read before the new stage is appended, otherwise back() would be the new stage itself.
    Stages::BaseStage* previous = _spawnedStages.empty() ? nullptr : _spawnedStages.back().Get();
    _spawnedStages.emplace_back(stage);
    _currentStage = stage;
    Engine::Transform& t = stage->GetTransform();
    if (!previous) {
        t.SetPosition({0.0f, stage->Id() == kShortStageId ? kShortStageY : StarPointY, 0.0f});
    } else {
        // A background of vertical scale s spans 2 x s, so half of each height makes the stages touch.
        const float gap = previous->GetBackHeight() * 0.5f + stage->GetBackHeight() * 0.5f;
        // Positions are centres: a previous stage 40 high at y = 20 and a new one 30 high give a
        // gap of 35 and place the new stage at y = 55.
        t.SetPosition(previous->GetTransform().Position() + Engine::Vector3{0.0f, gap, 0.0f});
    }
    // Challenge numbers stages from 1 within the level, while the other modes show the stages
    // finished so far and leave the first label empty. The third stage reads "3" in Challenge and
    // "2" elsewhere.
    std::string number;
    if (_mode == GameMode::Challenge) number = std::to_string(_stageInLevel + 1);
    else if (_stageInGame > 0) number = std::to_string(_stageInGame);
    stage->SetStageDependency(number);
    return stage;
}

// The outer loop takes one level per pass and the inner loop one stage per pass. Challenge leaves
// after a single level; the other modes continue until _isRunning is cleared.
Engine::Routine Controller_Level::LevelRoutine(GameMode mode, bool startAfterClick, bool isRestart) {
    if (!isRestart) _stageInGame = _levelNumber = _stageInLevel = 0;
    // Stays true until the first stage has been reported, so the first level start and stage start
    // count as a restart and the level is not picked again.
    bool restartPending = isRestart;
    if (startAfterClick) {
        if (auto* hand = _cameraController->HandAnim()) hand->SetActive(false);
        _uiManager->SetProtectText(true);
        // SetIsStarted(true) from outside releases this wait; until then no stage is spawned and
        // the camera is not told to move.
        co_await Engine::WaitUntil{[this] { return _isStarted; }};
    }
    _isStarted = true;
    _cameraController->Move();
    while (true) {
        if (!restartPending) {
            _stageInLevel = 0;
            ++_levelNumber;
            _currentConfig =
                mode == GameMode::Normal ? _arcadeLevels->GetCurrentConfig() : _levelConfigs->GetLastNeededLevel(mode);
            if (mode == GameMode::Challenge) {
                // One template is requested per stage of the level, using the count fixed in
                // SetUpChallengeBackground.
                _randomStages = _parser->GetRandomStageObject(GetStageCount());
                _arcadeGamePanel->InitGameContent();
            }
        }
        _onLevelStarted.Invoke();
        _analytics->OnLevelStartHandler(LevelId(), _levelNumber, restartPending);
        while (_isRunning && _stageInLevel < GetStageCount()) {
            // Trimming happens before the spawn: with three stages kept, the oldest goes and the
            // new one makes three again. Challenge keeps them all.
            if (mode != GameMode::Challenge && static_cast<int>(_spawnedStages.size()) >= kMaxKeptStages) {
                if (auto* oldest = _spawnedStages.front().Get()) Engine::Destroy(&oldest->GetSceneObject());
                _spawnedStages.erase(_spawnedStages.begin());
            }
            Stages::BaseStage* stage = SpawnStage();
            if (!stage) {
                _isRunning = false;
                break;
            }
            _analytics->OnStageStartHandler(LevelId(), stage->Id(), _stageInGame + 1, _levelNumber, restartPending);
            _onStageStarted.Invoke();
            if (_stageInLevel == GetStageCount() - 1 && _uiManager->IsChapterMaxLevel()) stage->SetBorderActive(false);
            restartPending = false;
            // The stage may be destroyed while the routine is suspended. A raw pointer would
            // dangle, whereas the handle turns null and ends the wait.
            Engine::Handle<Stages::BaseStage> current(stage);
            co_await Engine::WaitUntil{
                [this, current] { return !_isRunning || !current || CameraHeight() >= current->GetWaitUntilHeight(); }};
            const std::string stageId = current ? current->Id() : std::string();
            // Must be worked out before ShiftBackToOrigin, which resets the camera position that
            // this test reads.
            const bool completed = current && CameraHeight() >= current->GetWaitUntilHeight();
            // Counters rise only if the run was not stopped. After that _stageInGame equals the
            // number reported at the stage's start: the first stage starts as 0 + 1 and finishes
            // as 1.
            if (_isRunning) {
                _onLevelRunning.Invoke();
                ++_stageInLevel;
                ++_stageInGame;
                ++_completedStagesCount;
            }
            // Reported before the shift, because the percentage is computed from the current
            // camera height.
            _analytics->OnStageFinishHandler(GetCurrentStageCompletionPercentage(), LevelId(), stageId, _stageInGame,
                                             _levelNumber);
            ShiftBackToOrigin(completed);
            _onStageFinished.Invoke(completed);
        }
        // Challenge is won when the last stage has been counted, so a level of four stages needs
        // _stageInLevel to be 4. In the other modes a level is won if the run is still going.
        const bool isWin = mode == GameMode::Challenge ? _stageInLevel == GetStageCount() : _isRunning;
        if (isWin) ++_completedLevelsCount;
        _analytics->OnLevelFinishHandler(LevelId(), _stageInLevel, isWin, _levelNumber);
        _onLevelFinished.Invoke(isWin);
        if (mode == GameMode::Challenge || !_isRunning) {
            ProcessFinishGame();
            co_return;
        }
    }
}

void Controller_Level::ShiftBackToOrigin(bool completed) {
    // A death on a level's first stage leaves the view where it is.
    if (!completed && _stageInLevel == 0) return;
    // Everything is moved by the vector the camera reset returns, so the picture keeps its layout:
    // with a move of 60 in y, a stage at 75 lands at 15. Anything new placed in the climbing world
    // has to be shifted here too.
    const Engine::Vector3 moved = _cameraController->ResetGamePosition(true);
    auto shift = [&moved](Engine::Transform* t) {
        if (t) t->SetPosition(t->Position() - moved);
    };
    for (auto& stage : _spawnedStages)
        if (auto* s = stage.Get()) shift(&s->GetTransform());
    if (auto* bg = _levelBackground.Get()) shift(bg->GetTransform().Parent());
    if (auto* mask = _mask.Get()) shift(mask->GetTransform().Parent());
    if (auto* finalBg = _finalLevelBackground.Get()) shift(&finalBg->GetTransform());
    if (auto* bottom = _bottomDecoration.Get()) shift(&bottom->GetTransform());
}

void Controller_Level::ProcessFinishGame() {
    // Listeners are called before the flags drop, so in a won Challenge IsRunning still returns
    // true inside the event.
    _onGameEnd.Invoke(IsPlayerWinGame());
    _isStarted = _isRunning = false;
}

// ---- queries ----

bool Controller_Level::IsPlayerWinGame() const {
    // The score keeper's Score already holds the points of the stage being played.
    const int total = _scoreController ? _scoreController->Score() : 0;
    // The comparison is strict: equalling the stored best is not a win.
    switch (_mode) {
        case GameMode::Challenge: return _stageInLevel == GetStageCount();
        case GameMode::Season: return total > Data::Manager_Save_Load::getSeasonBest();
        case GameMode::Space: return total > Data::Manager_Save_Load::getSpaceBest();
        case GameMode::Normal: return total > Data::Manager_Save_Load::getBest();
    }
    return false;
}

int Controller_Level::GetCurrentStageCompletionPercentage() const {
    const Stages::BaseStage* stage = _currentStage.Get();
    if (!stage) return 0;
    const float span = stage->GetWaitUntilHeight() - _stageStartHeight;
    // A stage with no height to climb would divide by zero. Otherwise, a start at 10, a goal at 40
    // and the camera at 25 give 50. The result is not clamped, so a camera at 41 gives 103.
    if (span == 0.0f) return 0;
    return static_cast<int>((CameraHeight() - _stageStartHeight) / span * 100.0f);
}

std::optional<std::vector<float>> Controller_Level::GetAllLevelHeight() const {
    // Filled by Challenge levels only. The heights come from the templates, not the spawned
    // copies, and a null template counts as 0 so that indices still match the stages.
    if (_randomStages.empty()) return std::nullopt;
    std::vector<float> heights;
    for (const Stages::BaseStage* stage : _randomStages) heights.push_back(stage ? stage->GetBackHeight() : 0.0f);
    return heights;
}

void Controller_Level::SetMaskActive(bool isActive) {
    // Mask and stages are shown in turn: switching the mask on hides each spawned stage, and
    // switching it off brings them back.
    if (auto* mask = _mask.Get()) mask->SetActive(isActive);
    for (auto& stage : _spawnedStages)
        if (auto* s = stage.Get()) s->GetSceneObject().SetActive(!isActive);
}

void Controller_Level::DoTween_VornBgLight() {
    if (auto* light = _lightSkeleton.Get()) {
        light->GetSceneObject().SetActive(true);
        light->SetAnimation(0, "vornLight", false);
    }
}

void Controller_Level::DoTween_SmileSkeleton() {
    if (auto* smile = _smileSkeleton.Get()) {
        // The parent is switched on because SetUpChallengeBackground hides the parent, not the
        // skeleton's own object.
        if (Engine::Transform* parent = smile->GetTransform().Parent()) parent->GetSceneObject().SetActive(true);
        smile->SetAnimation(0, "smlie", false);
    }
}

// ---- debug options ----

void Controller_Level::ForceFinishGame(bool isWin) {
    // Stopping the routine first keeps it from reaching ProcessFinishGame and raising the game end
    // a second time.
    StopProcessLevel();
    _onGameEnd.Invoke(isWin);
    _isStarted = _isRunning = false;
}

void Controller_Level::SetGameUI(bool isActive) {
    for (auto& o : _gameUI)
        if (auto* obj = o.Get()) obj->SetActive(isActive);
}

bool Controller_Level::CheckChapterAndLevel(int chapter, int level) const {
    const auto& chapters = _levelConfigs->GetChallengeConfig_AllChapter();
    // Indices count from zero, so five chapters allow 0 to 4. The chapter is checked first because
    // the level check indexes with it.
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) {
        Engine::Log::Warning("超出章节索引");
        return false;
    }
    if (level < 0 || level >= static_cast<int>(chapters[static_cast<std::size_t>(chapter)].Levels.size())) {
        Engine::Log::Warning("超出关卡索引");
        return false;
    }
    return true;
}

bool Controller_Level::IsPlayerWinLastLevel(GameMode mode, int lastStageInLevelIndex) const {
    // Despite its name the argument is compared with the stage count: with four stages, 4 wins and
    // 3 does not.
    return mode == GameMode::Challenge ? lastStageInLevelIndex == GetStageCount() : _isRunning;
}

}  // namespace Vorn::Controllers
