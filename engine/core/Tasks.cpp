/*
 * Builds the awaitables that tasks wait on and routes errors nobody observed. Timed, next-frame
 * and predicate waits become a PollAwaiter with a condition for the task scheduler to poll, while
 * a switch to the main thread posts the coroutine to the runtime instead. WhenAny hooks a callback
 * onto its tasks and resumes at the first that fires. The handler for unobserved errors is shared
 * state, guarded by a mutex.
 */
#include "engine/core/Tasks.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// Slack for floating-point rounding: a wait until 0.3 ends when the time reads 0.29999995, not a
// frame later.
constexpr double kTimeEpsilon = 1e-7;

std::mutex gHandlerMutex;
std::function<void(std::exception_ptr)> gUnobservedHandler;

void LogUnobserved(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(std::string("unobserved task exception: ") + e.what());
    } catch (...) {
        Log::Exception("unobserved task exception of an unknown type");
    }
}

// A constructor, not an aggregate: GCC 12 destroys the members of an aggregate temporary of a
// co_await operand twice (see WaitPredicate.h), which released `winner` once too often.
struct AnyAwaiter {
    AnyAwaiter(std::vector<Task<>>& t, std::shared_ptr<int> w) : tasks(t), winner(std::move(w)) {}
    // Refers to WhenAny's own parameter, which stays alive in the suspended coroutine frame during
    // the await.
    std::vector<Task<>>& tasks;
    std::shared_ptr<int> winner;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            // The first callback stores its index and resumes. Later ones see an index of 0 or
            // more and return, as the frame behind `handle` may be gone by then; they share
            // `winner` because they can outlive that frame.
            tasks[i].OnCompleted([winner = winner, i, handle] {
                if (*winner >= 0) return;
                *winner = static_cast<int>(i);
                handle.resume();
            });
        }
    }
    void await_resume() const noexcept {}
};

}  // namespace

void Detail::ReportUnobserved(std::exception_ptr error) {
    std::function<void(std::exception_ptr)> handler;
    {
        // Copied under the lock but called outside it, so a handler may itself set a new handler
        // without a deadlock.
        std::lock_guard lock(gHandlerMutex);
        handler = gUnobservedHandler;
    }
    if (handler) handler(error);
    else LogUnobserved(error);
}

void Tasks::SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    std::lock_guard lock(gHandlerMutex);
    gUnobservedHandler = std::move(handler);
}

PollAwaiter Tasks::Delay(double seconds, CancellationToken token) {
    // The end is fixed when Delay is called, not when it is awaited: at time 2.0, a delay of 0.5
    // ends at 2.5.
    double until = Runtime::Current().TimeValues().time + seconds;
    return PollAwaiter([until] { return Runtime::Current().TimeValues().time + kTimeEpsilon >= until; },
                       std::move(token), false);
}

PollAwaiter Tasks::DelayUnscaled(double seconds, CancellationToken token) {
    double until = Runtime::Current().TimeValues().unscaledTime + seconds;
    return PollAwaiter([until] { return Runtime::Current().TimeValues().unscaledTime + kTimeEpsilon >= until; },
                       std::move(token), false);
}

PollAwaiter Tasks::PredicateAwaiter(std::function<bool()> predicate, CancellationToken token) {
    return PollAwaiter(std::move(predicate), std::move(token), true);
}

// The scheduler takes a null condition as ready, so only its rule of waiting for a later frame
// holds this back.
PollAwaiter Tasks::NextFrame(CancellationToken token) { return PollAwaiter(nullptr, std::move(token), false); }

bool Tasks::MainThreadAwaiter::await_ready() const noexcept { return MainThread::IsMainThread(); }

void Tasks::MainThreadAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    // A worker that answers after the runtime has ended has no main thread to go back to: its
    // task is dropped, as the process is on its way out.
    if (!Runtime::Exists()) {
        handle.destroy();
        return;
    }
    // A resumption still queued when the runtime ends is never run; the frame goes with it.
    struct Pending {
        std::coroutine_handle<> handle;
        ~Pending() {
            if (handle) handle.destroy();
        }
    };
    auto pending = std::make_shared<Pending>();
    pending->handle = handle;
    // The handle is cleared before resuming, so ~Pending destroys only a frame that was never
    // resumed.
    Runtime::Current().Post([pending] { std::exchange(pending->handle, {}).resume(); });
}

Task<int> Tasks::WhenAny(std::vector<Task<>> tasks) {
    VORN_CHECK(!tasks.empty(), "WhenAny needs at least one task", co_return -1);
    int first = -1;
    // Tasks already done are settled here, lowest index first. OnCompleted would call back at once
    // for them and resume this coroutine in the middle of the awaiter's loop.
    for (std::size_t i = 0; i < tasks.size() && first < 0; ++i)
        if (tasks[i].IsCompleted()) first = static_cast<int>(i);
    if (first < 0) {
        auto winner = std::make_shared<int>(-1);
        co_await AnyAwaiter{tasks, winner};
        first = *winner;
    }
    // Marks the winner as observed and rethrows its error; the losers stay unobserved, so their
    // errors still go to the handler.
    tasks[static_cast<std::size_t>(first)].GetResult();
    co_return first;
}

Task<> Tasks::CompletedTask() { co_return; }

}  // namespace Engine
