#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/WaitPredicate.h"

namespace Engine {

class Component;
struct RoutineState;

// Waits a routine can co_await. A wait begun in one frame is first checked in the next frame's
// routine phase; WaitForEndOfFrame resumes at the end of the same frame.

/// Resumes in the next frame.
struct NextFrame {};
/// Resumes once `seconds` of scaled game time passed (never while the time scale is 0).
struct WaitForSeconds {
    double seconds;
};
/// Resumes once `seconds` of unscaled time passed, whatever the time scale.
struct WaitForSecondsRealtime {
    double seconds;
};
namespace Detail {
/// The predicate of WaitUntil and WaitWhile, owned by the wait (and then by the scheduler), never
/// referenced. Not an aggregate on purpose: see WaitPredicate.h.
struct PredicateWait {
    std::function<bool()> predicate;

    PredicateWait() = default;
    explicit PredicateWait(const std::function<bool()>& p) : predicate(p) {}
    /// A temporary predicate that owns captures does not compile; name it first. A temporary
    /// std::function counts as one: it lands here rather than in the overload above.
    template <class F>
    requires(!std::is_base_of_v<PredicateWait, std::remove_cvref_t<F>> &&
             std::is_invocable_r_v<bool, std::remove_cvref_t<F>&>) explicit PredicateWait(F&& p)
        : predicate(std::forward<F>(p)) {
        CheckWaitPredicate<F>();
    }
};
}  // namespace Detail

/// Resumes in the first frame (from the next) in which the predicate is true. Other areas build
/// their waits on it (a tween: `WaitUntil{[t] { return !t.IsPlaying(); }}`). A predicate that owns
/// captures (`[ptr] {...}` with a shared_ptr) must be a named variable: `WaitUntil{done}`.
struct WaitUntil : Detail::PredicateWait {
    using PredicateWait::PredicateWait;
};
/// Resumes in the first frame (from the next) in which the predicate is false. Same rule as WaitUntil.
struct WaitWhile : Detail::PredicateWait {
    using PredicateWait::PredicateWait;
};
/// Resumes at the end of this frame, after LateUpdate and before destroys.
struct WaitForEndOfFrame {};

/// Names a started routine. Null (default) names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// A frame-stepped routine: a C++20 coroutine that co_awaits the waits above or another Routine
/// (which then runs inside it, starting at once). It does nothing until started on a host
/// component (Component::StartRoutine) or awaited by a running routine. An exception thrown inside
/// ends the whole routine and is logged. Move-only; owns its frame until started.
class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    enum class WaitKind { None, NextFrame, Seconds, Realtime, Until, While, EndOfFrame };

    struct WaitAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(CoHandle) const noexcept {}
        void await_resume() const noexcept {}
    };
    /// Owns the nested routine's frame while the parent waits on it.
    struct NestedAwaiter {
        CoHandle child;
        explicit NestedAwaiter(CoHandle c) : child(c) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, nullptr)) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
        void await_resume() const noexcept {}
    };
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoHandle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        NestedAwaiter await_transform(Routine child) { return NestedAwaiter(std::exchange(child._handle, nullptr)); }
    };

private:
    friend class RoutineScheduler;
    explicit Routine(CoHandle handle) : _handle(handle) {}
    CoHandle _handle;
};

/// One started routine: what it waits for and where to resume.
struct RoutineState {
    std::uint64_t id = 0;
    Routine::CoHandle root;
    std::coroutine_handle<> current;
    Handle<Component> host;
    const Component* hostAddress = nullptr;
    Routine::WaitKind wait = Routine::WaitKind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::int64_t waitFrame = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

/// Runs the routines of the runtime. Components reach it through StartRoutine / StopRoutine.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine at once up to its first wait. The host must be active.
    RoutineHandle Start(Component& host, Routine routine);
    /// Stops one routine; a routine that is running stops at its next wait.
    void Stop(RoutineHandle handle);
    /// Stops every routine hosted by the component.
    void StopAll(const Component& host);
    /// The routine is started and has neither finished nor been stopped.
    bool IsRunning(RoutineHandle handle) const;
    int Count() const;

    /// Frame phases (called by the runtime).
    void RunFrame();
    void RunEndOfFrame();
    /// Destroys every routine (shutdown).
    void Clear();

private:
    void Resume(RoutineState& state);
    void StopState(RoutineState& state);
    RoutineState* Find(std::uint64_t id) const;
    /// The index of the first entry whose id is `id` or later.
    std::size_t FirstAtOrAfter(std::uint64_t id) const;
    void Compact();

    std::vector<std::unique_ptr<RoutineState>> _states;
    std::vector<RoutineState*> _endOfFrame;  // kept with its room between frames
    std::uint64_t _nextId = 1;
    int _depth = 0;
};

}  // namespace Engine
