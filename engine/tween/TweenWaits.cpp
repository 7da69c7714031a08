#include "engine/tween/TweenWaits.h"

#include <functional>
#include <utility>

#include "engine/core/Tasks.h"

namespace Engine {

namespace {

// Named, not built inside the await: the predicate owns the tween (see engine/core/WaitPredicate.h).
std::function<bool()> HasStopped(TweenPtr tween) {
    return [tween = std::move(tween)] { return !tween || !tween->IsPlaying(); };
}

}  // namespace

WaitUntil TweenWaits::WaitForCompletion(TweenPtr tween) { return WaitUntil{HasStopped(std::move(tween))}; }

Task<> TweenWaits::WaitForCompletionAsync(TweenPtr tween, CancellationToken token) {
    std::function<bool()> stopped = HasStopped(std::move(tween));
    co_await Tasks::WaitUntil(std::move(stopped), token);
}

}  // namespace Engine
