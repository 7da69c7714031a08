#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Outside {

/// The stand-ins' own clock and pending callbacks. `Outside::Tick` advances it
/// once per frame on the main thread; every delay of a stand-in (an ad loading,
/// the overlay closing, a purchase confirming) runs through it, so tests drive
/// time deterministically.
class Scheduler {
public:
    using TaskId = std::uint64_t;

    /// Runs `task` on the main thread at the first `Advance` that reaches
    /// now + `delaySeconds`. Callable from any thread. A task added while
    /// `Advance` runs waits for the next `Advance`, even with delay 0.
    static TaskId After(double delaySeconds, std::function<void()> task);
    /// Drops a pending task; false when it already ran or never existed.
    static bool Cancel(TaskId id);
    /// Seconds of unscaled time the clock has advanced since start (or reset).
    static double Now();
    /// Moves the clock forward and runs the due tasks in due-time order (ties in
    /// the order they were added). Main thread only.
    static void Advance(double unscaledDeltaSeconds);
    static std::size_t PendingCount();
    /// Drops every pending task and sets the clock back to 0.
    static void Reset();
};

}  // namespace Outside
