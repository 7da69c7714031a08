#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectList.h"

namespace Engine {

class Component;
class SceneObject;
class RoutineScheduler;
class TaskScheduler;
class PreferenceStore;
class PreferenceFlush;
class Transform;
class CloneMap;
class Object;

/// The phases of a frame that other engine areas hook into, in frame order.
enum class FramePhase {
    Input,      ///< first: feed pointer events for this frame
    Physics,    ///< once per fixed step, after the FixedUpdate hooks: step the world, deliver contacts
    PreUpdate,  ///< once per frame after the fixed steps, before the components' Update: physics interpolation
    Update,     ///< after the components' Update: per-frame services (outside layer, dispatcher drains)
    Tween,      ///< after routines and tasks: advance tweens
    Late,       ///< after the components' LateUpdate: layout and other late work
    Render,     ///< last, after destroys and scene loads: draw the frame
};

inline constexpr int kFramePhaseCount = static_cast<int>(FramePhase::Render) + 1;

/// What a frame hook receives. In the Physics phase both deltas are the fixed step.
struct FrameTick {
    double deltaTime = 0.0;          ///< scaled seconds
    double unscaledDeltaTime = 0.0;  ///< seconds, ignoring the time scale
    std::int64_t frameCount = 0;
};

/// How a runtime starts. Every field has a usable default.
struct RuntimeOptions {
    /// Null: a VirtualClock at 1/60 s.
    std::unique_ptr<Clock> clock;
    /// The persistent data folder (preference database and the game's files). Empty: the user's
    /// data directory ($XDG_DATA_HOME or ~/.local/share) + "/vorn".
    std::filesystem::path dataDirectory;
    /// The assets folder. Empty: $VORN_ASSETS, else the source tree's assets folder.
    std::filesystem::path assetsDirectory;
    /// Seed of the shared random generator; unset: a fixed default.
    std::optional<std::uint32_t> seed;
};

/// Settings the game may change at run time; front ends read them.
struct ApplicationSettings {
    int targetFrameRate = -1;  ///< frames per second; -1 = the platform default
    int vSyncCount = 1;        ///< 0 = off, n = wait for n vertical blanks
    int sleepTimeout = -2;     ///< seconds; kNeverSleep (-1) or kSystemSetting (-2)
    bool multiTouchEnabled = true;
};

/// The engine instance: scene, frame loop, time, routines, tasks, scenes, templates, preferences.
/// One at a time per process; the static facades (Time, Application, SceneManager, Prefs, ...) talk
/// to the current one. Main thread only, except Post.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The live runtime. Calling it when none exists is a contract violation.
    static Runtime& Current();
    static bool Exists();
    /// How many runtimes of this process have started, that is run their first frame. Process-wide
    /// state that must not outlive a runtime (a "quitting" flag) compares it to notice the next one.
    static std::uint64_t StartCount();

    // the frame loop
    /// Runs one frame:
    /// input → fixed steps (FixedUpdate, physics) → pre-update hooks → Update → routines and tasks →
    /// tweens → LateUpdate → end-of-frame waits → destroy flush → scene load → unsaved preferences
    /// written when due (PreferenceFlush) → render.
    void Step();
    /// Steps until `frames` frames ran or a quit was requested.
    void RunFrames(std::int64_t frames);
    /// Steps until `seconds` of unscaled time passed or a quit was requested.
    void RunFor(double seconds);
    /// Quit hooks, then every object destroyed, then preferences saved. Idempotent; the destructor calls it.
    void Shutdown();
    /// Application::Quit was called; the loop's owner should stop stepping and call Shutdown.
    bool IsQuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitting() const { return _quitting; }
    /// Sends OnApplicationPause to components and raises Paused; a pause then writes the unsaved
    /// preferences.
    void SetPaused(bool paused);
    /// Front ends report the application's focus here (false: lost, true: back); raises Focused.
    /// A focus loss then writes the unsaved preferences. Main thread.
    void SetFocused(bool hasFocus);

    // hooks for other engine areas
    /// Calls `hook` in `phase` every frame (every fixed step for Physics) until the subscription goes.
    /// Hooks of one phase run in the order added.
    [[nodiscard]] Subscription AddFrameHook(FramePhase phase, std::function<void(const FrameTick&)> hook);
    /// Raised by Shutdown after the components' quit hooks, before objects are destroyed.
    Event<>& Quitting() { return _quittingEvent; }
    /// Raised by SetPaused.
    Event<bool>& Paused() { return _pausedEvent; }
    /// Raised by SetFocused, on every report.
    Event<bool>& Focused() { return _focusedEvent; }
    /// Queues an action for the main thread (next task phase). Any thread.
    void Post(std::function<void()> action);

    // parts
    RoutineScheduler& Routines() { return *_routines; }
    TaskScheduler& Tasks() { return *_tasks; }
    PreferenceStore& Preferences() { return *_prefs; }
    Clock& GetClock() { return *_clock; }
    ApplicationSettings& Settings() { return _settings; }
    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }
    const std::filesystem::path& AssetsDirectory() const { return _assetsDirectory; }

    // time (read through Engine::Time)
    struct TimeState {
        double timeScale = 1.0;
        double fixedDeltaTime = 0.02;
        double maximumDeltaTime = 1.0 / 3.0;
        double time = 0.0;
        double deltaTime = 0.0;
        double unscaledTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double accumulator = 0.0;
        std::int64_t fixedSteps = 0;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    TimeState& TimeValues() { return _time; }

    // scene
    /// Root objects in order. Main thread only; do not hold across frames.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots.Items(); }
    /// Every live component of the scene in the order added (nulls where some were removed this frame).
    const std::vector<Component*>& AllComponents() const { return _components; }
    /// Queues a destroy for the end of the frame, optionally `delay` scaled seconds later.
    void Destroy(SceneObject& object, double delay = 0.0);
    void Destroy(Component& component, double delay = 0.0);
    /// Destroys at once. Not from the object's own hooks or routines.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    /// A deep copy of `original` (scene object or template) under `parent` (null: a root).
    /// `map`, when given, receives every original-to-copy pair.
    SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays = false,
                             CloneMap* map = nullptr);

    // scenes and templates (read through SceneManager and Templates)
    void RegisterScene(const std::string& name, std::function<void()> builder);
    bool IsSceneRegistered(const std::string& name) const;
    /// Queued: happens at the end of the frame (before the first frame, at the start of the first).
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return _activeScene; }
    Event<const std::string&>& SceneLoaded() { return _sceneLoaded; }
    /// Builds the template now; the template's objects run no hooks.
    void RegisterTemplate(const std::string& name, const std::function<void(SceneObject&)>& builder);
    const SceneObject* FindTemplate(const std::string& name) const;
    std::vector<std::string> TemplateNames() const;

private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;

    struct DelayedDestroy {
        Handle<Object> target;
        double dueTime;
    };
    struct Template {
        std::string name;
        std::unique_ptr<SceneObject> root;
    };
    struct SceneEntry {
        std::string name;
        std::function<void()> builder;
    };

    // phases
    void RunFixedSteps(const FrameTick& tick);
    void RunStarts();
    void RunComponentPhase(std::uint8_t hookBit);
    void RunHooks(FramePhase phase, const FrameTick& tick);
    void FlushDestroys();
    void PerformSceneLoad();
    void DrainPosted();
    void FlushPreferences(bool now);

    // hierarchy plumbing
    void AttachRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> DetachFromParent(SceneObject& object);
    void EnterScene(SceneObject& object);
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void RefreshActivity(SceneObject& object, bool parentActive);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void MarkForDestroy(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void RunDestroyHooks(SceneObject& object);
    std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, CloneMap& map) const;
    /// Re-points the copies' declared references, then runs their OnCloned hooks and the check.
    void CallClonedHooks(SceneObject& copy, const CloneMap& map);
    /// No declared reference of the copy may still point into the original tree.
    void CheckCopiedReferences(SceneObject& copy, const CloneMap& map);

    RuntimeOptions _options;
    std::unique_ptr<Clock> _clock;
    std::filesystem::path _dataDirectory;
    std::filesystem::path _assetsDirectory;
    ApplicationSettings _settings;
    TimeState _time;

    Detail::ObjectList _roots;
    std::vector<Component*> _components;
    // Per frame hook (FixedUpdate, Update, LateUpdate): the components that have it, in the order added.
    static constexpr int kHookPhases = 3;
    static constexpr int PhaseSlot(std::uint8_t hookBit) { return hookBit == 1 ? 0 : hookBit == 2 ? 1 : 2; }
    std::vector<Component*> _phaseLists[kHookPhases];
    bool _componentsHaveHoles = false;
    std::vector<Handle<Component>> _pendingStarts;
    std::vector<Handle<Component>> _startingNow;  // the batch RunStarts works on
    std::vector<Handle<Object>> _destroyingNow;   // the batch a destroy flush works on
    // What the lifecycle walks go over, stacked as walks nest (a hook's own walk sits above its caller's).
    std::vector<Handle<Component>> _walkComponents;
    std::vector<Handle<SceneObject>> _walkObjects;
    template <class H>
    struct WalkMark {
        explicit WalkMark(std::vector<H>& walked) : stack(walked), base(walked.size()) {}
        ~WalkMark() { stack.resize(base); }
        WalkMark(const WalkMark&) = delete;
        WalkMark& operator=(const WalkMark&) = delete;
        std::vector<H>& stack;
        std::size_t base;
    };
    std::vector<Handle<Object>> _destroyQueue;
    std::vector<DelayedDestroy> _delayedDestroys;

    std::vector<SceneEntry> _scenes;
    std::string _activeScene;
    std::string _pendingScene;
    bool _hasPendingScene = false;
    Event<const std::string&> _sceneLoaded;
    std::vector<Template> _templates;

    Event<const FrameTick&> _hooks[kFramePhaseCount];
    Event<> _quittingEvent;
    Event<bool> _pausedEvent;
    Event<bool> _focusedEvent;

    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _draining;  // the batch DrainPosted works on

    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<TaskScheduler> _tasks;
    std::unique_ptr<PreferenceStore> _prefs;
    std::unique_ptr<PreferenceFlush> _prefFlush;

    bool _quitRequested = false;
    bool _quitting = false;
    bool _shutDown = false;
};

}  // namespace Engine
