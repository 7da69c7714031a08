#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class UIManager;

/// The end-of-run coordinator and the white flash it shows on a loss.
class UIManager_Builder {
public:
    static UIManager& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
