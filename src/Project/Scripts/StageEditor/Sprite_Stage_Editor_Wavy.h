#pragma once

#include <memory>

#include "Project/Scripts/Items/Skins/WavySprite.h"

namespace Vorn::StageEditor {

/// The balloon's wavy sprite over a whole texture rather than a sprite: the grid keeps the
/// texture's aspect with its longer side one unit.
class Sprite_Stage_Editor_Wavy : public Engine::Clonable<Sprite_Stage_Editor_Wavy, Items::Skins::WavySprite> {
public:
    static constexpr const char* SelectedCharKey = "selectedChar";

    Sprite_Stage_Editor_Wavy() = default;

    /// Shows all of `texture` (nothing when null).
    void SetTexture(std::shared_ptr<const Engine::Texture> shown);
    /// Logs the selected balloon preference, then rebuilds the mesh.
    void Animate();

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::StageEditor
