#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
class Slider;
class Transform;
}  // namespace Engine

namespace Vorn::UI {

/// One stage of a Challenge level on the head-up display: its slider, the point image for a passed
/// or a pending stage, and the handle on the stage in progress.
class LevelProgressSlider : public Engine::Clonable<LevelProgressSlider> {
public:
    LevelProgressSlider() = default;

    void SetPoint(bool isPass);
    /// Re-parents both point images, keeping their world places.
    void SetPointParent(Engine::Transform& parent);
    void SetSliderHandle(bool isActive);

    // scene values
    Engine::Handle<Engine::Slider> Slider;
    Engine::Handle<Engine::SceneObject> _passImage;
    Engine::Handle<Engine::SceneObject> _normalImage;
    Engine::Handle<Engine::SceneObject> _handle;

    VORN_SCENE_FIELDS(Slider, _passImage, _normalImage, _handle)
};

}  // namespace Vorn::UI
