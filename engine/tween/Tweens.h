#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace Engine {

/// Makers of tweens. Every tween made here is registered with TweenManager::Instance() and starts
/// playing in its next update.
class Tweens {
public:
    /// Any value through a getter and a setter.
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(const T&)> setter,
                                          T endValue, float duration) {
        auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), std::move(endValue), duration);
        TweenManager::Instance().Add(t);
        return t;
    }
    /// An empty sequence.
    static SequencePtr NewSequence();
    /// Runs `callback` after `delay` seconds, by default in unscaled time.
    static SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    /// Kills the tweens of a target (TweenManager::Kill on the shared manager).
    static int Kill(const void* target, bool complete = false);
};

}  // namespace Engine
