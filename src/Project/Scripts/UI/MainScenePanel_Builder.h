#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class MainScenePanel;

/// The tab bar at the bottom of the main screen: shop, menu and skins.
class MainScenePanel_Builder {
public:
    static MainScenePanel& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
