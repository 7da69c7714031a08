/*
 * Checks the order and number of hook calls that components get as objects are created, switched
 * on and off, reparented, stepped through frames and destroyed. Small component types either
 * append to one shared call log or count their updates; a test drives the engine, then takes the
 * log and compares it with the exact expected sequence. Taking empties the log, so each comparison
 * covers only what happened since the one before. The closing static assertions check at compile
 * time which hooks register a component for per-frame work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

namespace {

// Shared by Recorder and Scripted and global, so entries outlive the test that made them unless
// SetUp or Take clears them.
std::vector<std::string> gCalls;

/// Records every hook as "<object>.<hook>".
class Recorder : public Component {
protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    // Uses the name of the owning object, so a test that mixes objects can tell whose hook ran,
    // but two Recorders on one object would look the same.
    void Note(const char* hook) { gCalls.push_back(Name() + "." + hook); }
};

// Stays out of the call log, so it can sit beside a Recorder without changing the expected
// sequences.
class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

/// Records its hooks as "<label>.<hook>" and runs a scripted action in some of them.
class Scripted : public Component {
public:
    // The label is separate from the object's name because several of these components share one
    // host in the sibling tests.
    explicit Scripted(std::string label) : _label(std::move(label)) {}
    // Set by the test after AddComponent returns. On an active object Awake and OnEnable have
    // already run by then, so an onEnable action has to be installed while the object is inactive.
    std::function<void()> onEnable, onDisable, onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    // Logs before it runs the action, so hooks that the action triggers appear after the hook that
    // caused them, as in "killer.OnEnable", "victim.OnDisable".
    void Note(const char* hook, const std::function<void()>& action = {}) {
        gCalls.push_back(_label + "." + hook);
        // Calling an empty std::function throws std::bad_function_call, and most hooks have no
        // action.
        if (action) action();
    }
    std::string _label;
};

class ThrowsInAwake : public Component {
protected:
    void Awake() override { throw std::runtime_error("Duplicated manager"); }
};

class LifecycleTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        gCalls.clear();
    }
    // The exchange returns the calls so far and leaves the log empty in one step.
    std::vector<std::string> Take() { return std::exchange(gCalls, {}); }
};

using Calls = std::vector<std::string>;

}  // namespace

// Follows one component from creation to destruction, taking the log after each step so that an
// extra or early hook fails at the step that caused it.
TEST_F(LifecycleTest, HookOrderOverAComponentsLife) {
    SceneObject& a = SceneObject::Create("a");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));

    // 1/60 s frames with a 0.02 s step: the first frame has no fixed step, the second has one.
    Frames(1);
    // After one frame 0.0167 s have built up, less than the 0.02 s step. After two it is 0.0333 s,
    // enough for one step with 0.0133 s left over.
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    a.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    Frames(3);
    EXPECT_TRUE(Take().empty()) << "inactive objects get no updates";
    a.SetActive(true);
    // Awake belongs to the first activation only, so switching the object back on gives OnEnable
    // alone.
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));

    Destroy(&a);
    EXPECT_TRUE(Take().empty()) << "Destroy is deferred to the end of the frame";
    Frames(1);
    // The object is still active during this frame, yet no Update or LateUpdate is expected before
    // the two closing hooks.
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"})) << "loops skip destroy-marked objects";
}

// The child's own flag stays on throughout; only the parent holds its hooks back. Awake is
// therefore delayed until the parent is activated, and Start until the next frame after that.
TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
    SceneObject& parent = SceneObject::Create("p");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("c", &parent.GetTransform());
    child.AddComponent<Recorder>();
    // These two frames also move the clock on: they leave 0.0133 s unspent, so the third frame
    // reaches 0.03 s and runs a fixed step.
    Frames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy()) << "children follow their parents";

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    Frames(1);  // the third frame has a fixed step
    EXPECT_EQ(Take(), (Calls{"c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

// Stops updates in two ways: the child first through its inactive parent, then through its own
// enabled flag. The root counts 3 + 0 + 2 = 5 updates, the child stays at 3.
TEST_F(LifecycleTest, InactiveObjectsAndDisabledComponentsGetNoUpdates) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", &root.GetTransform());
    auto& onRoot = root.AddComponent<Counter>();
    auto& onChild = child.AddComponent<Counter>();
    Frames(3);
    EXPECT_EQ(onRoot.updates, 3);
    EXPECT_EQ(onChild.updates, 3);

    root.SetActive(false);
    Frames(3);
    EXPECT_EQ(onChild.updates, 3);
    root.SetActive(true);
    onChild.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(onRoot.updates, 5);
    EXPECT_EQ(onChild.updates, 3);
}

TEST_F(LifecycleTest, DestroyRunsChildrenFirstAndQuitRunsQuitHooksFirst) {
    SceneObject& a = SceneObject::Create("a");
    a.AddComponent<Recorder>();
    SceneObject& b = SceneObject::Create("b", &a.GetTransform());
    b.AddComponent<Recorder>();
    Frames(1);
    // Drops the start-up hooks, so the next comparison holds only what the destroy causes.
    Take();
    DestroyImmediate(&a);
    EXPECT_EQ(Take(), (Calls{"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));

    SceneObject& c = SceneObject::Create("c");
    c.AddComponent<Recorder>();
    SceneObject& off = SceneObject::Create("off");
    off.AddComponent<Recorder>();
    off.SetActive(false);
    Take();
    // The inactive object had its OnDisable when it was switched off, so shutdown owes it just
    // OnDestroy. It gets no quit hook either, while the active one gets its quit hook before
    // anything is torn down.
    runtime->Shutdown();
    EXPECT_EQ(Take(), (Calls{"c.OnApplicationQuit", "c.OnDisable", "c.OnDestroy", "off.OnDestroy"}));
}

// An exception from a hook must not escape AddComponent or stop the object from working: a
// component added afterwards still gets its update in both frames. The log has to carry both the
// exception text and the object's name.
TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheObjectStays) {
    LogCapture log;
    SceneObject& o = SceneObject::Create("manager");
    o.AddComponent<ThrowsInAwake>();
    auto& counter = o.AddComponent<Counter>();
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Duplicated manager"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "'manager'"));
    EXPECT_EQ(counter.updates, 2);
}

TEST_F(LifecycleTest, HandlesReadNullAfterDestroy) {
    SceneObject& o = SceneObject::Create("o");
    auto& counter = o.AddComponent<Counter>();
    Handle<SceneObject> object = &o;
    Handle<Counter> component = &counter;
    // Converted while the component is alive, so this handle must notice the later destroy on its
    // own.
    Handle<Component> asBase = component;

    Destroy(&o);
    EXPECT_TRUE(object) << "still there until the end of the frame";
    EXPECT_TRUE(o.IsDestroyMarked());
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(object == nullptr);

    // The freed slot is reused; the stale handle must not see the newcomer.
    SceneObject& again = SceneObject::Create("again");
    EXPECT_FALSE(object);
    // A handle made from the new object must resolve to it even while older handles to the same
    // slot read as null.
    EXPECT_EQ(Handle<SceneObject>(&again).Get(), &again);

    SceneObject& gone = SceneObject::Create("gone");
    Handle<SceneObject> immediate = &gone;
    // Unlike Destroy, this takes effect before the call returns, so no frame is needed before the
    // check.
    DestroyImmediate(&gone);
    EXPECT_FALSE(immediate);
}

// At 60 frames a second 0.5 s takes 30 frames: after 29 only 0.483 s have passed and the object
// must still exist, and the next frame removes it.
TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    SceneObject& o = SceneObject::Create("o");
    Handle<SceneObject> h = &o;
    Destroy(&o, 0.5);
    Frames(29);
    EXPECT_TRUE(h);
    Frames(1);
    EXPECT_FALSE(h);
}

// Passing a component instead of its object removes that component alone, and its neighbour on the
// same object must survive.
TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    SceneObject& o = SceneObject::Create("o");
    auto& counter = o.AddComponent<Counter>();
    o.AddComponent<Recorder>();
    Destroy(&counter);
    Frames(1);
    EXPECT_EQ(o.GetComponent<Counter>(), nullptr);
    EXPECT_NE(o.GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, FindsByTypeNameAndTag) {
    SceneObject& a = SceneObject::Create("a");
    a.AddComponent<Counter>();
    SceneObject& hidden = SceneObject::Create("hidden");
    hidden.SetTag("Enemy");
    auto& hiddenCounter = hidden.AddComponent<Counter>();
    hidden.SetActive(false);

    // Without the argument a search skips components on inactive objects, so the hidden counter is
    // left out; passing true brings it in.
    EXPECT_EQ(FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Counter>(true).size(), 2u);
    // A base type matches components derived from it. The result is 2, one Counter per object, so
    // the objects' transforms are not counted as components here.
    EXPECT_EQ(FindObjectsOfType<Component>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(SceneObject::Find("a"), &a);
    EXPECT_EQ(SceneObject::Find("hidden"), nullptr) << "name lookup sees active objects only";
    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), &hidden);
    // Results keep a stable order: the counter on the first object comes first, and the
    // reactivated one follows it.
    EXPECT_EQ(FindObjectsOfType<Counter>()[1], &hiddenCounter);
}

// Setting a parent recomputes the local position so that the world position stays put: x becomes
// (12 - 10) / 2 = 1 and y becomes (4 - 0) / 2 = 2, as the parent sits at 10 and scales by 2.
TEST_F(LifecycleTest, ReparentingKeepsWorldPositionAndFollowsActivity) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& child = SceneObject::Create("child");
    child.GetTransform().SetPosition({12, 4, 0});
    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 12.0f);
    EXPECT_EQ(parent.GetTransform().Find("child"), &child.GetTransform());

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag was never cleared, so leaving the inactive parent makes it active again
    // at once.
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

// A hook that adds, removes or moves a sibling while the engine walks the siblings makes no other
// one miss its hooks, nor get one twice.
TEST_F(LifecycleTest, WalksReachEverySiblingWhileHooksChangeTheLists) {
    // One scenario: build sets up the host's components or children, act starts the walk under
    // test, and expected lists the hooks from act alone. With startActive the host is switched on
    // between the two, for scenarios about disabling or destroying.
    struct Case {
        const char* name;
        bool startActive;
        std::function<void(SceneObject& host)> build;
        std::function<void(SceneObject& host)> act;
        Calls expected;
    };
    // The label names both the child object and its component.
    auto child = [](SceneObject& host, const char* label) -> Scripted& {
        return SceneObject::Create(label, &host.GetTransform()).AddComponent<Scripted>(label);
    };
    auto activate = [](SceneObject& host) { host.SetActive(true); };
    auto deactivate = [](SceneObject& host) { host.SetActive(false); };
    auto destroy = [](SceneObject& host) { DestroyImmediate(&host); };
    const std::vector<Case> cases = {
        {"a child moves itself out in OnEnable", false,
         [&](SceneObject& host) {
             Scripted& mover = child(host, "mover");
             // The move takes the child out of the list being walked, and "next" slides into its
             // place; a walk by plain index would step over it. The lambda captures the component
             // itself, not the local reference, so it stays usable after build returns.
             mover.onEnable = [&mover] { mover.GetTransform().SetParent(nullptr); };
             child(host, "next");
         },
         activate, Calls{"mover.Awake", "mover.OnEnable", "next.Awake", "next.OnEnable"}},
        {"a component destroys an earlier sibling in OnEnable", false,
         [](SceneObject& host) {
             Scripted& victim = host.AddComponent<Scripted>("victim");
             // Removing index 0 while the walk is at index 1 shifts "next" from 2 to 1, where a
             // plain index walk would miss it.
             host.AddComponent<Scripted>("killer").onEnable = [&victim] { DestroyImmediate(&victim); };
             host.AddComponent<Scripted>("next");
         },
         activate,
         Calls{"victim.Awake", "victim.OnEnable", "killer.Awake", "killer.OnEnable", "victim.OnDisable",
               "victim.OnDestroy", "next.Awake", "next.OnEnable"}},
        {"a component added in OnEnable wakes once", false,
         [](SceneObject& host) {
             // The host already counts as active here, so the new component wakes inside
             // AddComponent, before "next". The walk must not wake it again when it gets that far.
             host.AddComponent<Scripted>("adder").onEnable = [&host] { host.AddComponent<Scripted>("added"); };
             host.AddComponent<Scripted>("next");
         },
         activate,
         Calls{"adder.Awake", "adder.OnEnable", "added.Awake", "added.OnEnable", "next.Awake", "next.OnEnable"}},
        {"a child created in OnEnable wakes once", false,
         [&](SceneObject& host) {
             // The same rule for the list of children instead of the list of components.
             child(host, "maker").onEnable = [&] { child(host, "made"); };
             child(host, "next");
         },
         activate,
         Calls{"maker.Awake", "maker.OnEnable", "made.Awake", "made.OnEnable", "next.Awake", "next.OnEnable"}},
        {"a child moves itself out in OnDisable", true,
         [&](SceneObject& host) {
             Scripted& mover = child(host, "mover");
             // Leaving the inactive host makes the mover active again, so its OnEnable follows
             // within its own OnDisable, before "next" is handled.
             mover.onDisable = [&mover] { mover.GetTransform().SetParent(nullptr); };
             child(host, "next");
         },
         deactivate, Calls{"mover.OnDisable", "mover.OnEnable", "next.OnDisable"}},
        {"a component destroys an earlier sibling in OnDisable", true,
         [](SceneObject& host) {
             Scripted& victim = host.AddComponent<Scripted>("victim");
             // The victim is already disabled when it is destroyed, so only OnDestroy is left for
             // it.
             host.AddComponent<Scripted>("killer").onDisable = [&victim] { DestroyImmediate(&victim); };
             host.AddComponent<Scripted>("next");
         },
         deactivate, Calls{"victim.OnDisable", "killer.OnDisable", "victim.OnDestroy", "next.OnDisable"}},
        {"a component destroys an earlier sibling in OnDestroy", true,
         [](SceneObject& host) {
             Scripted& victim = host.AddComponent<Scripted>("victim");
             // The victim has had its OnDestroy by now, and destroying it a second time must add
             // no hook.
             host.AddComponent<Scripted>("killer").onDestroy = [&victim] { DestroyImmediate(&victim); };
             host.AddComponent<Scripted>("next");
         },
         destroy,
         Calls{"victim.OnDisable", "victim.OnDestroy", "killer.OnDisable", "killer.OnDestroy", "next.OnDisable",
               "next.OnDestroy"}},
        {"a component destroys a later sibling in OnDestroy", true,
         [](SceneObject& host) {
             Scripted& killer = host.AddComponent<Scripted>("killer");
             Scripted& later = host.AddComponent<Scripted>("later");
             // The later sibling is destroyed before the walk reaches it, and must still get
             // exactly one OnDisable and one OnDestroy.
             killer.onDestroy = [&later] { DestroyImmediate(&later); };
             host.AddComponent<Scripted>("next");
         },
         destroy,
         Calls{"killer.OnDisable", "killer.OnDestroy", "later.OnDisable", "later.OnDestroy", "next.OnDisable",
               "next.OnDestroy"}},
    };
    // Scenarios share one runtime, so each ends by destroying all root objects; a mover that left
    // its host has become a root of its own and would otherwise reach the next scenario.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& host = SceneObject::Create("host");
        // Keeps the hooks from firing while build is still installing the scripted actions.
        host.SetActive(false);
        c.build(host);
        if (c.startActive) host.SetActive(true);
        // Discards the hooks that switching the host on may have logged.
        Take();
        c.act(host);
        EXPECT_EQ(Take(), c.expected);
        while (!runtime->Roots().empty()) DestroyImmediate(runtime->Roots().front().get());
    }
}

// Per-frame work is opt-in: only overridden hooks put a component in a frame phase.
struct NoHooks : Component {};
// A wrong mask stops the build, so a mistake shows before any test runs.
static_assert(HookProbe::Mask<NoHooks>() == 0);
static_assert(HookProbe::Mask<Counter>() == HookProbe::kUpdate);
// Recorder also overrides Awake, OnEnable, Start and others, but those are not frame phases and
// add no bits.
static_assert(HookProbe::Mask<Recorder>() == (HookProbe::kFixedUpdate | HookProbe::kUpdate | HookProbe::kLateUpdate));
