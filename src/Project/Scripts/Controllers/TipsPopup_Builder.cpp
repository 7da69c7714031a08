/*
 * Registers a function that builds the toast as a bar with a text and an animator with two timed
 * states, and hands the animator and label to TipsPopup.
 */
#include "Project/Scripts/Controllers/TipsPopup_Builder.h"

#include "Project/Scripts/Controllers/TipsPopup.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

void TipsPopup_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        auto& toast = W::PopupRoot<TipsPopup>(root);
        auto& animator = root.AddComponent<Engine::Animator>();
        // Toast plays the states by these names. The hide state lasts as long as kHideSeconds, so
        // change both together.
        animator.AddState("ShowTips", 0.3f);
        animator.AddState("HideTips", 0.5f);
        toast._animator = &animator;
        auto& bar = W::Node("Bar", root, {0, 300}, {460, 70});
        // The bar's panel takes no taps.
        W::Panel(bar, W::kPanel).SetRaycastTarget(false);
        toast.tipText = &W::Label("Text", bar, {0, 0}, {440, 60}, 24, "");
    });
}

}  // namespace Vorn::Controllers
