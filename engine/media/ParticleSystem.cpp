/*
 * Simulates particles as an age and a number, and works out their looks from those two and the
 * settings on demand. Play sets both flags; Stop clears only _emitting, and Simulate clears
 * _playing once it finds no particle left. Simulate ages, removes and spawns in that order, so a
 * new particle starts at age 0 and is first aged on the next call.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Awake() {
    if (_playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Play on a system that still emits leaves its duration clock running.
        if (!p._playing || !p._emitting) p._time = 0.0f;
        p._playing = true;
        p._emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p._emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p._particles.clear();
        // The fraction of a particle still owed goes too; _spawned runs on, so later particles get
        // new numbers.
        p._spawnDebt = 0.0f;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return p.IsEmitting() || !p._particles.empty(); };
    if (!withChildren) return alive(*this);
    for (ParticleSystem* p : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::Simulate(float seconds) {
    if (!_playing || seconds <= 0.0f) return;
    for (Particle& p : _particles) p.age += seconds;
    std::erase_if(_particles, [this](const Particle& p) { return p.age >= _lifetime; });
    if (!_emitting) {
        if (_particles.empty()) _playing = false;
        return;
    }
    _time += seconds;
    // Fractions carry over: 10 per second for 0.25 s owes 2.5, which spawns two and leaves 0.5 for
    // the next step.
    _spawnDebt += _rate * seconds;
    while (_spawnDebt >= 1.0f) {
        _particles.push_back({0.0f, _spawned++});
        _spawnDebt -= 1.0f;
    }
    // A one-shot system stops emitting at the end of its duration.
    if (!_loop && _time >= _duration) _emitting = false;
}

namespace {

// Four numbers in 0..1 from a particle's number: the same particle always looks the same.
float Unit(std::uint32_t number, std::uint32_t which) {
    std::uint32_t x = number * 0x9E3779B9u + which * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

float Within(const MinMaxCurve& range, float t) {
    return range.mode == MinMaxCurve::Mode::Constant ? range.constantMax
                                                     : range.constantMin + (range.constantMax - range.constantMin) * t;
}

constexpr float kGravity = 9.81f;
constexpr float kDegrees = 3.14159265f / 180.0f;

}  // namespace

ParticleSystem::Pose ParticleSystem::PoseOf(const Particle& particle) const {
    const std::uint32_t n = particle.number;
    // A 60 degree cone gives 60 to 120 degrees, with 90 straight up.
    const float direction = (90.0f + (Unit(n, 0) - 0.5f) * _shapeAngle) * kDegrees;
    const float speed = Within(_startSpeed, Unit(n, 1));
    const float t = particle.age;
    // A gravity range counts as its middle here, the same for all particles.
    const float fall = 0.5f * _gravity.Value() * kGravity * t * t;
    Pose pose;
    pose.position = {std::cos(direction) * speed * t, std::sin(direction) * speed * t - fall};
    pose.size = Within(_startSize, Unit(n, 2));
    // One number sets both: at 0.75 with a spin of 90 the particle starts at 270 degrees and turns
    // 45 a second.
    pose.angle = (Unit(n, 3) * 2.0f - 1.0f) * _spin * t + Unit(n, 3) * 360.0f;
    pose.colour = _startColors.empty() ? Color::White() : _startColors[n % _startColors.size()];
    // The last third of a life fades out.
    const float left = _lifetime > 0.0f ? 1.0f - t / _lifetime : 0.0f;
    // In a 3 second life the factor is 1 until age 2 and one half at 2.5.
    pose.colour.a *= std::clamp(left * 3.0f, 0.0f, 1.0f);
    return pose;
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
}

}  // namespace Engine
