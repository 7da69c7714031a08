#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class RichText;
}  // namespace Engine

namespace Vorn::UI {

class IPanel_Arcade_Game;
class Links_Game_UI;

/// The run summary the main menu shows after a won Normal run: best, score, stages passed and
/// the attempt number.
class Over_Panel_Game : public Engine::Clonable<Over_Panel_Game>, public Engine::IInjectable {
public:
    Over_Panel_Game() = default;

    void Construct(IPanel_Arcade_Game& arcadeGamePanel, Links_Game_UI& links);
    void InjectDependencies(Engine::DiContainer& container) override;

    void SetActivePanel(bool isActive);

    // scene values
    Engine::Handle<Engine::RichText> _bestScoreText, _attemptText, _levelsText, _currentScore;

private:
    IPanel_Arcade_Game* _arcadeGamePanel = nullptr;
    Links_Game_UI* _links = nullptr;

    VORN_SCENE_FIELDS(_bestScoreText, _attemptText, _levelsText, _currentScore)
};

}  // namespace Vorn::UI
