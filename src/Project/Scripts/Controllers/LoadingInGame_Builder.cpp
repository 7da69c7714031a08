#include "Project/Scripts/Controllers/LoadingInGame_Builder.h"

#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

void LoadingInGame_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        auto& cover = W::PopupRoot<LoadingInGame>(root);
        W::Panel(root, Engine::Color{0.10f, 0.12f, 0.22f, 1.0f});
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.AddState("ShowLoading", LoadingInGame::kCloseSeconds);
        animator.AddState("HideLoading", LoadingInGame::kOpenSeconds);
        cover._animator = &animator;
        W::Label("Text", root, {0, 0}, {400, 60}, 32, "...");
    });
}

}  // namespace Vorn::Controllers
