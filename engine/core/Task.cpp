/*
 * Settles a task's shared state: completion runs the continuations, and dropping the last
 * reference reports an error that was neither observed nor a cancellation.
 */
#include "engine/core/Task.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/Tasks.h"

namespace Engine::Detail {

TaskStateBase::~TaskStateBase() {
    if (error && !observed && !IsCanceled()) ReportUnobserved(error);
}

void TaskStateBase::Complete() {
    done = true;
    // Emptied before running, so a second call would not run the same continuations again.
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& c : pending) c();
}

bool TaskStateBase::IsCanceled() const {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Engine::Detail
