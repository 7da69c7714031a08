#include "sdk/Scripts/Ads/AdBase.h"

#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"
#include "sdk/Scripts/Components/Runner_Coroutine.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Utils/Text_Invariant.h"

namespace VESTRA::Ads {

AdBase::AdBase(std::string adUnit, bool autoFetch) : _autoFetch(autoFetch), _adUnit(std::move(adUnit)) {}

AdBase::~AdBase() { ResetBackoff(); }

float AdBase::BackoffSeconds() const { return std::log(static_cast<float>(_retryCount) + 1.0f); }

bool AdBase::IsBackoffPending() const {
    return _runner && Engine::Runtime::Exists() && Engine::Runtime::Current().Routines().IsRunning(_runner);
}

void AdBase::StartBackoff() {
    // Each failure would otherwise add one more reload routine.
    if (IsBackoffPending()) return;
    auto* runner = Components::Runner_Coroutine::Instance();
    if (!runner) return;
    const Engine::RoutineHandle handle = runner->Begin(Backoff(BackoffSeconds()));
    // A reload at once has finished already (and may have started the next back-off itself).
    if (Engine::Runtime::Current().Routines().IsRunning(handle)) _runner = handle;
}

void AdBase::ResetBackoff() {
    if (_runner) {
        if (auto* runner = Components::Runner_Coroutine::ExistingInstance()) runner->End(_runner);
    }
    _runner = {};
    _retryCount = 0;
}

Engine::Routine AdBase::Backoff(float seconds) {
    const std::string delay = Internal::Utils::InvariantText(seconds);
    if (seconds > 0.0f) {
        Core::Log::Instance().Debug("Backing off for " + delay + "s: " + _adUnit, "Backoff");
        co_await Engine::WaitForSeconds{seconds};
        Core::Log::Instance().Debug("Requesting ad " + _adUnit + " after " + delay + "s", "Backoff");
    }
    // No longer pending: the request may fail at once and need the next back-off.
    _runner = {};
    Request();
}

}  // namespace VESTRA::Ads
