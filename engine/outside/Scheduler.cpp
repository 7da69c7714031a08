/*
 * Keeps delayed callbacks in a map sorted by due time and runs them when Advance moves a manual
 * clock to that time. A mutex guards the shared state, so other threads can add or cancel tasks
 * while Advance works through the due ones.
 */
#include "engine/outside/Scheduler.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace Outside {
namespace {

// The id breaks ties by order of adding and keeps keys unique, so emplace never meets a duplicate.
struct Key {
    double Due;
    Scheduler::TaskId Id;
    bool operator<(const Key& o) const { return Due < o.Due || (Due == o.Due && Id < o.Id); }
};

struct State {
    std::mutex Lock;
    std::map<Key, std::function<void()>> Tasks;
    double Now = 0;
    Scheduler::TaskId NextId = 1;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

Scheduler::TaskId Scheduler::After(double delaySeconds, std::function<void()> task) {
    State& s = TheState();
    std::lock_guard lock(s.Lock);
    const TaskId id = s.NextId++;
    s.Tasks.emplace(Key{s.Now + (delaySeconds > 0 ? delaySeconds : 0), id}, std::move(task));
    return id;
}

bool Scheduler::Cancel(TaskId id) {
    State& s = TheState();
    std::lock_guard lock(s.Lock);
    for (auto it = s.Tasks.begin(); it != s.Tasks.end(); ++it) {
        if (it->first.Id == id) {
            s.Tasks.erase(it);
            return true;
        }
    }
    return false;
}

double Scheduler::Now() {
    State& s = TheState();
    std::lock_guard lock(s.Lock);
    return s.Now;
}

void Scheduler::Advance(double unscaledDeltaSeconds) {
    State& s = TheState();
    TaskId lastExisting;
    {
        std::lock_guard lock(s.Lock);
        if (unscaledDeltaSeconds > 0) s.Now += unscaledDeltaSeconds;
        // Marks the newest task that existed at the start. If it is 5, a task added by a callback
        // gets 6 or more and is skipped below until the next Advance.
        lastExisting = s.NextId - 1;
    }
    // Tasks run without the lock held: they call back into the stand-ins, which
    // schedule again.
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(s.Lock);
            auto it = s.Tasks.begin();
            while (it != s.Tasks.end() && it->first.Due <= s.Now && it->first.Id > lastExisting) ++it;
            if (it == s.Tasks.end() || it->first.Due > s.Now) break;
            // Taken out of the map before the call, so the task may schedule or cancel others; the
            // search then restarts from the front.
            task = std::move(it->second);
            s.Tasks.erase(it);
        }
        task();
    }
}

std::size_t Scheduler::PendingCount() {
    State& s = TheState();
    std::lock_guard lock(s.Lock);
    return s.Tasks.size();
}

void Scheduler::Reset() {
    State& s = TheState();
    std::lock_guard lock(s.Lock);
    // NextId keeps counting, so an id from before the reset cannot match a later task.
    s.Tasks.clear();
    s.Now = 0;
}

}  // namespace Outside
