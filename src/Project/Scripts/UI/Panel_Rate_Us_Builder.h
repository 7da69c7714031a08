#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class Panel_Rate_Us;

/// The rating prompt: a question, five stars ("Star_1" to "Star_5"), rate and close.
class Panel_Rate_Us_Builder {
public:
    /// Pictures known by name: drawn red and grey under the stars' tint.
    static constexpr const char* kRedIcon = "RedStar";
    static constexpr const char* kGrayIcon = "StarGray";

    static Panel_Rate_Us& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
