/*
 * Holds the playing tweens and advances them from the runtime's frame hook or by direct calls.
 * Passes that run callbacks walk a copy of the list, and dead or nested tweens are dropped
 * afterwards by Compact.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenPtr TweenManager::Add(TweenPtr tween) {
    if (!tween) return tween;
    if (Runtime::Exists()) {
        // A tween made by a destroy hook during shutdown would outlive the objects it writes to.
        if (Runtime::Current().IsQuitting()) {
            tween->Kill();
            return tween;
        }
        // Hooking only while no hook is active keeps a frame's time from being applied twice.
        if (!_frameHook.IsActive()) HookIntoRuntime();
    }
    _tweens.push_back(tween);
    return tween;
}

void TweenManager::HookIntoRuntime() {
    Runtime& runtime = Runtime::Current();
    _frameHook = runtime.AddFrameHook(
        FramePhase::Tween, [this](const FrameTick& tick) { Update(tick.deltaTime, tick.unscaledDeltaTime); });
    // The runtime's objects go with it; so do the tweens that write to them.
    _quitHook = runtime.Quitting().Subscribe([this] {
        KillAll();
        _frameHook.Reset();
        _quitHook.Reset();
    });
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    Advance(UpdateType::Normal, deltaTime, unscaledDeltaTime);
}

void TweenManager::ManualUpdate(double deltaTime, double unscaledDeltaTime) {
    Advance(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

void TweenManager::Advance(UpdateType type, double deltaTime, double unscaledDeltaTime) {
    // A snapshot: callbacks may add tweens (they wait for the next update) or kill any.
    std::vector<TweenPtr> snapshot = _tweens;
    // A callback may start another update or a Kill; the depth puts off compaction until the
    // outermost pass ends.
    ++_depth;
    for (const TweenPtr& t : snapshot) {
        // Checked at each tween's turn, as an earlier callback may have killed it or placed it in
        // a sequence.
        if (!t->IsActive() || t->IsNested() || t->GetUpdateType() != type) continue;
        double dt = t->IsIndependentUpdate() ? unscaledDeltaTime : deltaTime;
        t->Update(static_cast<float>(dt));
    }
    --_depth;
    Compact();
}

void TweenManager::Compact() {
    if (_depth > 0) return;
    std::erase_if(_tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

// Null matches the tweens that were given no target. A nested tween is skipped even if its target
// matches, and one killed by an earlier tween's callback isn't counted.
int TweenManager::Kill(const void* target, bool complete) {
    std::vector<TweenPtr> snapshot = _tweens;
    int killed = 0;
    for (const TweenPtr& t : snapshot) {
        if (!t->IsActive() || t->IsNested() || t->Target() != target) continue;
        t->Kill(complete);
        ++killed;
    }
    Compact();
    return killed;
}

void TweenManager::KillAll() {
    // Taking the list out first means that tweens added by kill callbacks land in the emptied list
    // and survive this call.
    std::vector<TweenPtr> snapshot = std::move(_tweens);
    _tweens.clear();
    for (const TweenPtr& t : snapshot) t->Kill();
}

int TweenManager::CountPlaying(const void* target) const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [target](const TweenPtr& t) {
        return t->IsPlaying() && !t->IsNested() && t->Target() == target;
    }));
}

// Unlike CountPlaying, this includes a tween that is complete but not yet killed, such as one
// inside its complete callback.
int TweenManager::Count() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }));
}

}  // namespace Engine
