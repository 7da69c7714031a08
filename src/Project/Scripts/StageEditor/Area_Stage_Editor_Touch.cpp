#include "Project/Scripts/StageEditor/Area_Stage_Editor_Touch.h"

#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Touch.h"
#include "engine/input/Input.h"

namespace Vorn::StageEditor {

void Area_Stage_Editor_Touch::OnEnable() {
    _pointer = Engine::Input::PointerEvents().Subscribe([this](const Engine::PointerEvent& e) {
        Controller_Stage_Editor_Touch* target = touch.Get();
        if (!target) return;
        switch (e.phase) {
            case Engine::PointerPhase::Down: target->OnDown(); break;
            case Engine::PointerPhase::Move:
                if (Engine::Input::IsPointerDown()) target->OnDrag();
                break;
            case Engine::PointerPhase::Up: target->OnUp(); break;
        }
    });
}

void Area_Stage_Editor_Touch::OnDisable() { _pointer.Reset(); }

}  // namespace Vorn::StageEditor
