/*
 * Registers the template for the tutorial runner. The registered function puts the canvas, the
 * raycaster and the runner on one root, then adds a full-screen child with a fully transparent
 * panel and stores its address in the runner, which so reaches the blocker without a search by
 * name.
 */
#include "Project/Scripts/Tutorial/Controller_Tutorial_Builder.h"

#include "Project/Scripts/Tutorial/Controller_Tutorial.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Vorn::Tutorial {

void Controller_Tutorial_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>().SetSortingOrder(kSortingOrder);
        root.AddComponent<Engine::GraphicRaycaster>();
        auto& runner = root.AddComponent<Controller_Tutorial>();
        auto& blocker = W::Full("InputBlocker", root);
        W::Panel(blocker, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        runner._inputBlocker = &blocker;
    });
}

}  // namespace Vorn::Tutorial
