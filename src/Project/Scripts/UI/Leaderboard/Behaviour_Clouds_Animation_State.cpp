/*
 * Passes the animator's progress on to the clouds component, which InjectDependency must set
 * first; without it the updates do nothing.
 */
#include "Project/Scripts/UI/Leaderboard/Behaviour_Clouds_Animation_State.h"

#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds.h"

void Behaviour_Clouds_Animation_State::InjectDependency(
    Vorn::UI::Leaderboard::Animation_Leaderboard_Clouds& leaderboardAnimation_Clouds) {
    _leaderboardAnimation_Clouds = &leaderboardAnimation_Clouds;
}

// The time is passed on unclamped, and the clouds hide themselves once it reaches 1.
void Behaviour_Clouds_Animation_State::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) {
    if (auto* clouds = _leaderboardAnimation_Clouds.Get(); clouds && state.IsName("Disappear"))
        clouds->OnCloudsOutHandler(state.normalizedTime);
}

void Behaviour_Clouds_Animation_State::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) {
    // The state name matters because the same behaviour also sits on "Disappear".
    if (auto* clouds = _leaderboardAnimation_Clouds.Get(); clouds && state.IsName("Appear"))
        clouds->OnCloudsInHandler();
}
