/*
 * Runs countdowns by comparing their end timestamps with a clock, so a late step delays the
 * callbacks but doesn't shift the end. A frame hook gathers unscaled time and triggers the update
 * step, which calls the entries' callbacks and notes the completed ones in a second list. They
 * leave the active list only after the loop. Subscribing goes through the same lookup by id and
 * works only while an entry is active.
 */
#include "Plugins/KQ/Runtime/Manager_Countdown.h"

#include <algorithm>

#include "Plugins/KQ/Runtime/Expansion_DateTime.h"
#include "engine/core/Runtime.h"

namespace KQ {

namespace {
constexpr double kUpdateInterval = 1.0;  // seconds of real time between update steps
}

Manager_Countdown::Manager_Countdown(Clock now) : _now(std::move(now)) {
    if (!_now) _now = [] { return Expansion::ToTimestamp(DateTime::UtcNow()); };
    if (Engine::Runtime::Exists()) {
        _updateDisposable =
            Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::Update, [this](const Engine::FrameTick& tick) {
                _sinceUpdate += tick.unscaledDeltaTime;
                if (_sinceUpdate < kUpdateInterval) return;
                // Subtracting instead of zeroing keeps the surplus, so steps don't drift: 1.3
                // leaves 0.3. A frame runs at most one step; after a 3.2 s frame the remaining 2.2
                // is worked off in the next frames.
                _sinceUpdate -= kUpdateInterval;
                Update();
            });
    }
}

void Manager_Countdown::Start(std::shared_ptr<CountdownInfo> info) {
    if (!info) return;
    std::lock_guard lock(_locked);
    for (auto& entry : _activeInfos)
        if (entry->Id() == info->Id()) {
            entry = std::move(info);
            return;
        }
    _activeInfos.push_back(std::move(info));
}

std::shared_ptr<CountdownInfo> Manager_Countdown::Get(const std::string& id) const {
    for (const auto& entry : _activeInfos)
        if (entry->Id() == id) return entry;
    return nullptr;
}

bool Manager_Countdown::Contains(const std::string& id) const { return Get(id) != nullptr; }

bool Manager_Countdown::Contains(const std::string& id, std::shared_ptr<CountdownInfo>& info) const {
    info = Get(id);
    return info != nullptr;
}

std::shared_ptr<CountdownInfo> Manager_Countdown::SubscribeUpdate(const std::string& id,
                                                                  const CountdownInfo::UpdateCallback& callback,
                                                                  ButtonListenerStatus status) {
    auto info = Get(id);
    if (!info) return nullptr;
    info->SubscribeUpdate(callback, status);
    RefreshTimeOnStart(*info);
    return info;
}

std::shared_ptr<CountdownInfo> Manager_Countdown::SubscribeCompleted(const std::string& id,
                                                                     const CountdownInfo::CompletedCallback& callback,
                                                                     ButtonListenerStatus status) {
    auto info = Get(id);
    if (!info) return nullptr;
    info->SubscribeCompleted(callback, status);
    return info;
}

std::int64_t Manager_Countdown::Remaining(const CountdownInfo& info) const { return info.EndTimestamp() - _now(); }

void Manager_Countdown::Update() {
    // By index with the length re-read: entries started by a callback are visited in this step.
    for (std::size_t i = 0; i < _activeInfos.size(); ++i) {
        // Own reference: a callback may call Start, which can replace this slot or reallocate the
        // vector while the entry is still in use.
        const std::shared_ptr<CountdownInfo> info = _activeInfos[i];
        if (!info->IsCompleted()) {
            const std::int64_t r = Remaining(*info);
            // With an end of 100, a clock at 97 reports 3; at 100 the entry hears 0 and then
            // completes; at 102 it completes without an update.
            if (r >= 0) info->Update(static_cast<std::int32_t>(r));
            if (r <= 0) info->Completed();
        }
        if (info->IsCompleted()) AddUnactive(info);
    }
    if (_unactiveInfos.empty()) return;
    // Taken only after the callbacks have run: Start locks the same non-recursive mutex, so
    // holding it during the loop would deadlock a callback that starts a countdown.
    std::lock_guard lock(_locked);
    // Matches by pointer, not id, so a new entry that a callback put in the place of a completed
    // one stays active.
    std::erase_if(_activeInfos, [&](const std::shared_ptr<CountdownInfo>& entry) {
        return entry->IsCompleted() &&
               std::find(_unactiveInfos.begin(), _unactiveInfos.end(), entry) != _unactiveInfos.end();
    });
    _unactiveInfos.clear();
}

void Manager_Countdown::RefreshTimeOnStart(CountdownInfo& info) {
    const std::int64_t r = Remaining(info);
    // Past its end the entry hears nothing here; completing it is left to the update step.
    if (r >= 0) info.Update(static_cast<std::int32_t>(r));
}

void Manager_Countdown::AddUnactive(const std::shared_ptr<CountdownInfo>& info) {
    for (const auto& entry : _unactiveInfos)
        if (entry->Id() == info->Id()) return;
    _unactiveInfos.push_back(info);
}

}  // namespace KQ
