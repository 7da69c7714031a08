#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"

namespace Vorn::Controllers {
class Controller_Touch;
}

namespace Vorn::Game {

/// The run's touch area: hands the primary pointer's press, drag and release to the touch
/// controller, as the scene binds them. It lies under the whole interface: a press that lands on
/// a screen or popup (the level-ready popup, a button) is theirs, and so are its drag and release.
class Area_Touch : public Engine::Clonable<Area_Touch> {
public:
    Area_Touch() = default;

    /// Hands one pointer event to `target`'s OnDown, OnDrag (a move while held) or OnUp.
    template <class Target>
    static void Dispatch(const Engine::PointerEvent& e, Target& target) {
        switch (e.phase) {
            case Engine::PointerPhase::Down: target.OnDown(); break;
            case Engine::PointerPhase::Move:
                if (Engine::Input::IsPointerDown()) target.OnDrag();
                break;
            case Engine::PointerPhase::Up: target.OnUp(); break;
        }
    }

    Engine::Handle<Controllers::Controller_Touch> touch;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _pointer;
    bool _pressIsTheInterfaces = false;

    VORN_SCENE_FIELDS(touch)
};

}  // namespace Vorn::Game
