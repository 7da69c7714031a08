/*
 * Implements the stage form that takes its size from its background sprite. The sprite's vertical
 * scale gives both the stage's height and the camera height to wait for, with a missing background
 * counting as scale 0. OnEnable first fills empty handles from the children and then tints the
 * background, because the tint needs bg.
 */
#include "Project/Scripts/Stages/OldStage.h"

#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Vorn::Stages {

void OldStage::SetStageDependency(const std::string& /*stageText*/) {
    if (txt_level) txt_level->SetText("");
}

float OldStage::GetWaitUntilHeight() const {
    const float scale = bg ? bg->GetTransform().LocalScale().y : 0.0f;
    // At y 20, with scale 10 and camera size 5, this gives 25.
    return GetTransform().Position().y + scale - MainCameraOrthographicSize();
}

float OldStage::GetBackHeight() const { return bg ? 2.0f * bg->GetTransform().LocalScale().y : 0.0f; }

void OldStage::SetBorderActive(bool isActive) {
    if (TopBorder) TopBorder->SetActive(isActive);
}

void OldStage::OnEnable() {
    if (!bg) {
        if (Engine::Transform* back = GetTransform().Find("LevelBack")) {
            if (auto* renderer = back->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
                back->SetLocalPosition({0.0f, 0.0f, 0.0f});
                renderer->SetSortingOrder(10);
                bg = renderer;
            }
        }
    }
    if (!txt_level) {
        // The templates carry the reference; a stage without it takes its first text and leaves
        // every position as authored.
        txt_level = GetSceneObject().GetComponentInChildren<Engine::TextMesh>(true);
    }
    StagesColors::Palette_Stage_Color palette;
    auto* colors = StagesColors::Controller_Stages_Colors::Instance;
    // Without a controller or a current palette the background keeps its colour.
    if (colors && bg && colors->TryGetCurrentColorPalette(palette, false)) bg->SetColor(palette.BackgroundColor);
}

}  // namespace Vorn::Stages
