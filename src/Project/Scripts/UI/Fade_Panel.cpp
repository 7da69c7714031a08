/*
 * Fades a panel's canvas group and switches the panel object on before the fade or off after it.
 * The returned tween is null without a group, so callers have to allow for that. An Out still
 * running when In is called would deactivate the reopened panel at its end.
 */
#include "Project/Scripts/UI/Fade_Panel.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Vorn::UI {

Engine::TweenPtr Fade_Panel::In(Engine::SceneObject& panel, Engine::CanvasGroup* group, float seconds) {
    panel.SetActive(true);
    if (!group) return nullptr;
    Engine::Handle<Engine::CanvasGroup> handle(group);
    return Engine::Tweens::Fade(*group, 1.0f, seconds)->OnComplete([handle] {
        if (auto* g = handle.Get()) g->SetBlocksRaycasts(true);
    });
}

Engine::TweenPtr Fade_Panel::Out(Engine::SceneObject& panel, Engine::CanvasGroup* group, float seconds) {
    if (!group) {
        panel.SetActive(false);
        return nullptr;
    }
    // Handles, because the group or the panel may be destroyed before the fade ends.
    Engine::Handle<Engine::CanvasGroup> handle(group);
    Engine::Handle<Engine::SceneObject> object(&panel);
    return Engine::Tweens::Fade(*group, 0.0f, seconds)->OnComplete([handle, object] {
        if (auto* g = handle.Get()) g->SetBlocksRaycasts(false);
        if (auto* o = object.Get()) o->SetActive(false);
    });
}

}  // namespace Vorn::UI
