#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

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
/// is-playing and to carry the settings effects change (gravity, start speed). Where a particle
/// is follows from its age and its number alone (see Pose), so that drawing needs no state: it
/// leaves the object's origin in a direction inside the `ShapeAngle` cone around local up, at a
/// start speed drawn from its range, falls by the gravity modifier times 9.81 units/s², turns by
/// up to `Spin` degrees a second, and fades over the last third of its life.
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

    // looks
    /// Width of the cone particles leave in, degrees around local up (360: every way).
    float ShapeAngle() const { return _shapeAngle; }
    void SetShapeAngle(float degrees) { _shapeAngle = degrees; }
    /// Side of a particle in world units.
    const MinMaxCurve& StartSize() const { return _startSize; }
    void SetStartSize(MinMaxCurve value) { _startSize = value; }
    /// Colours particles take in turn by their number (none: white).
    const std::vector<Color>& StartColors() const { return _startColors; }
    void SetStartColors(std::vector<Color> colours) { _startColors = std::move(colours); }
    /// Fastest turn of a particle, degrees per second, either way.
    float Spin() const { return _spin; }
    void SetSpin(float degreesPerSecond) { _spin = degreesPerSecond; }
    /// The picture each particle shows.
    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }

    struct Particle {
        float age = 0.0f;
        std::uint32_t number = 0;  // counts the system's spawns
    };
    /// Where and how a particle is shown, in the system object's local units.
    struct Pose {
        Vector2 position;
        float size = 0.0f;
        float angle = 0.0f;  // degrees
        Color colour;
    };
    const std::vector<Particle>& Particles() const { return _particles; }
    Pose PoseOf(const Particle& particle) const;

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
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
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
    float _shapeAngle = 360.0f;
    MinMaxCurve _startSize{0.2f};
    std::vector<Color> _startColors;
    float _spin = 0.0f;
    std::string _spriteName = "particle";

    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _spawnDebt = 0.0f;
    std::uint32_t _spawned = 0;
    std::vector<Particle> _particles;

    VORN_SCENE_FIELDS(_duration, _loop, _playOnAwake, _unscaled, _lifetime, _rate, _gravity, _startSpeed, _shapeAngle,
                      _startSize, _startColors, _spin, _spriteName)
};

}  // namespace Engine
