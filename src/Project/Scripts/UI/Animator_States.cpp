/*
 * Lets UI code play and await animator states without getting stuck on one that is missing or
 * never comes. Play and WaitForState check for the state first and warn with the owner's name;
 * IsReached is the test that the wait repeats each frame.
 */
#include "Project/Scripts/UI/Animator_States.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Animator.h"

namespace Vorn::UI {

bool Animator_States::Play(Engine::Animator* animator, const std::string& stateName, const std::string& owner) {
    if (!animator || !animator->HasState(stateName)) {
        Engine::Log::Warning("[UI] " + owner + ": the animator has no state '" + stateName + "'; going on without it");
        return false;
    }
    animator->Play(stateName);
    return true;
}

bool Animator_States::IsReached(const Engine::Animator& animator, const std::string& stateName, float normalizedTime) {
    auto info = animator.GetCurrentAnimatorStateInfo();
    return info.IsName(stateName) && info.normalizedTime >= normalizedTime;
}

// The strings are taken by value because the coroutine outlives the call, and references to a
// caller's temporaries would dangle after the first wait.
Engine::Routine Animator_States::WaitForState(Engine::Animator* animator, std::string stateName, float normalizedTime,
                                              std::string owner, float timeoutSeconds) {
    Engine::Handle<Engine::Animator> handle(animator);
    if (!animator || !animator->HasState(stateName)) {
        Engine::Log::Warning("[UI] " + owner + ": the animator has no state '" + stateName + "'; not waiting for it");
        co_return;
    }
    double waited = 0.0;
    while (true) {
        // Fetched anew each frame, as the animator may be destroyed in between; the wait then ends
        // without a warning.
        auto* live = handle.Get();
        if (!live || IsReached(*live, stateName, normalizedTime)) co_return;
        // Checked after the state, so a state reached in the last frame still counts. With a limit
        // of 1 s and frames of 0.4 s, the wait gives up at 1.2 s.
        if (waited >= timeoutSeconds) {
            Engine::Log::Warning("[UI] " + owner + ": the state '" + stateName + "' was not reached in " +
                                 std::to_string(static_cast<int>(timeoutSeconds)) + " s; going on");
            co_return;
        }
        co_await Engine::NextFrame{};
        waited += Engine::Time::DeltaTime();
    }
}

}  // namespace Vorn::UI
