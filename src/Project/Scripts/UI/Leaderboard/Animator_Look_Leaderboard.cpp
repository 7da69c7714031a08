/*
 * Turns a function of progress into the look of an animator state. AddState registers the state
 * and attaches a behaviour that calls the function on each update; Scale supplies such a function.
 */
#include "Project/Scripts/UI/Leaderboard/Animator_Look_Leaderboard.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace Vorn::UI::Leaderboard {

void Animator_Look_Leaderboard::AddState(Engine::Animator& animator, const std::string& name, float seconds,
                                         Look look) {
    animator.AddState(name, seconds);
    // The constructor is private, which rules out std::make_shared here.
    animator.AddBehaviour(name,
                          std::shared_ptr<Animator_Look_Leaderboard>(new Animator_Look_Leaderboard(std::move(look))));
}

Animator_Look_Leaderboard::Look Animator_Look_Leaderboard::Scale(Engine::SceneObject& target, float from, float to) {
    Engine::Handle<Engine::SceneObject> handle(&target);
    // The handle lets the look do nothing once its target is destroyed.
    return [handle, from, to](float progress) {
        auto* o = handle.Get();
        if (!o) return;
        // OutQuad starts fast: from 1 to 2, half the progress already gives 1.75.
        const float s = from + (to - from) * Engine::Easing::Evaluate(Engine::Ease::OutQuad, progress);
        o->GetTransform().SetLocalScale({s, s, 1.0f});
    };
}

void Animator_Look_Leaderboard::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) {
    if (_look) _look(std::clamp(state.normalizedTime, 0.0f, 1.0f));
}

}  // namespace Vorn::UI::Leaderboard
