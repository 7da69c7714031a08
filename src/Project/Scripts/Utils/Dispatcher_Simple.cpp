/*
 * Carries work from any thread to the main thread. Enqueue appends under the lock, and a frame
 * hook registered in Awake empties the queue in order. The static pointer is atomic because other
 * threads read it through Instance without taking the lock.
 */
#include "Project/Scripts/Utils/Dispatcher_Simple.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Utils {

std::atomic<Dispatcher_Simple*> Dispatcher_Simple::_instance{nullptr};

Dispatcher_Simple& Dispatcher_Simple::Instance() {
    // Once a dispatcher is registered, this path serves every thread; only creating one is bound
    // to the main thread.
    if (Dispatcher_Simple* registered = _instance.load()) return *registered;
    if (!Engine::MainThread::IsMainThread())
        throw std::logic_error("Dispatcher_Simple::Instance: the first access must come from the main thread");
    auto& object = Engine::SceneObject::Create("~Dispatcher_Simple");
    object.AddComponent<Dispatcher_Simple>();  // registers itself in Awake
    return *_instance.load();
}

void Dispatcher_Simple::Enqueue(std::function<void()> action) {
    std::lock_guard lock(_executionQueueLock);
    _executionQueue.push_back(std::move(action));
}

void Dispatcher_Simple::Awake() {
    _instance.store(this);  // a later dispatcher takes the place of an earlier one
    // The whole hierarchy above this object is kept across scene loads, not just the object
    // itself.
    GetTransform().Root().GetSceneObject().DontDestroyOnLoad();
    _drainHook = Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::Update,
                                                         [this](const Engine::FrameTick&) { Drain(); });
}

void Dispatcher_Simple::OnDestroy() {
    // The hook's callback captures this, so it must be gone before the component is.
    _drainHook.Reset();
    _instance.store(nullptr);  // whichever dispatcher is registered now
}

void Dispatcher_Simple::Drain() {
    std::lock_guard lock(_executionQueueLock);
    int taken = 0;
    while (!_executionQueue.empty()) {
        // With 1500 actions queued, 1000 run now, the warning reports 500 waiting, and the next
        // drain finishes them and rearms the warning. Exactly 1000 leave the queue empty and warn
        // of nothing.
        if (taken == kMaxActionsPerDrain) {
            // One warning for as long as the queue keeps overflowing.
            if (!_wasCutShort)
                Engine::Log::Warning("Dispatcher_Simple: " + std::to_string(kMaxActionsPerDrain) +
                                     " actions ran in one frame; " + std::to_string(_executionQueue.size()) +
                                     " more wait for the next frame");
            _wasCutShort = true;
            return;
        }
        ++taken;
        // The action leaves the queue before it runs, since it may call Enqueue itself; the
        // recursive lock lets the same thread in again.
        std::function<void()> action = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error(e.what());
        } catch (...) {
            Engine::Log::Error("Dispatcher_Simple: an action threw a non-standard exception");
        }
    }
    _wasCutShort = false;
}

}  // namespace Vorn::Utils
