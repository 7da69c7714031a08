/*
 * Repeats an action until it succeeds or its token is cancelled, pausing between attempts on the
 * Scheduler. Start builds a shared Run and makes the first attempt at once; Attempt calls the
 * action, AfterAttempt judges the outcome, and then either Finish reports the result or another
 * Attempt is scheduled. A synchronous action is judged directly, an asynchronous one through a
 * Scheduler task.
 */
#include "engine/outside/RetryForever.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/outside/Journal.h"
#include "engine/outside/Scheduler.h"

namespace Outside {
namespace {

constexpr const char* kService = "RetryForever";

// State of one execution, kept alive by the scheduled tasks and completions that capture it. Lock
// guards Finished and Pending; Pending is the task that will make the next attempt, 0 when none
// waits.
struct Run {
    double Pause;
    RetryForever::OnRetry OnRetry;
    RetryForever::Action Action;
    RetryForever::AsyncAction AsyncAction;
    PolicyContext Context;
    CancellationToken Token;
    std::function<void(const PolicyResult&)> OnDone;
    std::mutex Lock;
    bool Finished = false;
    Scheduler::TaskId Pending = 0;
    std::uint64_t Registration = 0;
    PolicyResult Result;
};

// Ends the run once; later calls return at the Finished check. The lock is released before
// Unregister and OnDone because the cancellation callback takes the same non-recursive mutex.
void Finish(const std::shared_ptr<Run>& run) {
    {
        std::lock_guard lock(run->Lock);
        if (run->Finished) return;
        run->Finished = true;
    }
    run->Token.Unregister(run->Registration);
    Journal::Record(kService, "Done",
                    {run->Context.OperationKey,
                     run->Result.Succeeded ? "succeeded" : (run->Result.Cancelled ? "cancelled" : "failed"),
                     std::to_string(run->Result.Attempts)});
    if (run->OnDone) run->OnDone(run->Result);
}

void Attempt(const std::shared_ptr<Run>& run);

// Judges the outcome of the attempt that just ended: done, or a retry after the pause.
void AfterAttempt(const std::shared_ptr<Run>& run, std::exception_ptr error) {
    if (!error) {
        run->Result.Succeeded = true;
        // Drops the error of an earlier attempt: two failures and a success end with Attempts 3
        // and no exception.
        run->Result.FinalException = nullptr;
        return Finish(run);
    }
    run->Result.FinalException = error;
    // Checked only after a failure, so an attempt that succeeds despite cancellation still counts
    // as a success. The last error stays in the result.
    if (run->Token.IsCancellationRequested()) {
        run->Result.Cancelled = true;
        return Finish(run);
    }
    if (run->OnRetry) run->OnRetry(run->Result.FinalException, run->Result.Attempts, run->Context);
    std::lock_guard lock(run->Lock);
    if (run->Finished) return;
    run->Pending = Scheduler::After(run->Pause, [run] { Attempt(run); });
}

void Attempt(const std::shared_ptr<Run>& run) {
    {
        std::lock_guard lock(run->Lock);
        if (run->Finished) return;
        run->Pending = 0;
    }
    // A token cancelled before the first attempt ends the run here with Attempts 0, without
    // calling the action.
    if (run->Token.IsCancellationRequested()) {
        run->Result.Cancelled = true;
        return Finish(run);
    }
    ++run->Result.Attempts;
    Journal::Record(kService, "Attempt", {run->Context.OperationKey, std::to_string(run->Result.Attempts)});
    if (run->AsyncAction) {
        // The completion may come on any thread and more than once; the first one counts.
        auto reported = std::make_shared<std::atomic<bool>>(false);
        RetryForever::Completion done = [run, reported](std::exception_ptr error) {
            if (reported->exchange(true)) return;
            // Going through the Scheduler moves the judging off the completing thread, and an
            // action that completes immediately does not recurse into AfterAttempt.
            Scheduler::After(0, [run, error] { AfterAttempt(run, error); });
        };
        try {
            run->AsyncAction(run->Context, run->Token, done);
        } catch (...) {
            // A throw counts as a failed attempt unless the action had already reported an
            // outcome.
            done(std::current_exception());
        }
        return;
    }
    std::exception_ptr error;
    try {
        run->Action(run->Context, run->Token);
    } catch (...) {
        error = std::current_exception();
    }
    AfterAttempt(run, error);
}

}  // namespace

RetryForever::RetryForever(double pauseSeconds, OnRetry onRetry)
    : _pauseSeconds(pauseSeconds), _onRetry(std::move(onRetry)) {}

void RetryForever::ExecuteAndCapture(Action action, PolicyContext context, CancellationToken token,
                                     std::function<void(const PolicyResult&)> onDone) const {
    Start(std::move(action), {}, std::move(context), std::move(token), std::move(onDone));
}

void RetryForever::ExecuteAndCaptureAsync(AsyncAction action, PolicyContext context, CancellationToken token,
                                          std::function<void(const PolicyResult&)> onDone) const {
    Start({}, std::move(action), std::move(context), std::move(token), std::move(onDone));
}

void RetryForever::Start(Action action, AsyncAction asyncAction, PolicyContext context, CancellationToken token,
                         std::function<void(const PolicyResult&)> onDone) const {
    auto run = std::make_shared<Run>();
    run->Pause = _pauseSeconds;
    run->OnRetry = _onRetry;
    run->Action = std::move(action);
    run->AsyncAction = std::move(asyncAction);
    run->Context = std::move(context);
    run->Token = token;
    run->OnDone = std::move(onDone);
    Journal::Record(kService, "ExecuteAndCapture", {run->Context.OperationKey, NumberText(_pauseSeconds)});
    // Cancellation cuts a running pause short: the next attempt comes at the
    // next tick and sees the token.
    const std::weak_ptr<Run> weak = run;
    // Registered before the first attempt, because that attempt may finish the run and Finish
    // needs the id to unregister. The weak pointer keeps this callback from holding the run alive.
    run->Registration = token.Register([weak] {
        const auto r = weak.lock();
        if (!r) return;
        std::lock_guard lock(r->Lock);
        // With no pause running there is nothing to cut short; an attempt under way is not
        // interrupted.
        if (r->Finished || r->Pending == 0) return;
        Scheduler::Cancel(r->Pending);
        r->Pending = Scheduler::After(0, [r] { Attempt(r); });
    });
    // A synchronous action that succeeds the first time calls onDone before this returns.
    Attempt(run);
}

}  // namespace Outside
