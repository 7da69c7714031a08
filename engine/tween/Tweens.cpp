#include "engine/tween/Tweens.h"

namespace Engine {

SequencePtr Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Instance().Add(s);
    return s;
}

SequencePtr Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return NewSequence()->AppendInterval(delay)->AppendCallback(std::move(callback))->SetUpdate(ignoreTimeScale);
}

int Tweens::Kill(const void* target, bool complete) { return TweenManager::Instance().Kill(target, complete); }

}  // namespace Engine
