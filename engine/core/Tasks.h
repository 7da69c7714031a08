#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/WaitPredicate.h"

namespace Engine {

/// The awaitable operations for tasks. Main thread only, except SwitchToMainThread.
class Tasks {
public:
    /// Resumes once `seconds` of scaled game time passed (checked from the next frame).
    static PollAwaiter Delay(double seconds, CancellationToken token = {});
    /// Resumes once `seconds` of unscaled time passed, whatever the time scale.
    static PollAwaiter DelayUnscaled(double seconds, CancellationToken token = {});
    /// Resumes at once when the predicate is already true, else in the first frame it is.
    /// A temporary predicate that owns captures, a temporary std::function included, does not
    /// compile (see WaitPredicate.h): `auto done = [p] { return p->IsDone(); }; co_await Tasks::WaitUntil(done);`
    template <class F>
    requires(std::is_invocable_r_v<bool, std::remove_cvref_t<F>&>) static PollAwaiter
        WaitUntil(F&& predicate, CancellationToken token = {}) {
        Detail::CheckWaitPredicate<F>();
        return PredicateAwaiter(std::function<bool()>(std::forward<F>(predicate)), std::move(token));
    }
    /// Resumes in the next frame.
    static PollAwaiter NextFrame(CancellationToken token = {});
    /// Continues on the main thread: at once when already there, else in the next task phase.
    /// Awaited off the main thread when no runtime exists, the task is dropped without resuming.
    struct MainThreadAwaiter {
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const noexcept {}
    };
    static MainThreadAwaiter SwitchToMainThread() { return {}; }
    /// Completes with the index of the first task to complete; rethrows that task's exception.
    static Task<int> WhenAny(std::vector<Task<>> tasks);
    static Task<> CompletedTask();

    /// Receives exceptions of tasks that nobody awaited (cancellations excepted). Default: log them.
    static void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);

private:
    static PollAwaiter PredicateAwaiter(std::function<bool()> predicate, CancellationToken token);
};

}  // namespace Engine
