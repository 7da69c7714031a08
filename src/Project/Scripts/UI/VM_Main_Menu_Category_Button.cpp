/*
 * Fades a category button between its chosen and unchosen looks over the same duration. References
 * that are not set are skipped, so a button without an icon still works.
 */
#include "Project/Scripts/UI/VM_Main_Menu_Category_Button.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void VM_Main_Menu_Category_Button::EnableCategory() {
    for (Engine::Graphic* g :
         {static_cast<Engine::Graphic*>(_labelText.Get()), static_cast<Engine::Graphic*>(_icon.Get()),
          static_cast<Engine::Graphic*>(_bgEnabled.Get())})
        if (g) Engine::Tweens::ColorTo(*g, Engine::Color::White(), AnimationLength);
    // As last sibling the button comes after its neighbours in drawing order.
    GetTransform().SetAsLastSibling();
}

void VM_Main_Menu_Category_Button::DisableCategory() {
    for (Engine::Graphic* g :
         {static_cast<Engine::Graphic*>(_labelText.Get()), static_cast<Engine::Graphic*>(_icon.Get())})
        if (g) Engine::Tweens::ColorTo(*g, _disabledColor, AnimationLength);
    // The colour stays white and just the alpha goes to 0.
    if (auto* bg = _bgEnabled.Get()) Engine::Tweens::ColorTo(*bg, Engine::Color{1, 1, 1, 0}, AnimationLength);
}

}  // namespace Vorn::UI
