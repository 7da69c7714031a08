#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"
#include "sdk/Scripts/Core/Behaviour_VESTRA_Mono.h"

namespace Engine {
class Image;
}

namespace VESTRA::UI {

/// A two-state image button of the consent and opt-in screens: its image shows the on sprite
/// while the state is on and the off sprite otherwise, from its creation on.
class Button_UI_Toggle : public Engine::Clonable<Button_UI_Toggle, Core::Behaviour_VESTRA_Mono> {
public:
    Button_UI_Toggle() = default;

    // scene values
    Engine::Handle<Engine::Image> Base;
    Engine::SpritePtr TurnedOffSprite;
    Engine::SpritePtr TurnedOnSprite;
    bool State = false;

    /// Flips the state.
    void Toggle();
    void Toggle(bool state);
    void SetState(bool state);
    void SetAppearance();

protected:
    void Awake() override;

    VORN_SCENE_FIELDS(Base, TurnedOffSprite, TurnedOnSprite, State)
};

}  // namespace VESTRA::UI
