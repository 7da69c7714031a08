#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace Engine {
class Animator;
}

namespace Vorn::UI {

/// Playing and waiting on the authored states of a screen's animator. The states are scene data,
/// so a missing one is a warning that names the state, never a stalled screen.
class Animator_States {
public:
    /// Seconds a wait on a state gives up after when the state never arrives.
    static constexpr float kDefaultTimeoutSeconds = 5.0f;

    /// Plays the state; false (with a warning naming `owner` and the state) when the animator is
    /// missing or has no such state.
    static bool Play(Engine::Animator* animator, const std::string& stateName, const std::string& owner);
    /// Waits until the animator's current state is `stateName` with a normalized time of at least
    /// `normalizedTime`. Gives up with a warning at once when the state does not exist, and after
    /// `timeoutSeconds` of game time when it is not reached.
    static Engine::Routine WaitForState(Engine::Animator* animator, std::string stateName, float normalizedTime,
                                        std::string owner, float timeoutSeconds = kDefaultTimeoutSeconds);
    /// The current state is `stateName` with a normalized time of at least `normalizedTime`.
    static bool IsReached(const Engine::Animator& animator, const std::string& stateName, float normalizedTime);
};

}  // namespace Vorn::UI
