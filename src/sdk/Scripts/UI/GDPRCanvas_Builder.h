#pragma once

namespace Engine {
class SceneObject;
}

namespace VESTRA::UI {

/// The template "Prefabs/GDPRCanvas": the consent canvas with its screens (all hidden), their
/// built-in texts and their bindings.
class GDPRCanvas_Builder {
public:
    /// Sorting order of the canvas: over every canvas of the game.
    static constexpr int kSortingOrder = 100;

    static void Build(Engine::SceneObject& root);
};

}  // namespace VESTRA::UI
