/*
 * Listens to pointer events while enabled and passes those of a press that began outside the
 * interface to the touch controller.
 */
#include "Project/Scripts/Game/Area_Touch.h"

#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Vorn::Game {

void Area_Touch::OnEnable() {
    _pointer = Engine::Input::PointerEvents().Subscribe([this](const Engine::PointerEvent& e) {
        Controllers::Controller_Touch* target = touch.Get();
        if (!target) return;
        // Decided at Down and kept until the next one, so a drag that slides over a button still
        // reaches the target.
        if (e.phase == Engine::PointerPhase::Down)
            _pressIsTheInterfaces = Engine::EventSystem::TopmostAt(e.position) != nullptr;
        if (!_pressIsTheInterfaces) Dispatch(e, *target);
    });
}

void Area_Touch::OnDisable() { _pointer.Reset(); }

}  // namespace Vorn::Game
