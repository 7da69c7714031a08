/*
 * Shows one of three preset objects for a level's status, with the level number unless the level
 * is locked. ConfigureMarker hides everything before it turns on what the status needs, so a
 * marker can be configured again without leftovers. The handles are checked at each use, so a part
 * not set in the scene is skipped.
 */
#include "Project/Scripts/UI/Mission_Marker.h"

#include "Project/Scripts/Utils/Utility_String.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI::Challenge {

void Mission_Marker::Awake() { _rectTransform = GetComponent<Engine::RectTransform>(); }

void Mission_Marker::DisableAllPresets() {
    for (auto* h : {&_enabled, &_locked, &_completed})
        if (auto* o = h->Get()) o->SetActive(false);
    if (auto* label = _labelLevel.Get()) label->GetSceneObject().SetActive(false);
}

void Mission_Marker::ConfigureMarker(std::int32_t levelNumber, Mission_MarkerStatus status) {
    _status = status;
    DisableAllPresets();
    auto* label = _labelLevel.Get();
    if (label) {
        label->SetText(Utils::Utility_String::IntToStringWithHalfSpaces(levelNumber));
        label->SetEnableVertexGradient(false);
    }
    // Also the fallback: a status that is neither Completed nor Locked shows this preset.
    Engine::Handle<Engine::SceneObject> shown = _enabled;
    if (status == Mission_MarkerStatus::Completed) {
        if (label) label->SetEnableVertexGradient(true);
        shown = _completed;
    } else if (status == Mission_MarkerStatus::Locked) {
        shown = _locked;
    }
    if (auto* o = shown.Get()) o->SetActive(true);
    if (label) label->GetSceneObject().SetActive(status != Mission_MarkerStatus::Locked);
}

Engine::RectTransform* Mission_Marker::RectTransform() {
    // Lets GetXPosition work before Awake has run.
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    return _rectTransform.Get();
}

float Mission_Marker::GetXPosition() {
    auto* rect = RectTransform();
    return rect ? rect->AnchoredPosition().x : 0.0f;
}

}  // namespace Vorn::UI::Challenge
