#include "engine/core/TaskScheduler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void TaskScheduler::Add(Waiter waiter) {
    waiter.frame = Runtime::Current().TimeValues().frameCount;
    _waiters.push_back(std::move(waiter));
}

void TaskScheduler::RunFrame() {
    std::int64_t frame = Runtime::Current().TimeValues().frameCount;
    // Resuming may add waiters; take the list so that new ones wait for the next frame.
    std::vector<Waiter> current;
    current.swap(_waiters);
    std::vector<Waiter> keep;
    for (std::size_t i = 0; i < current.size(); ++i) {
        Waiter& w = current[i];
        bool resume = false;
        if (w.token.IsCancellationRequested()) {
            if (w.canceled) *w.canceled = true;
            resume = true;
        } else if (w.frame < frame) {
            try {
                resume = !w.ready || w.ready();
            } catch (const std::exception& e) {
                Log::Exception(std::string("task wait condition threw: ") + e.what());
                if (w.canceled) *w.canceled = true;
                resume = true;
            }
        }
        if (resume) w.handle.resume();
        else keep.push_back(std::move(w));
    }
    // Waiters added while resuming go after the ones kept.
    for (auto& w : _waiters) keep.push_back(std::move(w));
    _waiters.swap(keep);
}

void TaskScheduler::CancelAll() {
    // A task may catch the cancellation and wait again; a few rounds unwind any sane chain.
    for (int round = 0; round < 8 && !_waiters.empty(); ++round) {
        std::vector<Waiter> current;
        current.swap(_waiters);
        for (auto& w : current) {
            if (w.canceled) *w.canceled = true;
            w.handle.resume();
        }
    }
    _waiters.clear();
}

bool PollAwaiter::await_ready() {
    if (_token.IsCancellationRequested()) {
        _canceled = true;
        return true;
    }
    return _checkAtOnce && (!_ready || _ready());
}

void PollAwaiter::await_suspend(std::coroutine_handle<> handle) {
    Runtime::Current().Tasks().Add(TaskScheduler::Waiter{handle, _ready, _token, 0, &_canceled});
}

void PollAwaiter::await_resume() const {
    if (_canceled) throw OperationCanceledException();
}

}  // namespace Engine
