#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class RectTransform;
}  // namespace Engine

namespace Vorn::Configs {
class IProvider_Level_Configs;
}

namespace Vorn::UI::Challenge {

class Mission_Marker;

/// The challenge map's road: its level markers in road order, configured from a level index of the
/// saved chapter.
class Road_Challenge : public Engine::Clonable<Road_Challenge>, public Engine::IInjectable {
public:
    Road_Challenge() = default;

    void Construct(Configs::IProvider_Level_Configs& levelConfigsProvider);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Every marker locked with the number 0.
    void LockAllMarkers();
    /// Marker k (in road order, or reversed) completed with the number lastMarkerNumber - k.
    void CompleteAllMarkers(std::int32_t lastMarkerNumber, bool reverseArray);
    /// Before `index` completed, at it open with `markerNumber`, after it locked; markers past the
    /// played chapter's level count are deactivated.
    void EnableMarkerAtIndex(std::int32_t index, std::int32_t markerNumber);
    /// Null for an index outside the road.
    Mission_Marker* GetMarkerAtIndex(std::int32_t index) const;
    Mission_Marker* GetLastMarker() const;

    /// Taken at creation, or on first use.
    Engine::RectTransform* RectTransform();
    const std::vector<Engine::Handle<Mission_Marker>>& Markers() const { return _markers; }
    int MarkersCount() const { return static_cast<int>(_markers.size()); }

    // scene values
    std::vector<Engine::Handle<Mission_Marker>> _markers;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Configs::IProvider_Level_Configs* _levelConfigsProvider = nullptr;

    VORN_SCENE_FIELDS(_markers)
};

}  // namespace Vorn::UI::Challenge
