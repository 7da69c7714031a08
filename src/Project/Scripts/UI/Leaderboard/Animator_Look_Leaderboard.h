#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/media/Animator.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Vorn::UI::Leaderboard {

/// How the league screens' authored animator states look: each state, while it plays, shows itself
/// on scene objects through a function of its progress (0 to 1).
class Animator_Look_Leaderboard : public Engine::StateMachineBehaviour {
public:
    using Look = std::function<void(float progress)>;

    /// Adds the state to the animator with this look (and the behaviour to the state).
    static void AddState(Engine::Animator& animator, const std::string& name, float seconds, Look look);

    // looks
    /// The object's scale from `from` to `to`.
    static Look Scale(Engine::SceneObject& target, float from, float to);
    /// The object's scale at `value` all along.
    static Look Hold(Engine::SceneObject& target, float value) { return Scale(target, value, value); }

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    explicit Animator_Look_Leaderboard(Look look) : _look(std::move(look)) {}

    Look _look;
};

}  // namespace Vorn::UI::Leaderboard
