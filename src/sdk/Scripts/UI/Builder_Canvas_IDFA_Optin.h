#pragma once

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace VESTRA::UI::IDFAOptin {

/// Lays out the opt-in canvas template: the controller, its thirteen popup views and the banner,
/// each view hidden until the controller opens it.
class Builder_Canvas_IDFA_Optin {
public:
    /// Over the game's canvases and the consent screens.
    static constexpr int kSortingOrder = 110;

    static void Build(Engine::SceneObject& root);
};

}  // namespace VESTRA::UI::IDFAOptin
