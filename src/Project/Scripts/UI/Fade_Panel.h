#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI {

/// The fade of the main screen's panels: in, the panel is active at once and takes touches when
/// its group is opaque; out, it stops taking touches and goes inactive when its group is clear.
/// Without a group the panel only shows or hides. The caller kills the previous fade first.
class Fade_Panel {
public:
    static Engine::TweenPtr In(Engine::SceneObject& panel, Engine::CanvasGroup* group, float seconds);
    static Engine::TweenPtr Out(Engine::SceneObject& panel, Engine::CanvasGroup* group, float seconds);
};

}  // namespace Vorn::UI
