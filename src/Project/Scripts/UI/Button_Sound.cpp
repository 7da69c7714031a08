/*
 * Plays one click sound for the button and the toggle found on the same object. Start looks both
 * up and hooks the listeners, OnDestroy unhooks them, and a toggle switched on takes the same path
 * as a click.
 */
#include "Project/Scripts/UI/Button_Sound.h"

#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Vorn::UI {

void Button_Sound::Start() {
    _button = GetComponent<Engine::Button>();
    _toggle = GetComponent<Engine::Toggle>();
    if (auto* b = _button.Get()) b->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &Button_Sound::OnClick));
    if (auto* t = _toggle.Get())
        t->OnValueChanged().AddListener(Engine::Delegate<void(bool)>::Bind(this, &Button_Sound::OnToggle));
}

void Button_Sound::OnDestroy() {
    // Removal binds the same object and method as Start did, so that it names the same listener.
    // The handles are tested again because either control may be gone by now.
    if (auto* b = _button.Get())
        b->OnClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &Button_Sound::OnClick));
    if (auto* t = _toggle.Get())
        t->OnValueChanged().RemoveListener(Engine::Delegate<void(bool)>::Bind(this, &Button_Sound::OnToggle));
}

void Button_Sound::OnClick() {
    if (auto* sound = Controllers::Controller_Sound::Instance()) sound->PlaySfx(kClip, 1.0f);
}

void Button_Sound::OnToggle(bool isOn) {
    if (isOn) OnClick();
}

}  // namespace Vorn::UI
