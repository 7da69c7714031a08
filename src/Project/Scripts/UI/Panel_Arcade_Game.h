#pragma once

#include <functional>
#include <vector>

#include "Project/Scripts/UI/IPanel_Arcade_Game.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class Image;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::Controllers {
class IController_Game;
class IController_Level;
}  // namespace Vorn::Controllers

namespace Vorn::UI {

class LevelProgressSlider;
class Links_Game_UI;
class UIManager;

/// The head-up display of a run: score, stages passed against the level's stage count, chapter and
/// level, one progress slider per stage of a Challenge level, the home button (Season and Space),
/// the charge gauge that fires the charge prop, and the 3-2-1 revive countdown.
class Panel_Arcade_Game : public Engine::Clonable<Panel_Arcade_Game>,
                          public IPanel_Arcade_Game,
                          public Engine::IInjectable {
public:
    /// Points after the climb proper began at which the charge fires by itself.
    static constexpr int kChargePoints = 20;

    Panel_Arcade_Game() = default;

    void Construct(UIManager& uiManager, Controllers::IController_Game& gameController,
                   Controllers::IController_Level& levelController, Links_Game_UI& links);
    void InjectDependencies(Engine::DiContainer& container) override;

    // IPanel_Arcade_Game
    int Level() const override { return _level; }
    void SetLevel(int value) override;
    void Enable() override;
    void Disable() override;
    void DisableHomeButton() override;
    Engine::Task<> ShowRevive(std::function<void()> action) override;
    void SetProtectText(bool value) override;
    void InitGameContent() override;
    void ShowGameContent(bool isActive) override;

    int Score() const { return _score; }
    void SetScore(int value);
    /// The home button's listener (Season and Space, until the first touch).
    void OnHomeClick();
    const std::vector<Engine::Handle<LevelProgressSlider>>& Sliders() const { return _levelProgressList; }

    // scene values
    Engine::Handle<Engine::RichText> _scoreText, _levelText, _chapterText, _reviveText;
    Engine::Handle<Engine::SceneObject> _homeButton;
    Engine::Handle<Engine::Image> _rocketSlider;
    Engine::Handle<Engine::SceneObject> _rocketCharge;
    /// The slider template; copies go under _ProgressContent.
    Engine::Handle<LevelProgressSlider> _levelProgress;
    Engine::Handle<Engine::SceneObject> _ProgressContent, _pointContent, _gameContent;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnLevelRunning();
    void SetMaxLevelProgress(int level);
    void UpdateCharge(int score);

    UIManager* _uiManager = nullptr;
    Controllers::IController_Game* _gameController = nullptr;
    Controllers::IController_Level* _levelController = nullptr;
    Links_Game_UI* _links = nullptr;
    Engine::Subscription _levelRunning;

    std::vector<Engine::Handle<LevelProgressSlider>> _levelProgressList;
    std::unique_ptr<Engine::CancellationTokenSource> cancellationTokenSource;
    int _score = -1;
    bool startCharge = false;
    int _level = -1;
    int chargeStartScore = 0;

    VORN_SCENE_FIELDS(_scoreText, _levelText, _chapterText, _reviveText, _homeButton, _rocketSlider, _rocketCharge,
                      _levelProgress, _ProgressContent, _pointContent, _gameContent)
};

}  // namespace Vorn::UI
