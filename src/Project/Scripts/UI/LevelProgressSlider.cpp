/*
 * Switches and moves the pass and normal point images as a pair, so SetPoint leaves just one of
 * them showing, and toggles the handle on its own; parts that are not set are skipped.
 */
#include "Project/Scripts/UI/LevelProgressSlider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

namespace Vorn::UI {

void LevelProgressSlider::SetPoint(bool isPass) {
    if (auto* pass = _passImage.Get()) pass->SetActive(isPass);
    if (auto* normal = _normalImage.Get()) normal->SetActive(!isPass);
}

void LevelProgressSlider::SetPointParent(Engine::Transform& parent) {
    if (auto* pass = _passImage.Get()) pass->GetTransform().SetParent(&parent, true);
    if (auto* normal = _normalImage.Get()) normal->GetTransform().SetParent(&parent, true);
}

void LevelProgressSlider::SetSliderHandle(bool isActive) {
    if (auto* handle = _handle.Get()) handle->SetActive(isActive);
}

}  // namespace Vorn::UI
