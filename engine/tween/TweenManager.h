#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace Engine {

/// Owns the playing tweens and advances them. The frame loop's tween phase calls Update with the
/// frame's scaled and unscaled time; tweens on UpdateType::Manual wait for ManualUpdate.
/// Main thread only. Tweens added while an update runs start moving in the next update.
class TweenManager {
public:
    /// The process's manager. Inside a runtime it is advanced in the tween phase of every frame
    /// and emptied when the runtime shuts down.
    static TweenManager& Instance();

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Takes a new tween to play. Returns it. Inside a runtime the manager hooks itself into the
    /// frame's tween phase on first use; while the runtime shuts down new tweens are killed at once.
    TweenPtr Add(TweenPtr tween);

    /// Advances every Normal tween by the scaled or (when independent) the unscaled seconds.
    void Update(double deltaTime, double unscaledDeltaTime);
    /// Advances every Manual tween the same way.
    void ManualUpdate(double deltaTime, double unscaledDeltaTime);

    /// Kills every playing tween whose target is `target`; with `complete` they end first.
    /// Returns how many.
    int Kill(const void* target, bool complete = false);
    /// Kills every tween, without completing.
    void KillAll();
    /// Playing tweens whose target is `target`.
    int CountPlaying(const void* target) const;
    int Count() const;

private:
    void HookIntoRuntime();
    void Advance(UpdateType type, double deltaTime, double unscaledDeltaTime);
    void Compact();

    std::vector<TweenPtr> _tweens;
    int _depth = 0;
    Subscription _frameHook;
    Subscription _quitHook;
};

}  // namespace Engine
