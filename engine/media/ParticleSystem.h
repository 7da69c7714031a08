#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// A value that is a constant or a range between two constants.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants };
    Mode mode = Mode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: as values are written
    MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
    /// The constant, or the middle of the range.
    float Value() const { return mode == Mode::Constant ? constantMax : (constantMin + constantMax) / 2.0f; }
};

/// A particle emitter modelled by counts and ages: while emitting it spawns `EmissionRate`
/// particles per second, each living `StartLifetime` seconds. Enough to answer is-alive and
/// is-playing and to carry the settings effects change (gravity, start speed).
class ParticleSystem : public Clonable<ParticleSystem> {
public:
    ParticleSystem() = default;

    // main settings
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    bool UseUnscaledTime() const { return _unscaled; }
    void SetUseUnscaledTime(bool value) { _unscaled = value; }
    float StartLifetime() const { return _lifetime; }
    void SetStartLifetime(float seconds) { _lifetime = seconds; }
    float EmissionRate() const { return _rate; }
    void SetEmissionRate(float perSecond) { _rate = perSecond; }
    const MinMaxCurve& GravityModifier() const { return _gravity; }
    void SetGravityModifier(MinMaxCurve value) { _gravity = value; }
    const MinMaxCurve& StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(MinMaxCurve value) { _startSpeed = value; }

    // playing; `withChildren` also reaches the systems on child objects
    void Play(bool withChildren = true);
    /// Stops emitting; live particles fade out by age.
    void Stop(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    /// Emitting, or particles still alive (children included when asked).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_ages.size()); }
    /// Advances the simulation by `seconds`.
    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);

    float _duration = 5.0f;
    bool _loop = true;
    bool _playOnAwake = true;
    bool _unscaled = false;
    float _lifetime = 1.0f;
    float _rate = 10.0f;
    MinMaxCurve _gravity{0.0f};
    MinMaxCurve _startSpeed{5.0f};

    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _spawnDebt = 0.0f;
    std::vector<float> _ages;

    VORN_SCENE_FIELDS(_duration, _loop, _playOnAwake, _unscaled, _lifetime, _rate, _gravity, _startSpeed)
};

}  // namespace Engine
