#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Tutorial::ViewModels {

/// A hand over a ring, put on a named object: the hand nudges toward it and back, and both pulse,
/// until the view is destroyed.
class Model_Hand_Tutorial_View : public Engine::Clonable<Model_Hand_Tutorial_View> {
public:
    static constexpr float ScaleValue = 1.05f;
    /// Seconds of each way of the pulse and of the nudge.
    static constexpr float AnimationDuration = 1.5f;
    /// How far the nudge goes from where the hand stands (right, down), in pixels.
    static constexpr Engine::Vector3 kNudge{10.0f, -20.0f, 0.0f};

    Model_Hand_Tutorial_View() = default;

    /// Stands on the named object plus `offset` and starts the animation. False (logged) when no
    /// object has that name; the hand then shows where it was made.
    bool Init(const std::string& objectToClickName, Engine::Vector3 offset);

    // scene references
    Engine::Handle<Engine::RectTransform> _hand;
    Engine::Handle<Engine::RectTransform> _circle;

protected:
    void OnDestroy() override;

private:
    Engine::RectTransform* RectTransform();

    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::SequencePtr _sequence;

    VORN_SCENE_FIELDS(_hand, _circle)
};

}  // namespace Vorn::Tutorial::ViewModels
