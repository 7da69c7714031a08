#pragma once

namespace Engine {
class SceneObject;
}

namespace VESTRA::UI {

/// The template "Prefabs/VESTRAPanels": the SDK's own prompts over the game, both hidden: the
/// cross-promotion panel and the middle rate-us panel.
class Panels_VESTRA_Builder {
public:
    static constexpr const char* TemplateName = "Prefabs/VESTRAPanels";
    /// Over the game's canvases, under the consent canvas.
    static constexpr int kSortingOrder = 90;

    static void Build(Engine::SceneObject& root);
};

}  // namespace VESTRA::UI
