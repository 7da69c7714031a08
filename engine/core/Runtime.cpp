/*
 * Runs the engine's frame and the life cycle of its objects. Step advances the clock, then calls
 * components, hooks, routines and tasks in a fixed order, and leaves destroys and scene loads to
 * the end of the frame. Objects are owned by their parent or by the root list; EnterScene
 * registers them and RefreshActivity brings Awake, OnEnable and OnDisable in line with their
 * active state. Since hooks may change the scene during a walk, the walks go by handles or by
 * lists whose slots are emptied and closed up later. Shutdown takes everything down once, while
 * the runtime can still be reached.
 */
#include "engine/core/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/CancellationToken.h"
#include "engine/core/DataFolder.h"
#include "engine/core/HookCall.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PreferenceFlush.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskScheduler.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

Runtime* gCurrent = nullptr;
// Counts the runtimes in this process that took a first step, not those that were only
// constructed.
std::uint64_t gStartCount = 0;

// The accumulator is a float sum; a step that is due "exactly" must not be lost to rounding.
constexpr double kStepEpsilon = 1e-9;

// Gives a readable class name for log messages, or the raw one when demangling fails. The
// demangled text is allocated with malloc, hence the free, which accepts null.
std::string TypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

// Visits an object before its children. fn must not add, remove or move children, because the walk
// goes by index over the live list.
void ForEachInTree(SceneObject& root, auto&& fn) {
    fn(root);
    Transform& t = root.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) ForEachInTree(t.GetChild(i).GetSceneObject(), fn);
}

}  // namespace

void Detail::LogHookException(const Handle<Component>& component, const char* hook, const char* what) {
    // A hook may destroy its own component, so the name is read through the handle and replaced
    // when nothing is left to name.
    std::string where = component ? "'" + component->Name() + "'" : std::string("a destroyed object");
    Log::Exception(std::string(hook) + " on " + where + " threw: " + what);
}

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    VORN_CHECK(gCurrent == nullptr, "only one Runtime may exist at a time; destroy the old one first", (void)0);
    // Set before the parts below are built, so that Runtime::Current works during their
    // construction.
    gCurrent = this;
    MainThread::MarkCurrent();
    _clock = _options.clock ? std::move(_options.clock) : std::make_unique<VirtualClock>();
    _dataDirectory = _options.dataDirectory.empty() ? DataFolder::Default() : _options.dataDirectory;
    _assetsDirectory =
        _options.assetsDirectory.empty() ? Resources::DefaultAssetsDirectory() : _options.assetsDirectory;
    // Without a seed in the options each runtime starts from the same one, so its random numbers
    // repeat from run to run.
    Random::InitState(_options.seed.value_or(5489u));
    _routines = std::make_unique<RoutineScheduler>();
    _tasks = std::make_unique<TaskScheduler>();
    _prefs = std::make_unique<PreferenceStore>(_dataDirectory);
    // Works on the store made just above, so the two must be made in this order.
    _prefFlush = std::make_unique<PreferenceFlush>(*_prefs);
    // The per-frame queues start with room for a busy frame; they keep what they grow to.
    constexpr std::size_t kQueueRoom = 64;
    for (auto* queue : {&_pendingStarts, &_startingNow}) queue->reserve(kQueueRoom);
    for (auto* queue : {&_destroyQueue, &_destroyingNow}) queue->reserve(kQueueRoom);
    _delayedDestroys.reserve(kQueueRoom);
}

Runtime::~Runtime() {
    // Runs while gCurrent is still set, because quit and destroy hooks may call Runtime::Current.
    // It does nothing more if the owner has shut down already. Templates, routines and tasks are
    // freed before the pointer is cleared for the same reason.
    Shutdown();
    _templates.clear();
    _routines.reset();
    _tasks.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Runtime& Runtime::Current() {
    if (!gCurrent) {
        Log::Error("no engine Runtime exists; create one before using scene objects, time or preferences");
        std::abort();
    }
    return *gCurrent;
}

bool Runtime::Exists() { return gCurrent != nullptr; }

std::uint64_t Runtime::StartCount() { return gStartCount; }

// ---------------------------------------------------------------- the frame

void Runtime::Step() {
    VORN_CHECK(!_shutDown, "Step after Shutdown does nothing", return );
    if (_time.frameCount == 0) {
        ++gStartCount;  // before the first scene is built, so that its objects see a started runtime
        // A scene requested before the first step is built here, so its components get Start and
        // Update in frame 1.
        if (_hasPendingScene) PerformSceneLoad();
    }

    // Caps the frame's length: with a maximum of 0.1, a stall of 2 s moves the game on by 0.1 s.
    double unscaled = std::min(_clock->NextFrame(), _time.maximumDeltaTime);
    _time.frameCount += 1;
    _time.unscaledDeltaTime = unscaled;
    // Read from the clock rather than summed, so the cap above does not hold it back.
    _time.unscaledTime = _clock->Now();
    _time.deltaTime = unscaled * _time.timeScale;
    _time.time += _time.deltaTime;
    FrameTick tick{_time.deltaTime, _time.unscaledDeltaTime, _time.frameCount};

    RunHooks(FramePhase::Input, tick);
    // Before the fixed steps, so a component has had Start before its first FixedUpdate.
    RunStarts();
    RunFixedSteps(tick);
    RunHooks(FramePhase::PreUpdate, tick);
    RunStarts();  // components enabled during the fixed steps
    RunComponentPhase(HookProbe::kUpdate);
    RunHooks(FramePhase::Update, tick);
    DrainPosted();
    // After the posted actions, so a WaitUntil on something such an action sets is met in the same
    // frame.
    _routines->RunFrame();
    _tasks->RunFrame();
    RunHooks(FramePhase::Tween, tick);
    RunComponentPhase(HookProbe::kLateUpdate);
    RunHooks(FramePhase::Late, tick);
    _routines->RunEndOfFrame();
    FlushDestroys();
    // After the destroys, so objects already queued go before the old scene is cleared. The new
    // scene's objects wake now and get Start in the next frame.
    if (_hasPendingScene) PerformSceneLoad();
    FlushPreferences(false);
    RunHooks(FramePhase::Render, tick);

    // The one place where emptied slots are closed up, as no walk over these lists is under way
    // here. The indexes held by the components are rewritten to match, or UnregisterComponent
    // would look in the wrong slot.
    if (_componentsHaveHoles) {
        std::erase(_components, nullptr);
        for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_registryIndex = static_cast<int>(i);
        for (int k = 0; k < kHookPhases; ++k) {
            auto& list = _phaseLists[k];
            std::erase(list, nullptr);
            for (std::size_t i = 0; i < list.size(); ++i) list[i]->_phaseIndex[k] = static_cast<int>(i);
        }
        _componentsHaveHoles = false;
    }
}

void Runtime::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !_quitRequested; ++i) Step();
}

void Runtime::RunFor(double seconds) {
    // The small margin prevents an extra frame: if ten frames of 0.1 s bring the clock from 0 to
    // 0.9999999999999999, RunFor(1) stops there and does not run an eleventh.
    double end = _clock->Now() + seconds - kStepEpsilon;
    while (!_quitRequested && _clock->Now() < end) Step();
}

void Runtime::RunFixedSteps(const FrameTick&) {
    // The catch-up is capped: a long frame runs at most maximumDeltaTime worth of steps.
    _time.accumulator = std::min(_time.accumulator + _time.deltaTime, _time.maximumDeltaTime);
    // Read once, so a hook that changes fixedDeltaTime affects the next frame's steps and not this
    // loop.
    const double step = _time.fixedDeltaTime;
    while (_time.accumulator + kStepEpsilon >= step) {
        // What is left is carried over: 0.05 s with a step of 0.02 gives two steps and keeps 0.01
        // for the next frame.
        _time.accumulator -= step;
        _time.fixedSteps += 1;
        _time.inFixedStep = true;
        RunComponentPhase(HookProbe::kFixedUpdate);
        // Physics hooks see the step length as both the scaled and the unscaled delta, whatever
        // the frame's own delta is.
        RunHooks(FramePhase::Physics, FrameTick{step, step, _time.frameCount});
        _time.inFixedStep = false;
    }
    // The tolerance in the loop can take a step that is short by a hair, which leaves a tiny
    // negative rest.
    if (_time.accumulator < 0.0) _time.accumulator = 0.0;
}

void Runtime::RunStarts() {
    if (_pendingStarts.empty()) return;
    // Starts queued by these Start hooks wait for the next call. Both lists keep their room.
    std::vector<Handle<Component>>& batch = _startingNow;
    batch.swap(_pendingStarts);
    for (auto& h : batch) {
        Component* c = h.Get();
        if (!c) continue;
        // Cleared before the tests below, so a component that is disabled right now can be queued
        // again when it is next enabled.
        c->_startQueued = false;
        if (c->_started || c->_destroyMarked || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so Start is not tried a second time if it throws or leads back
        // here.
        c->_started = true;
        Detail::CallHook(*c, "Start", [c] { c->Start(); });
    }
    batch.clear();
}

void Runtime::RunComponentPhase(std::uint8_t hookBit) {
    // Only the components that have this hook, in the order added. Components added during the
    // phase are past `n`; they have not started yet anyway.
    const auto& list = _phaseLists[PhaseSlot(hookBit)];
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        // Tested at each component's turn, because a hook earlier in the same phase may have
        // unregistered, disabled or marked it.
        if (!c || !c->_started || c->_destroyMarked || !c->IsActiveAndEnabled()) continue;
        switch (hookBit) {
            case HookProbe::kFixedUpdate: Detail::CallHook(*c, "FixedUpdate", [c] { c->FixedUpdate(); }); break;
            case HookProbe::kUpdate: Detail::CallHook(*c, "Update", [c] { c->Update(); }); break;
            default: Detail::CallHook(*c, "LateUpdate", [c] { c->LateUpdate(); }); break;
        }
    }
}

void Runtime::RunHooks(FramePhase phase, const FrameTick& tick) {
    auto& event = _hooks[static_cast<int>(phase)];
    if (event.IsEmpty()) return;
    try {
        event.Invoke(tick);
    } catch (const std::exception& e) {
        Log::Exception(std::string("a frame hook threw: ") + e.what());
    }
}

Subscription Runtime::AddFrameHook(FramePhase phase, std::function<void(const FrameTick&)> hook) {
    return _hooks[static_cast<int>(phase)].Subscribe(Delegate<void(const FrameTick&)>(std::move(hook)));
}

// The queue is guarded by a lock, so other threads can hand work to the main thread; Step runs it
// through DrainPosted.
void Runtime::Post(std::function<void()> action) {
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(action));
}

void Runtime::FlushPreferences(bool now) {
    // A failed write is logged by the store and retried later; it never stops the frame.
    try {
        // Pause and focus loss write at once; at the end of a frame PreferenceFlush gets both
        // clocks and decides for itself.
        if (now) _prefFlush->Now();
        else _prefFlush->EndOfFrame(_time.time, _time.unscaledTime);
    } catch (const std::exception& e) {
        Log::Exception(std::string("writing the preferences threw: ") + e.what());
    }
}

void Runtime::DrainPosted() {
    std::vector<std::function<void()>>& actions = _draining;
    {
        // The lock covers only the swap. Actions run without it, so one may call Post without
        // blocking itself; what it posts waits for the next frame.
        std::lock_guard lock(_postMutex);
        if (_posted.empty()) return;
        actions.swap(_posted);
    }
    // Empties the list even when an exception of another type leaves this function. Otherwise the
    // next swap would put the old actions back into _posted and they would run again.
    struct Clear {
        std::vector<std::function<void()>>& list;
        ~Clear() { list.clear(); }
    } clear{actions};
    for (auto& a : actions) {
        try {
            if (a) a();
        } catch (const std::exception& e) {
            Log::Exception(std::string("a posted action threw: ") + e.what());
        }
    }
}

// ---------------------------------------------------------------- quit and pause

void Runtime::Shutdown() {
    if (_shutDown) return;
    // Set before any hook runs, so a hook that calls Shutdown returns at once.
    _shutDown = true;
    _quitting = true;
    for (std::size_t i = 0, n = _components.size(); i < n; ++i) {
        Component* c = _components[i];
        // Components that never woke, or whose object is inactive, are not told about the quit.
        if (c && c->_awoken && !c->_destroyMarked && c->GetSceneObject().ActiveInHierarchy())
            Detail::CallHook(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
    try {
        _quittingEvent.Invoke();
    } catch (const std::exception& e) {
        Log::Exception(std::string("a quit hook threw: ") + e.what());
    }
    // Waiting tasks unwind while the objects they use still exist.
    _tasks->CancelAll();
    // Objects made by the destroy hooks go in a further round.
    std::vector<Handle<SceneObject>> roots;
    // Each round works from handles, since destroying a root changes the list and may take other
    // roots along. A round in which no root went away ends the loop, so it cannot spin forever.
    for (bool progress = true; progress && !_roots.Empty();) {
        roots.clear();
        for (auto& root : Roots()) roots.emplace_back(root.get());
        progress = false;
        for (auto& h : roots) {
            if (SceneObject* o = h.Get()) DestroyNow(*o);
            progress |= !h.IsAlive();
        }
    }
    _routines->Clear();
    // Comes last, so values set in quit and destroy hooks are still part of this save.
    _prefs->Save();
}

// Called for both pausing and resuming. Component hooks run first, then the event, and the write
// on pausing comes after both, so that values they set are included.
void Runtime::SetPaused(bool paused) {
    for (std::size_t i = 0, n = _components.size(); i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_awoken && !c->_destroyMarked && c->GetSceneObject().ActiveInHierarchy())
            Detail::CallHook(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
    try {
        _pausedEvent.Invoke(paused);
    } catch (const std::exception& e) {
        Log::Exception(std::string("a pause hook threw: ") + e.what());
    }
    // A paused app may be killed without another word.
    if (paused) FlushPreferences(true);
}

void Runtime::SetFocused(bool hasFocus) {
    try {
        _focusedEvent.Invoke(hasFocus);
    } catch (const std::exception& e) {
        Log::Exception(std::string("a focus hook threw: ") + e.what());
    }
    // After the event, so preferences set by its handlers go out in the same write.
    if (!hasFocus) FlushPreferences(true);
}

// ---------------------------------------------------------------- hierarchy plumbing

void Runtime::AttachRoot(std::unique_ptr<SceneObject> object) {
    object->_transform.SetParentPointer(nullptr);
    _roots.Append(std::move(object));
}

std::unique_ptr<SceneObject> Runtime::DetachFromParent(SceneObject& object) {
    Transform* parent = object._transform._parent;
    // Takes ownership out of the list that holds the object, the parent's or the roots. The result
    // is empty for an object in neither, such as a template's root, and its pointers are then left
    // alone.
    std::unique_ptr<SceneObject> owned = (parent ? parent->_children : _roots).Take(object);
    if (owned) object._transform.SetParentPointer(nullptr);
    return owned;
}

// Expects the object to be linked to its parent or to the roots already, since the parent decides
// whether it starts out active. A root counts as having an active parent.
void Runtime::EnterScene(SceneObject& object) {
    // Register the whole tree first, so that Awake of a parent can find its children's components.
    ForEachInTree(object, [this](SceneObject& o) {
        o._inScene = true;
        // Reset so that RefreshActivity sees a change from inactive to active and runs the hooks.
        o._activeInHierarchy = false;
        for (auto& c : o._components) RegisterComponent(*c);
    });
    Transform* parent = object._transform._parent;
    RefreshActivity(object, parent ? parent->_owner->_activeInHierarchy : true);
}

void Runtime::RegisterComponent(Component& component) {
    // Registering twice does nothing, so a tree can enter again without duplicate calls.
    if (component._registryIndex >= 0) return;
    component._registryIndex = static_cast<int>(_components.size());
    _components.push_back(&component);
    for (int k = 0; k < kHookPhases; ++k) {
        // Each bit of _hooks stands for one phase, and the component joins only the lists of
        // phases it has. It remembers its slot in each, so leaving needs no search.
        if (!(component._hooks & (1u << k))) continue;
        component._phaseIndex[k] = static_cast<int>(_phaseLists[k].size());
        _phaseLists[k].push_back(&component);
    }
}

void Runtime::UnregisterComponent(Component& component) {
    if (component._registryIndex < 0) return;
    auto index = static_cast<std::size_t>(component._registryIndex);
    if (index < _components.size() && _components[index] == &component) {
        // The slot is emptied, not erased: a phase may be walking this list, and erasing would
        // shift the components after it.
        _components[index] = nullptr;
        _componentsHaveHoles = true;
    }
    component._registryIndex = -1;
    for (int k = 0; k < kHookPhases; ++k) {
        // The stored index is cleared even if the slot turns out to hold something else; a slot is
        // emptied only when it really holds this component.
        const int at = std::exchange(component._phaseIndex[k], -1);
        if (at >= 0 && static_cast<std::size_t>(at) < _phaseLists[k].size() && _phaseLists[k][at] == &component)
            _phaseLists[k][at] = nullptr;
    }
}

void Runtime::RefreshActivity(SceneObject& object, bool parentActive) {
    bool active = object._inScene && parentActive && object._activeSelf && !object._destroying;
    // Nothing below can have changed through this object if its own state did not, so the subtree
    // is skipped. This also ends repeated calls early.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    // Parents first, both ways. The walk goes over the components and children there when it began:
    // a hook that adds, removes or moves one makes no other one skipped. One added meanwhile was
    // brought up to date when it came; one removed or moved away meanwhile is left out.
    {
        // Nested walks share one vector. This walk's entries lie from mark.base up to n, and they
        // are reached by index because a nested walk may make the vector grow.
        WalkMark mark(_walkComponents);
        for (auto& c : object._components) _walkComponents.emplace_back(c.get());
        for (std::size_t i = mark.base, n = _walkComponents.size(); i < n; ++i) {
            Component* c = _walkComponents[i].Get();
            if (!c) continue;
            if (active) {
                ActivateComponent(*c);
            } else {
                DeactivateComponent(*c);
                // Routines end with deactivation and do not continue when the object becomes
                // active again.
                _routines->StopAll(*c);
            }
            if (object._activeInHierarchy != active) return;  // a hook flipped it back; that call did the rest
        }
    }
    WalkMark mark(_walkObjects);
    for (auto& child : object._transform._children.Items()) _walkObjects.emplace_back(child.get());
    for (std::size_t i = mark.base, n = _walkObjects.size(); i < n; ++i) {
        SceneObject* child = _walkObjects[i].Get();
        if (child && child->_transform._parent == &object._transform)
            RefreshActivity(*child, object._activeInHierarchy);
    }
}

void Runtime::ActivateComponent(Component& c) {
    SceneObject& owner = *c._owner;
    if (c._destroyMarked || !owner._activeInHierarchy) return;
    // Awake depends on the object being active, not on the component being enabled, and runs once
    // in its life.
    if (!c._awoken) {
        c._awoken = true;
        Detail::CallHook(c, "Awake", [&c] { c.Awake(); });
        // Awake itself may have deactivated or destroyed the object; OnEnable must not follow
        // then.
        if (!owner._activeInHierarchy || c._destroyMarked) return;
    }
    // _enableNotified pairs the two hooks: OnEnable is not repeated until OnDisable has run, and
    // OnDisable needs an earlier OnEnable.
    if (c._enabled && !c._enableNotified) {
        c._enableNotified = true;
        Detail::CallHook(c, "OnEnable", [&c] { c.OnEnable(); });
        if (!c._started && !c._startQueued) {
            // Start is queued rather than called, so it comes at the next RunStarts, after the
            // Awake of everything entering together. The flag keeps quick toggling from queuing it
            // twice.
            c._startQueued = true;
            _pendingStarts.emplace_back(&c);
        }
    }
}

void Runtime::DeactivateComponent(Component& c) {
    if (!c._enableNotified) return;
    // Cleared before the hook, so an OnDisable that leads back here does not run again.
    c._enableNotified = false;
    Detail::CallHook(c, "OnDisable", [&c] { c.OnDisable(); });
}

// ---------------------------------------------------------------- destruction

void Runtime::Destroy(SceneObject& object, double delay) {
    if (delay > 0.0) {
        // The delay counts scaled game time, so it stands still at a time scale of 0. The object
        // is not marked until it is due and keeps getting its updates.
        _delayedDestroys.push_back({Handle<Object>(&object), _time.time + delay});
        return;
    }
    // The whole tree is marked now, which ends its updates at once, while the hooks and the
    // freeing wait for FlushDestroys.
    MarkForDestroy(object);
    _destroyQueue.emplace_back(&object);
}

void Runtime::Destroy(Component& component, double delay) {
    if (delay > 0.0) {
        _delayedDestroys.push_back({Handle<Object>(&component), _time.time + delay});
        return;
    }
    component._destroyMarked = true;
    _destroyQueue.emplace_back(&component);
}

void Runtime::MarkForDestroy(SceneObject& object) {
    ForEachInTree(object, [](SceneObject& o) {
        o._destroyMarked = true;
        for (auto& c : o._components) c->_destroyMarked = true;
    });
}

void Runtime::DestroyImmediate(SceneObject& object) { DestroyNow(object); }
void Runtime::DestroyImmediate(Component& component) { DestroyNow(component); }

void Runtime::FlushDestroys() {
    for (auto it = _delayedDestroys.begin(); it != _delayedDestroys.end();) {
        if (_time.time + 1e-7 >= it->dueTime) {
            if (Object* o = it->target.Get()) {
                // Destroy without a delay marks the object and puts it in the queue that the loop
                // below empties, so it goes in this same flush.
                if (auto* so = dynamic_cast<SceneObject*>(o)) Destroy(*so);
                else if (auto* c = dynamic_cast<Component*>(o)) Destroy(*c);
            }
            it = _delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may destroy more; those go in the same flush.
    while (!_destroyQueue.empty()) {
        std::vector<Handle<Object>>& batch = _destroyingNow;
        batch.swap(_destroyQueue);
        for (auto& h : batch) {
            Object* o = h.Get();
            // Null when something earlier in the batch took it along, such as a child queued
            // together with its parent, or an object queued twice.
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o)) DestroyNow(*so);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyNow(*c);
        }
        batch.clear();
    }
}

// Hooks run from the leaves up, children before the object's own components, the reverse of
// activation. Nothing is freed here, so a parent's OnDestroy can still look at its children.
void Runtime::RunDestroyHooks(SceneObject& object) {
    // Over what was there when the walk began, as in RefreshActivity.
    {
        WalkMark mark(_walkObjects);
        for (auto& child : object._transform._children.Items()) _walkObjects.emplace_back(child.get());
        for (std::size_t i = mark.base, n = _walkObjects.size(); i < n; ++i) {
            SceneObject* child = _walkObjects[i].Get();
            if (child && child->_transform._parent == &object._transform) RunDestroyHooks(*child);
        }
    }
    {
        WalkMark mark(_walkComponents);
        for (auto& c : object._components) _walkComponents.emplace_back(c.get());
        for (std::size_t i = mark.base, n = _walkComponents.size(); i < n; ++i) {
            Component* c = _walkComponents[i].Get();
            if (!c || c->_destroying) continue;
            c->_destroying = true;  // a destroy of it from a sibling's hook now does nothing more
            DeactivateComponent(*c);
            _routines->StopAll(*c);
            // OnDestroy is the counterpart of Awake and is left out for a component that never
            // woke.
            if (c->_awoken) Detail::CallHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    // Cancelled after the OnDestroy hooks of the object and its children have run.
    if (object._lifetime) object._lifetime->Cancel();
}

void Runtime::DestroyNow(SceneObject& object) {
    if (object._destroying) return;
    // The whole tree is flagged before any hook runs. A hook that destroys a child, or this object
    // again, then returns at once, and RefreshActivity can no longer make any of it active.
    ForEachInTree(object, [](SceneObject& o) {
        o._destroying = true;
        o._destroyMarked = true;
        for (auto& c : o._components) c->_destroyMarked = true;
    });
    // Objects outside the scene, such as templates, go without hooks, and were never registered.
    if (object._inScene) {
        RunDestroyHooks(object);
        // After all the hooks and before the memory goes, so the phase lists keep no pointer to a
        // freed component.
        ForEachInTree(object, [this](SceneObject& o) {
            for (auto& c : o._components) UnregisterComponent(*c);
        });
    }
    // Freed when this variable goes out of scope, and the whole tree with it, so object must not
    // be used after this function.
    std::unique_ptr<SceneObject> owned = DetachFromParent(object);
    // A detached root (a template) is owned elsewhere; it is freed by its owner.
}

void Runtime::DestroyNow(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    component._destroyMarked = true;
    SceneObject& owner = *component._owner;
    if (owner._inScene) {
        DeactivateComponent(component);
        _routines->StopAll(component);
        if (component._awoken) Detail::CallHook(component, "OnDestroy", [&component] { component.OnDestroy(); });
        UnregisterComponent(component);
    }
    auto& list = owner._components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    // Erasing the entry frees the component; the reference is dead from here on.
    if (it != list.end()) list.erase(it);
}

// ---------------------------------------------------------------- copies

std::unique_ptr<SceneObject> Runtime::CloneTree(const SceneObject& original, CloneMap& map) const {
    // Builds the copy outside the scene, so no activation hook runs yet. The map pairs each
    // original with its copy for the re-pointing that follows.
    auto copy = SceneObject::CreateDetached(original._name);
    copy->_tag = original._tag;
    copy->_activeSelf = original._activeSelf;
    copy->_transform._localPosition = original._transform._localPosition;
    copy->_transform._localEuler = original._transform._localEuler;
    copy->_transform._localScale = original._transform._localScale;
    map.Add(&original, copy.get());
    for (auto& c : original._components) {
        // What is already marked for destruction is not copied, though it is still present until
        // the flush.
        if (c->_destroyMarked) continue;
        std::unique_ptr<Component> clone = c->Clone();
        if (!clone) {
            Log::Error("component " + TypeName(*c) + " on '" + original._name +
                       "' is not clonable and was left out of the copy; derive it from Engine::Clonable<" +
                       TypeName(*c) + ">");
            // Noted so that CheckCopiedReferences can name this as the reason for a reference that
            // still leads into the original.
            map.AddLeftOut(c.get());
            continue;
        }
        clone->_owner = copy.get();
        map.Add(c.get(), clone.get());
        copy->_components.push_back(std::move(clone));
    }
    for (auto& child : original._transform._children.Items()) {
        if (child->_destroyMarked) continue;
        auto childCopy = CloneTree(*child, map);
        childCopy->_transform.SetParentPointer(&copy->_transform);
        copy->_transform._children.Append(std::move(childCopy));
    }
    return copy;
}

void Runtime::CallClonedHooks(SceneObject& copy, const CloneMap& map) {
    // Every copy exists before any reference is re-pointed, so references may point anywhere in the tree.
    ForEachInTree(copy, [&map](SceneObject& o) {
        for (auto& c : o._components) c->RemapSceneFields(map);
    });
    // A separate pass, so OnCloned finds the references of the whole copy re-pointed and not just
    // its own.
    ForEachInTree(copy, [&map](SceneObject& o) {
        for (auto& c : o._components) Detail::CallHook(*c, "OnCloned", [&] { c->OnCloned(map); });
    });
    // Comes after OnCloned, which gets the map and may re-point what the automatic pass did not.
    CheckCopiedReferences(copy, map);
}

namespace {
std::string Describe(const Object& target) {
    if (auto* o = dynamic_cast<const SceneObject*>(&target)) return "'" + o->Name() + "'";
    if (auto* c = dynamic_cast<const Component*>(&target)) return TypeName(*c) + " on '" + c->Name() + "'";
    return "an object";
}
}  // namespace

// Reports references that would make the copy act on its original; the copy is used all the same.
void Runtime::CheckCopiedReferences(SceneObject& copy, const CloneMap& map) {
    std::vector<SceneReference> references;
    ForEachInTree(copy, [&](SceneObject& o) {
        for (auto& c : o._components) {
            references.clear();
            c->CollectSceneReferences(references);
            for (const SceneReference& r : references)
                VORN_CHECK(!map.IsInOriginal(r.target),
                           "Instantiate: " + TypeName(*c) + "." + r.field + " on '" + o._name +
                               "' still points into the original, at " + Describe(*r.target) +
                               (map.IsLeftOut(r.target) ? ", which is not clonable and was left out of the copy" : ""),
                           (void)0);
        }
    });
}

SceneObject* Runtime::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays,
                                  CloneMap* map) {
    VORN_CHECK(!original._destroying, "cannot copy an object that is being destroyed", return nullptr);
    VORN_CHECK(!parent || parent->_owner->_inScene, "Instantiate needs a parent in the scene (or none)",
               return nullptr);
    CloneMap local;
    // A caller that passes a map gets the pairs of originals and copies back in it.
    CloneMap& m = map ? *map : local;
    std::unique_ptr<SceneObject> copy = CloneTree(original, m);
    copy->_name += "(Clone)";
    CallClonedHooks(*copy, m);
    SceneObject& ref = *copy;
    Vector3 world = original._transform.Position();
    if (parent) {
        ref._transform.SetParentPointer(parent);
        parent->_children.Append(std::move(copy));
    } else {
        AttachRoot(std::move(copy));
    }
    // An original at x 5 copied under an unrotated, unscaled parent at x 2 gets local x 3. A
    // template has no place in the scene, so its copy keeps the local position. This is done
    // before EnterScene so that Awake sees the final position.
    if (worldPositionStays && original._inScene) ref._transform.SetPosition(world);
    EnterScene(ref);
    return &ref;
}

// ---------------------------------------------------------------- scenes and templates

void Runtime::RegisterScene(const std::string& name, std::function<void()> builder) {
    for (auto& s : _scenes)
        if (s.name == name) {
            // Registering a name again replaces its builder and keeps its place in the list.
            s.builder = std::move(builder);
            return;
        }
    _scenes.push_back({name, std::move(builder)});
}

bool Runtime::IsSceneRegistered(const std::string& name) const {
    return std::any_of(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.name == name; });
}

void Runtime::LoadScene(const std::string& name) {
    if (!IsSceneRegistered(name)) {
        Log::Error("scene '" + name + "' is not registered; register it with SceneManager::RegisterScene");
        return;
    }
    // Only noted here, so the running frame finishes on the old scene. Of several requests in one
    // frame the last wins.
    _pendingScene = name;
    _hasPendingScene = true;
}

void Runtime::PerformSceneLoad() {
    // Cleared first, so a builder or handler that calls LoadScene queues a new load and does not
    // have it wiped out.
    _hasPendingScene = false;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.name == _pendingScene; });
    if (it == _scenes.end()) return;
    std::vector<Handle<SceneObject>> leaving;
    for (auto& root : Roots())
        if (!root->_survivesLoads) leaving.emplace_back(root.get());
    // By handle, because destroying one root may destroy others on the list.
    for (auto& h : leaving)
        if (SceneObject* o = h.Get()) DestroyNow(*o);
    _activeScene = it->name;
    try {
        it->builder();
    } catch (const std::exception& e) {
        // What the builder made before it threw stays in the scene, and the loaded event is still
        // sent.
        Log::Exception("building scene '" + _activeScene + "' threw: " + e.what());
    }
    try {
        _sceneLoaded.Invoke(_activeScene);
    } catch (const std::exception& e) {
        Log::Exception(std::string("a scene-loaded handler threw: ") + e.what());
    }
}

void Runtime::RegisterTemplate(const std::string& name, const std::function<void(SceneObject&)>& builder) {
    auto slash = name.find_last_of('/');
    // The root is named after the last part only: "Enemies/Bat" gives an object called "Bat",
    // found under the full name.
    auto root = SceneObject::CreateDetached(slash == std::string::npos ? name : name.substr(slash + 1));
    try {
        builder(*root);
    } catch (const std::exception& e) {
        // A template whose builder threw is still registered with whatever was built.
        Log::Exception("building template '" + name + "' threw: " + e.what());
    }
    for (auto& t : _templates)
        if (t.name == name) {
            // Frees the tree registered before, so pointers that FindTemplate gave out for this
            // name are no longer valid.
            t.root = std::move(root);
            return;
        }
    _templates.push_back({name, std::move(root)});
}

const SceneObject* Runtime::FindTemplate(const std::string& name) const {
    for (auto& t : _templates)
        if (t.name == name) return t.root.get();
    return nullptr;
}

std::vector<std::string> Runtime::TemplateNames() const {
    std::vector<std::string> names;
    names.reserve(_templates.size());
    for (auto& t : _templates) names.push_back(t.name);
    return names;
}

}  // namespace Engine
