#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

/// Shared by a task's coroutine frame and its Task objects.
struct TaskStateBase {
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    /// An error nobody awaited reaches the unobserved-exception handler here.
    ~TaskStateBase();
    void Complete();
    bool IsCanceled() const;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

void ReportUnobserved(std::exception_ptr error);

}  // namespace Detail

template <class T = void>
class Task;

namespace Detail {

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> self) noexcept {
            // The frame goes first; continuations may then run to completion and drop the Task.
            std::shared_ptr<TaskState<T>> s = self.promise().state;
            self.destroy();
            s->Complete();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace Detail

/// An awaitable task on the main loop. It starts at once when called and runs until its first wait;
/// waits resume in the runtime's task phase. Await it once (`co_await task`) or call Forget() to
/// detach it; an exception nobody observes goes to the unobserved-exception handler (which logs),
/// except cancellation. Move-only.
template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error && !_state->IsCanceled(); }
    bool IsCanceled() const { return IsCompleted() && _state->IsCanceled(); }
    /// The result of a completed task; rethrows its exception. Only after IsCompleted().
    T GetResult() {
        _state->observed = true;
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>) return std::move(*_state->value);
    }
    /// Detaches: nobody will await it; its error (if any) goes to the unobserved handler.
    void Forget() { _state.reset(); }
    /// Runs `callback` when the task completes (at once when it already has).
    void OnCompleted(std::function<void()> callback) {
        if (_state->done) callback();
        else _state->continuations.push_back(std::move(callback));
    }

    struct Awaiter {
        std::shared_ptr<Detail::TaskState<T>> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> waiting) {
            state->continuations.push_back([waiting] { waiting.resume(); });
        }
        T await_resume() {
            state->observed = true;
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
    };
    Awaiter operator co_await() && { return Awaiter{_state}; }
    Awaiter operator co_await() & { return Awaiter{_state}; }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

template <class T>
Task<T> Detail::TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> Detail::TaskPromise<void>::get_return_object() { return Task<void>(this->state); }

}  // namespace Engine
