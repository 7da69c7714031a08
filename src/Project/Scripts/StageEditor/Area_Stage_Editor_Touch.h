#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Vorn::StageEditor {

class Controller_Stage_Editor_Touch;

/// The play-test scene's touch area: the primary pointer's press, drag and release go to the
/// protector.
class Area_Stage_Editor_Touch : public Engine::Clonable<Area_Stage_Editor_Touch> {
public:
    Area_Stage_Editor_Touch() = default;

    // scene references
    Engine::Handle<Controller_Stage_Editor_Touch> touch;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _pointer;

    VORN_SCENE_FIELDS(touch)
};

}  // namespace Vorn::StageEditor
