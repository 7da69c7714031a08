#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Animator;

/// A clip as the state machine knows it: a name and a length.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
};

/// What a state reports while it plays.
struct AnimatorStateInfo {
    std::string name;
    /// Time in the state over its clip length: passes 1 at the end of the first run and keeps
    /// growing (a looping state counts its runs in the whole part).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

/// Attached to a state: told while it plays and when it is left (in that slot order).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// After each advance of the state.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// When another state takes over.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// An animation state machine on layer 0: named states of configured length and speed, one of
/// them current. Advances every frame while enabled, in game time or (UnscaledTime) real time.
/// The first state added is the default, which plays whenever the animator is enabled again.
class Animator : public Clonable<Animator> {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    Animator() = default;

    // set-up
    /// Adds a state playing a clip of the same name. Returns its index.
    int AddState(const std::string& name, float length, bool loop = false, float speed = 1.0f);
    /// Runs behaviour callbacks for the state; shared, so a copied animator keeps the same object.
    void AddBehaviour(const std::string& stateName, std::shared_ptr<StateMachineBehaviour> behaviour);
    /// Every behaviour of every state, in the order added.
    std::vector<std::shared_ptr<StateMachineBehaviour>> GetBehaviours() const;
    UpdateMode GetUpdateMode() const { return _mode; }
    void SetUpdateMode(UpdateMode mode) { _mode = mode; }
    /// The clips of the states, in state order.
    std::vector<AnimationClip> Clips() const;
    bool HasState(const std::string& name) const { return Find(name) >= 0; }

    // playing
    /// Switches to the state at `normalizedTime` (the exit callbacks of the old one run first).
    /// An unknown name logs an error and changes nothing.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Advances the current state by `seconds` times its speed, as a frame would.
    void Update(float seconds);
    /// The current state (empty name before any state exists).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        AnimationClip clip;
        bool loop = false;
        float speed = 1.0f;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };

    int Find(const std::string& name) const;
    AnimatorStateInfo InfoOf(int state, float time) const;

    std::vector<State> _states;
    UpdateMode _mode = UpdateMode::Normal;
    int _current = -1;
    float _time = 0.0f;  // seconds into the current state

    VORN_SCENE_FIELDS(_states, _mode)
};

}  // namespace Engine
