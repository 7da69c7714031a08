/*
 * Fits the wavy balloon mesh to a whole texture. SetTexture wraps the texture in a full-size
 * sprite, sets the grid's proportions and builds the mesh.
 */
#include "Project/Scripts/StageEditor/Sprite_Stage_Editor_Wavy.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Vorn::StageEditor {

void Sprite_Stage_Editor_Wavy::SetTexture(std::shared_ptr<const Engine::Texture> shown) {
    if (!shown) {
        texture = nullptr;
        meshWidth = meshHeight = 1.0f;
        return;
    }
    const float w = static_cast<float>(shown->width), h = static_cast<float>(shown->height);
    SetBalloon(Engine::Sprite::Create(shown->name, shown, {0.0f, 0.0f, w, h}), true);
    const bool wide = w > h;
    // A 200 x 100 texture gives 1 by 0.5, a 100 x 200 one 0.5 by 1; a zero side falls back to 1.
    meshWidth = wide || h <= 0.0f ? 1.0f : w / h;
    meshHeight = !wide || w <= 0.0f ? 1.0f : h / w;
    // Calls the base directly, so the preference is not logged here.
    WavySprite::Animate();
}

void Sprite_Stage_Editor_Wavy::Animate() {
    const int selected = Engine::Prefs::GetInt(SelectedCharKey, 0);
    Engine::Log::Info("*****************************NO GET BALOON*****************************");
    Engine::Log::Info(std::to_string(selected));
    WavySprite::Animate();
}

}  // namespace Vorn::StageEditor
