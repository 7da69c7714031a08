#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/di/Inject.h"

namespace Engine {
class TextMesh;
class DiContainer;
}  // namespace Engine
namespace Vorn::Controllers {
class IController_Game;
}

namespace Vorn::Game {

class Controller_Score;

/// A line with the mode's best score, standing where the camera will be when the run's score
/// equals the best: half a world unit above its start per missing point. Hidden in Challenge and
/// while the best is 0.
class Handler_Best_Line : public Engine::Clonable<Handler_Best_Line>, public Engine::IInjectable {
public:
    /// World units per score point.
    static constexpr float kUnitsPerPoint = 0.5f;

    Handler_Best_Line() = default;

    void Construct(Controllers::IController_Game& gameController, Controller_Score& scoreController);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// At every start, revive and continue, and whenever the camera goes back to the origin.
    void UpdateBestLinePosition();

    /// The text on the line (scene reference).
    Engine::Handle<Engine::TextMesh> _bestScore;

protected:
    void Awake() override;

private:
    Engine::Vector3 _bestLineStartPos{};
    Controllers::IController_Game* _gameController = nullptr;
    Controller_Score* _scoreController = nullptr;

    VORN_SCENE_FIELDS(_bestScore)
};

}  // namespace Vorn::Game
