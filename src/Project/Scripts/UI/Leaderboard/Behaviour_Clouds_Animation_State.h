#pragma once

#include "engine/core/Handle.h"
#include "engine/media/Animator.h"

namespace Vorn::UI::Leaderboard {
class Animation_Leaderboard_Clouds;
}

/// On the clouds' animator states: leaving "Appear" reports the clouds closed; every update of
/// "Disappear" reports how far they have opened.
class Behaviour_Clouds_Animation_State : public Engine::StateMachineBehaviour {
public:
    void InjectDependency(Vorn::UI::Leaderboard::Animation_Leaderboard_Clouds& leaderboardAnimation_Clouds);

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    Engine::Handle<Vorn::UI::Leaderboard::Animation_Leaderboard_Clouds> _leaderboardAnimation_Clouds;
};
