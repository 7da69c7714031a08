/*
 * Steps coroutines along with the frame loop. A co_await writes into the routine's RoutineState
 * what it waits for and which coroutine to resume; RunFrame and RunEndOfFrame test these records
 * and Resume continues the innermost coroutine. Nested routines share the root's state:
 * NestedAwaiter passes control down and FinalAwaiter passes it back up. A stopped or finished
 * routine loses its frame first and its list entry later, in Compact, which does nothing while a
 * routine is on the call stack.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

// Float sums of frame deltas land a hair below exact targets such as 0.5 s.
constexpr double kTimeEpsilon = 1e-7;

Runtime::TimeState& Now() { return Runtime::Current().TimeValues(); }

// Runs in await_transform, before the coroutine suspends. The innermost coroutine becomes the one
// to resume, and the frame number keeps RunFrame from testing the wait in the frame it began. The
// callers test state again because this returns early without one.
void SetWait(Routine::promise_type& p, Routine::WaitKind kind) {
    VORN_CHECK(p.state != nullptr, "a routine must be started with StartRoutine before it waits", return );
    p.state->wait = kind;
    p.state->current = Routine::CoHandle::from_promise(p);
    p.state->waitFrame = Now().frameCount;
    p.state->predicate = nullptr;
}

}  // namespace

// The child writes its waits into the same state as its parent, so the scheduler sees one routine
// however deep the nesting. Returning the child's handle starts it at once in the parent's place,
// without a deeper call stack.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(CoHandle parent) noexcept {
    auto& childPromise = child.promise();
    childPromise.state = parent.promise().state;
    childPromise.parent = parent;
    return child;
}

// A nested routine that ends continues its parent within the same step. When the root ends, or an
// exception has already set finished, control goes back to Resume instead, which then destroys the
// frames.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoHandle self) noexcept {
    auto& p = self.promise();
    if (p.parent && p.state && !p.state->finished) return p.parent;
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrowing the exception being handled is how its message is reached; one of a type
        // outside std::exception keeps the text above.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Exception("routine ended by an exception: " + what);
    // Set before the final suspend, so FinalAwaiter does not resume the parent: an exception in a
    // nested routine ends the whole chain.
    if (state) state->finished = true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    SetWait(*this, WaitKind::NextFrame);
    return {};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    SetWait(*this, WaitKind::Seconds);
    // Stores a deadline, not a countdown: 0.5 s asked for at time 2.0 is due at 2.5. A wait of
    // zero or less still lasts until the next frame.
    if (state) state->until = Now().time + wait.seconds;
    return {};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    SetWait(*this, WaitKind::Realtime);
    if (state) state->until = Now().unscaledTime + wait.seconds;
    return {};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    SetWait(*this, WaitKind::Until);
    // Must follow SetWait, which clears the predicate of the previous wait.
    if (state) state->predicate = std::move(wait.predicate);
    return {};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    SetWait(*this, WaitKind::While);
    if (state) state->predicate = std::move(wait.predicate);
    return {};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    SetWait(*this, WaitKind::EndOfFrame);
    return {};
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    VORN_CHECK(routine._handle, "StartRoutine needs a routine that was not started yet", return {});
    VORN_CHECK(host.GetSceneObject().ActiveInHierarchy(),
               "routine couldn't be started because the scene object '" + host.Name() + "' is inactive", return {});
    auto state = std::make_unique<RoutineState>();
    state->id = _nextId++;
    // The state takes over the coroutine frame; the emptied Routine no longer destroys it.
    state->root = std::exchange(routine._handle, nullptr);
    state->root.promise().state = state.get();
    state->current = state->root;
    state->host = Handle<Component>(&host);
    state->hostAddress = &host;
    // The count includes ended entries that Compact has not removed yet. When it leaves zero this
    // routine is the host's oldest entry, which is where StopAll begins its search.
    if (host._routineEntries++ == 0) host._firstRoutineId = state->id;
    // The state lives on the heap, so this reference holds even when the routine starts others and
    // _states grows.
    RoutineState& ref = *state;
    _states.push_back(std::move(state));
    Resume(ref);
    // The routine may have run to its end already; IsRunning is then false for this handle.
    return RoutineHandle{ref.id};
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    // Counts resumes on the call stack, since a routine may start another. Compact waits for zero,
    // so no entry is freed under a caller.
    ++_depth;
    state.current.resume();
    --_depth;
    state.running = false;
    if (state.root && state.root.done()) state.finished = true;
    // Also frees a routine that was stopped while it ran. Destroying the root's frame destroys the
    // nested frames with it, as each NestedAwaiter lives in its parent's frame.
    if ((state.finished || state.stopped) && state.root) {
        state.root.destroy();
        state.root = nullptr;
    }
}

std::size_t RoutineScheduler::FirstAtOrAfter(std::uint64_t id) const {
    // Ids grow with each start and removals keep the order, so the list stays sorted by id.
    auto it = std::lower_bound(_states.begin(), _states.end(), id,
                               [](const std::unique_ptr<RoutineState>& s, std::uint64_t key) { return s->id < key; });
    return static_cast<std::size_t>(it - _states.begin());
}

// Ids are not reused, so an old handle whose entry is gone finds nothing rather than another
// routine.
RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
    const std::size_t i = FirstAtOrAfter(id);
    return i < _states.size() && _states[i]->id == id ? _states[i].get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    if (RoutineState* s = Find(handle.id)) StopState(*s);
}

void RoutineScheduler::StopState(RoutineState& s) {
    if (s.finished || s.stopped) return;
    // Marked before the frame goes, so a destructor in it that stops this routine again returns at
    // once.
    s.stopped = true;
    // A running routine is on the call stack; it is destroyed when it next suspends.
    if (!s.running && s.root) {
        s.root.destroy();
        s.root = nullptr;
    }
}

void RoutineScheduler::StopAll(const Component& host) {
    // An entry of an earlier object at the same address is older than this host's first routine,
    // so every entry from there on with this address is this host's. Indexes: stopping a routine
    // runs its frame's destructors, which may start others.
    std::uint32_t left = host._routineEntries;
    for (std::size_t i = left ? FirstAtOrAfter(host._firstRoutineId) : _states.size(); i < _states.size() && left;
         ++i) {
        RoutineState& s = *_states[i];
        if (s.hostAddress != &host) continue;
        // Counted before looking at the entry's condition, because ended entries are part of
        // _routineEntries too; at zero the walk can end early.
        --left;
        StopState(s);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineState* s = Find(handle.id);
    return s && !s->finished && !s->stopped;
}

int RoutineScheduler::Count() const {
    return static_cast<int>(
        std::count_if(_states.begin(), _states.end(), [](auto& s) { return !s->finished && !s->stopped; }));
}

void RoutineScheduler::RunFrame() {
    auto& t = Now();
    // The length is fixed up front: routines started during the walk have already run to their
    // first wait.
    for (std::size_t i = 0, n = _states.size(); i < n; ++i) {
        RoutineState& s = *_states[i];
        if (s.finished || s.stopped || s.running || !s.root) continue;
        Component* host = s.host.Get();
        if (!host || !host->GetSceneObject().ActiveInHierarchy()) {
            StopState(s);
            continue;
        }
        // A wait begun in Update of frame 10 has waitFrame 10 and is first tested in frame 11.
        if (s.wait == Routine::WaitKind::EndOfFrame || s.waitFrame >= t.frameCount) continue;
        bool ready = false;
        try {
            switch (s.wait) {
                case Routine::WaitKind::None:
                case Routine::WaitKind::NextFrame: ready = true; break;
                case Routine::WaitKind::Seconds: ready = t.time + kTimeEpsilon >= s.until; break;
                case Routine::WaitKind::Realtime: ready = t.unscaledTime + kTimeEpsilon >= s.until; break;
                // An empty predicate counts as met, in both kinds of wait, so it cannot hold the
                // routine forever.
                case Routine::WaitKind::Until: ready = !s.predicate || s.predicate(); break;
                case Routine::WaitKind::While: ready = !s.predicate || !s.predicate(); break;
                case Routine::WaitKind::EndOfFrame: break;
            }
        } catch (const std::exception& e) {
            Log::Exception(std::string("routine wait predicate threw: ") + e.what());
            StopState(s);
            continue;
        }
        if (ready) Resume(s);
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    std::vector<RoutineState*>& ready = _endOfFrame;
    ready.clear();
    // Collected before any is resumed, so a routine that waits for the end of frame again in a
    // loop runs once per frame.
    for (auto& s : _states)
        if (!s->finished && !s->stopped && !s->running && s->root && s->wait == Routine::WaitKind::EndOfFrame)
            ready.push_back(s.get());
    for (RoutineState* s : ready) {
        // Tested again, since a routine resumed earlier in this loop may have stopped this one.
        if (s->finished || s->stopped || !s->root) continue;
        Component* host = s->host.Get();
        if (!host || !host->GetSceneObject().ActiveInHierarchy()) {
            StopState(*s);
            continue;
        }
        Resume(*s);
    }
    ready.clear();
    Compact();
}

void RoutineScheduler::Compact() {
    if (_depth != 0) return;
    std::erase_if(_states, [](const std::unique_ptr<RoutineState>& s) {
        // An entry stays until its frame is destroyed, even when it is already marked as ended.
        if (!(s->finished || s->stopped) || s->running || s->root) return false;
        if (Component* host = s->host.Get()) --host->_routineEntries;
        return true;
    });
}

void RoutineScheduler::Clear() {
    for (auto& s : _states) {
        s->stopped = true;
        // A running routine is only marked here; Resume destroys its frame once it suspends.
        if (!s->running && s->root) {
            s->root.destroy();
            s->root = nullptr;
        }
    }
    Compact();
}

}  // namespace Engine
