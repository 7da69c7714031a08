/*
 * Keeps a list of named states and one clock, in seconds, for the state that is current. States
 * have to be added before a behaviour can attach to them or Play can pick them by name. In a
 * frame, the parameterless Update chooses the time source and hands over to Update(float), which
 * moves the clock and then calls the current state's behaviours with a snapshot of the state. No
 * method here removes a state, so indexes stay valid, while references into _states can die when
 * AddState grows it.
 */
#include "engine/media/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

int Animator::AddState(const std::string& name, float length, bool loop, float speed) {
    int existing = Find(name);
    State s{{name, length > 0.0f ? length : 0.0f}, loop, speed, {}};
    if (existing >= 0) {
        // Replacing a state keeps its behaviours, so they are moved out before the assignment
        // below would drop them.
        s.behaviours = std::move(_states[static_cast<std::size_t>(existing)].behaviours);
        _states[static_cast<std::size_t>(existing)] = std::move(s);
        return existing;
    }
    _states.push_back(std::move(s));
    if (_current < 0) _current = 0;
    return static_cast<int>(_states.size()) - 1;
}

void Animator::AddBehaviour(const std::string& stateName, std::shared_ptr<StateMachineBehaviour> behaviour) {
    int i = Find(stateName);
    if (i < 0 || !behaviour) {
        Log::Error("Animator on '" + Name() + "' has no state '" + stateName +
                   "' for a behaviour; add the state first");
        return;
    }
    _states[static_cast<std::size_t>(i)].behaviours.push_back(std::move(behaviour));
}

std::vector<std::shared_ptr<StateMachineBehaviour>> Animator::GetBehaviours() const {
    std::vector<std::shared_ptr<StateMachineBehaviour>> all;
    for (const State& s : _states) all.insert(all.end(), s.behaviours.begin(), s.behaviours.end());
    return all;
}

std::vector<AnimationClip> Animator::Clips() const {
    std::vector<AnimationClip> clips;
    for (const State& s : _states) clips.push_back(s.clip);
    return clips;
}

int Animator::Find(const std::string& name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].clip.name == name) return static_cast<int>(i);
    return -1;
}

AnimatorStateInfo Animator::InfoOf(int state, float time) const {
    if (state < 0) return {};
    const State& s = _states[static_cast<std::size_t>(state)];
    float length = s.clip.length;
    // A state without length has nothing to divide by and counts as finished, at 1.
    return {s.clip.name, length > 0.0f ? time / length : 1.0f, length, s.speed, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return InfoOf(_current, _time); }

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    int next = Find(stateName);
    if (next < 0) {
        Log::Error("Animator on '" + Name() + "' has no state '" + stateName + "'");
        return;
    }
    if (_current >= 0 && _current != next) {
        AnimatorStateInfo old = InfoOf(_current, _time);
        // A copy: a callback may add behaviours.
        auto behaviours = _states[static_cast<std::size_t>(_current)].behaviours;
        for (auto& b : behaviours) b->OnStateExit(*this, old, 0);
    }
    _current = next;
    // Turned back into seconds: 0.25 of a 2 second clip starts the clock at 0.5.
    _time = normalizedTime * _states[static_cast<std::size_t>(next)].clip.length;
}

void Animator::Update(float seconds) {
    if (_current < 0) return;
    const State& s = _states[static_cast<std::size_t>(_current)];
    _time += seconds * s.speed;
    // A negative speed runs the clock back to the start and holds it there; there is no upper
    // limit, even for a looping state.
    if (_time < 0.0f) _time = 0.0f;
    AnimatorStateInfo info = InfoOf(_current, _time);
    // s is not used once callbacks run, since one that adds a state may move _states.
    auto behaviours = s.behaviours;
    for (auto& b : behaviours) b->OnStateUpdate(*this, info, 0);
}

void Animator::OnEnable() {
    // Enabling starts over from the default state, as a rebuilt state machine does.
    if (_states.empty()) return;
    _current = 0;
    _time = 0.0f;
}

void Animator::Update() {
    Update(static_cast<float>(_mode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
}

}  // namespace Engine
