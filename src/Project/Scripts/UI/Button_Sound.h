#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Vorn::UI {

/// The click sound of a button or toggle on the same object: "sfx_Click" on a click, and when the
/// toggle is switched on (off is silent).
class Button_Sound : public Engine::Clonable<Button_Sound> {
public:
    static constexpr const char* kClip = "sfx_Click";

    Button_Sound() = default;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnToggle(bool isOn);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Toggle> _toggle;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::UI
