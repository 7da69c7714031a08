#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class SkinPanel;

/// The skins tab: the Balloon and Protector tabs, the preview with its label and buttons, and the
/// grid of cells above the tab bar.
class SkinPanel_Builder {
public:
    /// Cells per row of the grid and the distance between them.
    static constexpr int kColumns = 5;
    static constexpr float kCellStep = 95.0f;
    static constexpr float kCellSize = 84.0f;

    static SkinPanel& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
