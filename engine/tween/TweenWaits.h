#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// Waiting for a tween to finish (complete or killed) from a routine or a task.
class TweenWaits {
public:
    /// In a routine: `co_await TweenWaits::WaitForCompletion(tween);` resumes in the first frame
    /// (from the next) in which the tween no longer plays. A null tween does not wait.
    static WaitUntil WaitForCompletion(TweenPtr tween);
    /// A task that completes once the tween no longer plays; cancelled through the token.
    static Task<> WaitForCompletionAsync(TweenPtr tween, CancellationToken token = {});
};

}  // namespace Engine
