/*
 * Registers the purchase cover as a dimmed panel with a fixed text; Loading has no handles to
 * fill, so the builder only has to add the component and the visuals.
 */
#include "Project/Scripts/Controllers/Loading_Builder.h"

#include "Project/Scripts/Controllers/Loading.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

void Loading_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        W::PopupRoot<Loading>(root);
        W::Panel(root, W::kDim);
        W::Label("Text", root, {0, 0}, {400, 60}, 32, "...");
    });
}

}  // namespace Vorn::Controllers
