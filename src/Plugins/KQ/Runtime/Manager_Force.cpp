#include "Plugins/KQ/Runtime/Manager_Force.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

namespace KQ {

Manager_Force::Manager_Force(std::shared_ptr<Manager_Signal> signal) : _signal(std::move(signal)) {}

Manager_Force::~Manager_Force() {
    _lifetime.Cancel();
    _cancel->Cancel();  // ends the wait of a run in progress
}

void Manager_Force::Add(std::shared_ptr<ForceInfo> info) {
    if (!info || Contains(info->Id)) return;
    std::lock_guard lock(locked);
    _infos.push_back(std::move(info));
    // Swaps only when the earlier one has the smaller order, so equal orders keep their places.
    for (std::size_t pass = 0; pass + 1 < _infos.size(); ++pass)
        for (std::size_t j = 0; j + 1 < _infos.size() - pass; ++j)
            if (_infos[j]->Order < _infos[j + 1]->Order) std::swap(_infos[j], _infos[j + 1]);
}

bool Manager_Force::Contains(const std::string& id) const {
    return std::any_of(_infos.begin(), _infos.end(), [&](const auto& info) { return info->Id == id; });
}

Engine::Task<> Manager_Force::Update(ForceTrigger trigger) {
    if (isStart) co_return;
    isStart = true;
    // The manager may be replaced, and destroyed, while the run waits: after every wait the run
    // asks its lifetime first and touches nothing of a manager that is gone.
    const Engine::CancellationToken lifetime = _lifetime.Token();
    // Cleared however the run ends: a failing action must not leave the queue blocked for ever.
    struct RunGuard {
        bool& flag;
        const Engine::CancellationToken& lifetime;
        ~RunGuard() {
            if (!lifetime.IsCancellationRequested()) flag = false;
        }
    } guard{isStart, lifetime};

    for (std::size_t i = 0; i < _infos.size(); ++i) {
        const std::shared_ptr<ForceInfo> info = _infos[i];
        if (info->NotDestory) info->IsCompleted = false;
        if (info->TriggerId != trigger || info->IsCompleted || !info->Action || !info->Action()) continue;

        if (_cancel->IsCancellationRequested()) _cancel = std::make_unique<Engine::CancellationTokenSource>();
        // One wait for whichever comes first, the completion or the time-out, both checked at the
        // frame's task step in scaled game time.
        const double deadline = Engine::Time::GameTime() + kTimeoutSeconds;
        // A named predicate: GCC 12 destroys capturing lambda temporaries of a co_await operand twice.
        auto finished = [info, deadline] { return info->IsCompleted || Engine::Time::GameTime() + 1e-9 >= deadline; };
        Engine::PollAwaiter wait = Engine::Tasks::WaitUntil(finished, _cancel->Token());
        co_await wait;
        if (lifetime.IsCancellationRequested()) co_return;
        if (!info->IsCompleted) {
            Engine::Log::Info("[Manager_Force] 超时 " + info->Id);
            _cancel->Cancel();
            continue;
        }
        if (info->NotDestory) info->IsCompleted = false;
        else if (std::find(_removes.begin(), _removes.end(), info) == _removes.end()) _removes.push_back(info);
    }

    std::lock_guard lock(locked);
    std::erase_if(
        _infos, [&](const auto& info) { return std::find(_removes.begin(), _removes.end(), info) != _removes.end(); });
    _removes.clear();
}

}  // namespace KQ
