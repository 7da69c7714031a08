/*
 * Implements the stage form that displays the text it is given, takes its height from the
 * Background handle and tints that background in Awake when a palette is available.
 */
#include "Project/Scripts/Stages/Stage.h"

#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Vorn::Stages {

void Stage::SetStageDependency(const std::string& stageText) {
    if (_textMesh) _textMesh->SetText(stageText);
}

// Scale 10 and camera size 5 give 20 - 5 = 15.
float Stage::GetWaitUntilHeight() const { return GetBackHeight() - MainCameraOrthographicSize(); }

float Stage::GetBackHeight() const { return Background ? 2.0f * Background->GetTransform().LocalScale().y : 0.0f; }

void Stage::SetBorderActive(bool isActive) {
    if (TopBorder) TopBorder->SetActive(isActive);
}

void Stage::Awake() {
    StagesColors::Palette_Stage_Color palette;
    auto* colors = StagesColors::Controller_Stages_Colors::Instance;
    if (colors && Background && colors->TryGetCurrentColorPalette(palette, false))
        Background->SetColor(palette.BackgroundColor);
}

}  // namespace Vorn::Stages
