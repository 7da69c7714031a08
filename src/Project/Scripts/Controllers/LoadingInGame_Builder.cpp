#include "Project/Scripts/Controllers/LoadingInGame_Builder.h"

#include <algorithm>
#include <memory>
#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"

#include "engine/media/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

namespace {

/// The cover fades away while it opens, so that what it uncovers shows from the moment it starts to.
/// Shared by every copy of the template: it works on the animator it is called for.
class Fade_Opening_Cover final : public Engine::StateMachineBehaviour {
public:
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int) override {
        auto* group = animator.GetComponent<Engine::CanvasGroup>();
        if (!group) return;
        group->SetAlpha(state.IsName("HideLoading") ? std::clamp(1.0f - state.normalizedTime, 0.0f, 1.0f) : 1.0f);
    }
};

}  // namespace

void LoadingInGame_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        auto& cover = W::PopupRoot<LoadingInGame>(root);
        W::Panel(root, Engine::Color{0.10f, 0.12f, 0.22f, 1.0f});
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.AddState("ShowLoading", LoadingInGame::kCloseSeconds);
        animator.AddState("HideLoading", LoadingInGame::kOpenSeconds);
        auto fade = std::make_shared<Fade_Opening_Cover>();
        animator.AddBehaviour("ShowLoading", fade);
        animator.AddBehaviour("HideLoading", fade);
        cover._animator = &animator;
        W::Label("Text", root, {0, 0}, {400, 60}, 32, "...");
    });
}

}  // namespace Vorn::Controllers
