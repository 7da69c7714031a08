#include "engine/tween/TweenWaits.h"

#include "engine/core/Tasks.h"

namespace Engine {

WaitUntil TweenWaits::WaitForCompletion(TweenPtr tween) {
    return WaitUntil{[tween] { return !tween || !tween->IsPlaying(); }};
}

Task<> TweenWaits::WaitForCompletionAsync(TweenPtr tween, CancellationToken token) {
    co_await Tasks::WaitUntil([tween] { return !tween || !tween->IsPlaying(); }, token);
}

}  // namespace Engine
