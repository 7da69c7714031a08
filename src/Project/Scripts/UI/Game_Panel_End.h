/*
 * Declares a panel that shows the result of a run and leads on from it. Enable opens it for a mode
 * and a result, Update turns the rays while it is open, and OnContinueClick closes it and hands
 * over to another screen. Those screens arrive through Construct, while the parts of the panel are
 * scene handles that may be left empty.
 */
#pragma once

#include "Project/Scripts/Game/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class LocalizedText;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI {

class IGiftScreen;
class Links_Game_UI;
class UIManager;
namespace EndPanel {
class Model_Gift_Progress_View;
}

/// An end-of-run panel with turning win rays, the score or the completed level, and the gift
/// progress. Nothing in the game opens it.
class Game_Panel_End : public Engine::Clonable<Game_Panel_End>, public Engine::IInjectable {
public:
    Game_Panel_End() = default;

    void Construct(IGiftScreen& giftScreen, UIManager& uiManager, Links_Game_UI& links);
    void InjectDependencies(Engine::DiContainer& container) override;

    // May be called again without Disable in between, since texts and backgrounds are set afresh.
    void Enable(Game::GameMode mode, bool isWin);
    void OnContinueClick();
    void Disable();
    void UpdateGiftSlider() {}
    bool IsEnabled() const { return _isEnabled; }

    // scene values
    float _winAnimationSpeed = 3.0f;
    Engine::Handle<Engine::SceneObject> _winAnimation;
    Engine::Handle<EndPanel::Model_Gift_Progress_View> _giftProgressViewModel;
    Engine::Handle<Engine::SceneObject> _winBackground, _loseBackground;
    // A challenge shows the first on a win and the third on a loss; other modes show the second
    // and fourth on a win and the fifth on a loss.
    Engine::Handle<Engine::RichText> _completeLevelText, _scoreText, _gameOverText, _hightScoreLabel, _loseScoreLabel;
    Engine::Handle<Engine::LocalizedText> _levelTranslate;

protected:
    void Update() override;

private:
    void HideTexts();

    // Set by Construct and not owned, so the three objects must outlive their use here.
    IGiftScreen* _giftScreen = nullptr;
    UIManager* _uiManager = nullptr;
    Links_Game_UI* _links = nullptr;
    // Update leaves the rays alone while this is false.
    bool _winAnimationRunning = false;
    bool _needShowGift = false;
    Game::GameMode _currentGameMode = Game::GameMode::Normal;
    bool _isEnabled = false;

    VORN_SCENE_FIELDS(_winAnimationSpeed, _winAnimation, _giftProgressViewModel, _winBackground, _loseBackground,
                      _completeLevelText, _scoreText, _gameOverText, _hightScoreLabel, _loseScoreLabel, _levelTranslate)
};

}  // namespace Vorn::UI
