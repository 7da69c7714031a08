#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class RectTransform;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI::Challenge {

/// One level on the challenge map's road: completed (numbered, with a gradient on the number),
/// open (numbered) or locked (no number).
class Mission_Marker : public Engine::Clonable<Mission_Marker> {
public:
    enum class Mission_MarkerStatus : std::int32_t { Enabled = 0, Locked = 1, Completed = 2 };

    Mission_Marker() = default;

    void ConfigureMarker(std::int32_t levelNumber, Mission_MarkerStatus status);
    void DisableAllPresets();
    /// The anchored x position.
    float GetXPosition();

    /// Taken at creation, or on first use.
    Engine::RectTransform* RectTransform();
    /// The last status configured, for the screens and tests.
    Mission_MarkerStatus Status() const { return _status; }

    // scene values
    Engine::Handle<Engine::RichText> _labelLevel;
    Engine::Handle<Engine::SceneObject> _enabled, _locked, _completed;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Mission_MarkerStatus _status = Mission_MarkerStatus::Locked;

    VORN_SCENE_FIELDS(_labelLevel, _enabled, _locked, _completed)
};

}  // namespace Vorn::UI::Challenge
