/*
 * Both Toggle overloads end in SetState, which stores the flag before the sprite is chosen; with
 * no image in Base, only the flag changes.
 */
#include "sdk/Scripts/UI/Button_UI_Toggle.h"

#include "engine/ui/Image.h"

namespace VESTRA::UI {

void Button_UI_Toggle::Awake() { SetAppearance(); }

void Button_UI_Toggle::Toggle() { Toggle(!State); }

void Button_UI_Toggle::Toggle(bool state) { SetState(state); }

void Button_UI_Toggle::SetState(bool state) {
    State = state;
    SetAppearance();
}

void Button_UI_Toggle::SetAppearance() {
    if (auto* image = Base.Get()) image->SetSprite(State ? TurnedOnSprite : TurnedOffSprite);
}

}  // namespace VESTRA::UI
