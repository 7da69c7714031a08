#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI {

/// A punch-scale click: the button's real action (`_onClick`) runs when the 0.1 s punch ends, and
/// clicks during the punch are dropped.
class Animation_Universal_Button : public Engine::Clonable<Animation_Universal_Button> {
public:
    static constexpr float AnimationDuration = 0.1f;

    Animation_Universal_Button() = default;

    /// The real action. Scene data, wired in code after a copy.
    Engine::UIEvent<>& OnClick() { return _onClick; }
    void StartClickAnimation();

    /// Punched instead of the button when set.
    Engine::Handle<Engine::SceneObject> _overrideScaledObject;
    Engine::Vector3 _animationDirection{-0.1f, -0.1f, -0.1f};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::UIEvent<> _onClick;
    Engine::Handle<Engine::Button> _button;
    bool _animationEnabled = false;
    Engine::TweenPtr _punch;

    VORN_SCENE_FIELDS(_overrideScaledObject, _animationDirection)
};

}  // namespace Vorn::UI
