/*
 * Passes pointer events on to the touch controller while the component is enabled.
 */
#include "Project/Scripts/StageEditor/Area_Stage_Editor_Touch.h"

#include "Project/Scripts/Game/Area_Touch.h"
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Touch.h"
#include "engine/input/Input.h"

namespace Vorn::StageEditor {

void Area_Stage_Editor_Touch::OnEnable() {
    _pointer = Engine::Input::PointerEvents().Subscribe([this](const Engine::PointerEvent& e) {
        // The handle is read at each event, so one that arrives without a target is dropped.
        if (Controller_Stage_Editor_Touch* target = touch.Get()) Game::Area_Touch::Dispatch(e, *target);
    });
}

void Area_Stage_Editor_Touch::OnDisable() { _pointer.Reset(); }

}  // namespace Vorn::StageEditor
