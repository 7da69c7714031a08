/*
 * Numbers the markers of the challenge road and sets their status, either all alike or around one
 * current marker. The order of _markers is the road's order, and the methods go by position in it.
 * Handles that have become null are skipped but still count as positions, so the other markers
 * keep their numbers.
 */
#include "Project/Scripts/UI/Road_Challenge.h"

#include "Project/Scripts/UI/Mission_Marker.h"
#include "Project/Scripts/UI/Text_Challenge_Position.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI::Challenge {

using Status = Mission_Marker::Mission_MarkerStatus;

void Road_Challenge::Construct(Configs::IProvider_Level_Configs& levelConfigsProvider) {
    _levelConfigsProvider = &levelConfigsProvider;
}

void Road_Challenge::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Road_Challenge::Construct);
}

void Road_Challenge::Awake() { RectTransform(); }

Engine::RectTransform* Road_Challenge::RectTransform() {
    // Looked up again on a later call if the handle is empty, so callers need not wait for Awake.
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    return _rectTransform.Get();
}

void Road_Challenge::LockAllMarkers() {
    for (auto& h : _markers)
        if (auto* marker = h.Get()) marker->ConfigureMarker(0, Status::Locked);
}

void Road_Challenge::CompleteAllMarkers(std::int32_t lastMarkerNumber, bool reverseArray) {
    const int count = MarkersCount();
    // Numbers fall by one from the starting end. With five markers and a last number of 20, the
    // first gets 20 and the fifth 16; reversed, the fifth gets 20 and the first 16.
    for (int k = 0; k < count; ++k)
        if (auto* marker = _markers[reverseArray ? count - 1 - k : k].Get())
            marker->ConfigureMarker(lastMarkerNumber - k, Status::Completed);
}

void Road_Challenge::EnableMarkerAtIndex(std::int32_t index, std::int32_t markerNumber) {
    // Without a provider the count is 0, which deactivates every marker below.
    const int n = _levelConfigsProvider ? PlayedChapterLevelCount(*_levelConfigsProvider) : 0;
    for (int i = 0; i < MarkersCount(); ++i) {
        auto* marker = _markers[i].Get();
        if (!marker) continue;
        if (i >= n) marker->GetSceneObject().SetActive(false);  // never shown again from here
        // Numbers count back from the current marker: with index 2 and markerNumber 12, markers 0
        // and 1 get 10 and 11. Locked markers get their own index instead.
        if (i < index) marker->ConfigureMarker(markerNumber + i - index, Status::Completed);
        else if (i == index) marker->ConfigureMarker(markerNumber, Status::Enabled);
        else marker->ConfigureMarker(i, Status::Locked);
    }
}

Mission_Marker* Road_Challenge::GetMarkerAtIndex(std::int32_t index) const {
    if (index < 0 || index >= MarkersCount()) return nullptr;
    return _markers[index].Get();
}

// The empty check comes first because back() on an empty vector is undefined.
Mission_Marker* Road_Challenge::GetLastMarker() const { return _markers.empty() ? nullptr : _markers.back().Get(); }

}  // namespace Vorn::UI::Challenge
