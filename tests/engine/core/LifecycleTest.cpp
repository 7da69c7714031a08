#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

namespace {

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
    void Note(const char* hook) { gCalls.push_back(Name() + "." + hook); }
};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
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
    std::vector<std::string> Take() { return std::exchange(gCalls, {}); }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, HookOrderOverAComponentsLife) {
    SceneObject& a = SceneObject::Create("a");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));

    // 1/60 s frames with a 0.02 s step: the first frame has no fixed step, the second has one.
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    a.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    Frames(3);
    EXPECT_TRUE(Take().empty()) << "inactive objects get no updates";
    a.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));

    Destroy(&a);
    EXPECT_TRUE(Take().empty()) << "Destroy is deferred to the end of the frame";
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"})) << "loops skip destroy-marked objects";
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
    SceneObject& parent = SceneObject::Create("p");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("c", &parent.GetTransform());
    child.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy()) << "children follow their parents";

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    Frames(1);  // the third frame has a fixed step
    EXPECT_EQ(Take(), (Calls{"c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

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
    Take();
    DestroyImmediate(&a);
    EXPECT_EQ(Take(), (Calls{"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));

    SceneObject& c = SceneObject::Create("c");
    c.AddComponent<Recorder>();
    SceneObject& off = SceneObject::Create("off");
    off.AddComponent<Recorder>();
    off.SetActive(false);
    Take();
    runtime->Shutdown();
    EXPECT_EQ(Take(), (Calls{"c.OnApplicationQuit", "c.OnDisable", "c.OnDestroy", "off.OnDestroy"}));
}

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
    EXPECT_EQ(Handle<SceneObject>(&again).Get(), &again);

    SceneObject& gone = SceneObject::Create("gone");
    Handle<SceneObject> immediate = &gone;
    DestroyImmediate(&gone);
    EXPECT_FALSE(immediate);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    SceneObject& o = SceneObject::Create("o");
    Handle<SceneObject> h = &o;
    Destroy(&o, 0.5);
    Frames(29);
    EXPECT_TRUE(h);
    Frames(1);
    EXPECT_FALSE(h);
}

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

    EXPECT_EQ(FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Counter>(true).size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Component>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(SceneObject::Find("a"), &a);
    EXPECT_EQ(SceneObject::Find("hidden"), nullptr) << "name lookup sees active objects only";
    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), &hidden);
    EXPECT_EQ(FindObjectsOfType<Counter>()[1], &hiddenCounter);
}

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
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

// Per-frame work is opt-in: only overridden hooks put a component in a frame phase.
struct NoHooks : Component {};
static_assert(HookProbe::Mask<NoHooks>() == 0);
static_assert(HookProbe::Mask<Counter>() == HookProbe::kUpdate);
static_assert(HookProbe::Mask<Recorder>() == (HookProbe::kFixedUpdate | HookProbe::kUpdate | HookProbe::kLateUpdate));
