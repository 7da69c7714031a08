#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class Challenge_Screen;

/// The challenge map: one road of kMarkers level markers winding up the screen, inactive (only the
/// debug options configure it).
class Challenge_Screen_Builder {
public:
    static constexpr int kMarkers = 8;

    static Challenge_Screen& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
