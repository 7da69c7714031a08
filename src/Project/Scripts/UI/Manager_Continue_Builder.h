#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class Manager_Continue;

/// The continue offer after a death: pay with gold, watch a video, or decline.
class Manager_Continue_Builder {
public:
    static Manager_Continue& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
