#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/CancellationToken.h"

namespace Engine {

/// Resumes waiting tasks in the runtime's task phase (right after routines).
class TaskScheduler {
public:
    struct Waiter {
        std::coroutine_handle<> handle;
        std::function<bool()> ready;
        CancellationToken token;
        std::int64_t frame = 0;
        bool* canceled = nullptr;
    };

    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// The waiter is checked from the next frame on; a cancelled token resumes it at the next check.
    void Add(Waiter waiter);
    void RunFrame();
    /// Shutdown: resumes every waiter as cancelled so that task chains unwind and free their frames.
    void CancelAll();
    int Count() const { return static_cast<int>(_waiters.size()); }

private:
    std::vector<Waiter> _waiters;
};

/// What Tasks::Delay, WaitUntil and NextFrame return: an awaiter polled by the task scheduler.
/// Throws OperationCanceledException from the await when the token is cancelled.
class PollAwaiter {
public:
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;

private:
    // Only Tasks builds them, outside any co_await, so no owning temporary is made in one.
    friend class Tasks;
    PollAwaiter(std::function<bool()> ready, CancellationToken token, bool checkAtOnce)
        : _ready(std::move(ready)), _token(std::move(token)), _checkAtOnce(checkAtOnce) {}

    std::function<bool()> _ready;
    CancellationToken _token;
    bool _checkAtOnce;
    bool _canceled = false;
};

}  // namespace Engine
