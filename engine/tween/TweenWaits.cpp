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

WaitUntil TweenWaits::WaitForCompletion(TweenPtr tween) {
    const std::function<bool()> stopped = HasStopped(std::move(tween));
    return WaitUntil{stopped};
}

Task<> TweenWaits::WaitForCompletionAsync(TweenPtr tween, CancellationToken token) {
    std::function<bool()> stopped = HasStopped(std::move(tween));
    co_await Tasks::WaitUntil(stopped, token);
}

}  // namespace Engine
