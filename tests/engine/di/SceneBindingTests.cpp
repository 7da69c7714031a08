/*
 * Checks how the container works with live scene objects. Bindings take components from the
 * hierarchy, from new objects or from copies of a template, and Panel shows whether an object was
 * injected by storing what its Construct received. The last test runs the whole path through a
 * SceneContext: installer, injection of the scene's objects, and disposal when the context object
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "engine/di/SceneContext.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace {

using namespace Engine;

struct ILevel {
    virtual ~ILevel() = default;
    virtual int Number() const = 0;
};

class Controller_Level_Stub : public Component, public ILevel {
public:
    using Interfaces = Engine::Interfaces<ILevel>;
    int Number() const override { return 7; }
};

struct Service : IDisposable {
    using Interfaces = Engine::Interfaces<IDisposable>;
    // Static so that it can be read after the container and its Service are gone. It keeps its
    // value between tests, so a test that checks it must reset it first.
    static int disposed;
    void Dispose() override { ++disposed; }
};
int Service::disposed = 0;

class Runner : public Component {};

// A scene component that takes its services through a construct method.
class Panel : public Clonable<Panel>, public IInjectable {
public:
    void InjectDependencies(DiContainer& c) override { c.Call(*this, &Panel::Construct); }
    void Construct(ILevel& level, Service& given) {
        levelNumber = level.Number();
        service = &given;
        ++constructs;
    }
    int levelNumber = 0;
    Service* service = nullptr;
    // Counts the calls, so that a second injection would show.
    int constructs = 0;
};

class Spawned : public Clonable<Spawned> {};

using SceneBindings = RuntimeFixture;

TEST_F(SceneBindings, SceneSourcesFindNewAndCopiedComponents) {
    SceneObject& hidden = SceneObject::Create("level");
    auto& level = hidden.AddComponent<Controller_Level_Stub>();
    hidden.SetActive(false);  // inactive objects are found too
    // Spawned sits on a child and Panel on the root, so the binding has to search below the copy's
    // root and injection has to cover more than the component asked for.
    runtime->RegisterTemplate("Tutorial", [](SceneObject& root) {
        SceneObject::Create("child", &root.GetTransform()).AddComponent<Spawned>();
        root.AddComponent<Panel>();
    });

    DiContainer c;
    c.BindInterfacesTo<Controller_Level_Stub>().FromComponentInHierarchy().AsSingle().NonLazy();
    // Not eager: it is made when the copied Panel first asks for a Service.
    c.Bind<Service>().AsSingle();
    c.Bind<Runner>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    c.Bind<Spawned>().FromComponentInNewPrefab(*runtime->FindTemplate("Tutorial")).AsSingle().NonLazy();
    c.Build();

    EXPECT_EQ(&c.Resolve<ILevel>(), static_cast<ILevel*>(&level));
    Runner& runner = c.Resolve<Runner>();
    // The new object takes its name from the component's type.
    EXPECT_EQ(runner.GetSceneObject().Name(), "Runner");
    EXPECT_TRUE(runner.GetSceneObject().IsInScene());
    Spawned& spawned = c.Resolve<Spawned>();
    EXPECT_TRUE(spawned.GetSceneObject().IsInScene());
    // The copy's components were injected.
    auto* panel = spawned.GetSceneObject().GetTransform().Parent()->GetSceneObject().GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    // 7 comes from the stub found in the hierarchy, so the copy's Panel got its level from this
    // container.
    EXPECT_EQ(panel->levelNumber, 7);
}

TEST_F(SceneBindings, MissingSceneComponentIsAnErrorNamingIt) {
    DiContainer c;
    c.Bind<Runner>().FromComponentInHierarchy().AsSingle().NonLazy();
    try {
        c.Build();
        FAIL();
    } catch (const DiError& e) {
        // The message has to name the component type that was not found.
        EXPECT_NE(std::string(e.what()).find("Runner"), std::string::npos) << e.what();
    }
}

struct InstallerGame : Installer {
    void InstallBindings() override {
        Container().BindInterfacesTo<Controller_Level_Stub>().FromComponentInHierarchy().AsSingle().NonLazy();
        // Bound under both: Panel asks for Service itself, while disposal goes through
        // IDisposable.
        Container().BindInterfacesAndSelfTo<Service>().AsSingle().NonLazy();
    }
};

TEST_F(SceneBindings, SceneContextInjectsSceneObjectsOnceAndDisposesWithTheScene) {
    Service::disposed = 0;
    InstallerGame installer;
    SceneObject& contextObject = SceneObject::Create("SceneContext");
    auto& context = contextObject.AddComponent<SceneContext>();
    context.AddInstaller(installer);
    // Created after the context object, yet still found, because the bindings are resolved only
    // when the context runs.
    SceneObject::Create("level").AddComponent<Controller_Level_Stub>();
    SceneObject& menu = SceneObject::Create("menu");
    auto& panel = menu.AddComponent<Panel>();
    // Inactive objects must be injected as well.
    menu.SetActive(false);

    Frames(2);  // the context runs at its Start
    ASSERT_TRUE(context.HasRun());
    // Still 1 after two frames: the context injects each object once.
    EXPECT_EQ(panel.constructs, 1);
    EXPECT_EQ(panel.levelNumber, 7);
    EXPECT_EQ(panel.service, &context.Container().Resolve<Service>());

    runtime->Destroy(contextObject);
    Frames(1);
    // Destroying the context's object ends its container, which disposes the one Service exactly
    // once.
    EXPECT_EQ(Service::disposed, 1);
}

}  // namespace
