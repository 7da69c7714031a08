#include "engine/media/ParticleSystem.h"

#include <algorithm>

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
        p._ages.clear();
        p._spawnDebt = 0.0f;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return p.IsEmitting() || !p._ages.empty(); };
    if (!withChildren) return alive(*this);
    for (ParticleSystem* p : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::Simulate(float seconds) {
    if (!_playing || seconds <= 0.0f) return;
    for (float& age : _ages) age += seconds;
    std::erase_if(_ages, [this](float age) { return age >= _lifetime; });
    if (!_emitting) {
        if (_ages.empty()) _playing = false;
        return;
    }
    _time += seconds;
    _spawnDebt += _rate * seconds;
    while (_spawnDebt >= 1.0f) {
        _ages.push_back(0.0f);
        _spawnDebt -= 1.0f;
    }
    // A one-shot system stops emitting at the end of its duration.
    if (!_loop && _time >= _duration) _emitting = false;
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
}

}  // namespace Engine
