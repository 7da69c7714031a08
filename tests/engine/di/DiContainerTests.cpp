/*
 * Exercises the dependency container with small stand-alone types. Their constructors, Construct
 * and Dispose methods write to a shared log, and the tests read from it what was built or
 * disposed, how often and in which order. A test binds types, mostly calls Build to create the
 * eager ones, then resolves and compares addresses. Later tests cover disposal, error texts,
 * cycles, child containers and factories.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"

namespace {

using namespace Engine;

// Global because the container makes the objects and their constructors take no log. It is null
// outside a test, and Note then does nothing.
std::vector<std::string>* gLog = nullptr;
void Note(const std::string& s) {
    if (gLog) gLog->push_back(s);
}

struct IStages {
    virtual ~IStages() = default;
    virtual int Count() const = 0;
};
struct INpcs {
    virtual ~INpcs() = default;
};
// The Interfaces alias lists the types that BindInterfacesTo registers the class under.
struct Stages : IStages {
    using Interfaces = Engine::Interfaces<IStages>;
    // Lets tests tell two instances apart through the interface.
    int count = 3;
    int Count() const override { return count; }
};
struct Npcs : INpcs {
    using Interfaces = Engine::Interfaces<INpcs>;
};

// Dependencies lists the constructor's parameters in order; a dependency may be taken as a
// reference or as a pointer.
struct Parser {
    using Dependencies = Engine::Dependencies<IStages&, INpcs*>;
    Parser(IStages& s, INpcs* n) : stages(s), npcs(n) { Note("Parser"); }
    IStages& stages;
    INpcs* npcs;
};

struct ILevels {
    virtual ~ILevels() = default;
};
// Needs a Parser, which in turn needs IStages and INpcs, so building one Levels goes through a
// chain of three steps.
struct Levels : ILevels, IDisposable {
    using Interfaces = Engine::Interfaces<ILevels, IDisposable>;
    using Dependencies = Engine::Dependencies<Parser&>;
    explicit Levels(Parser& p) : parser(p) { Note("Levels"); }
    void Dispose() override { Note("Levels.Dispose"); }
    Parser& parser;
};
struct Score : IDisposable {
    using Interfaces = Engine::Interfaces<IDisposable>;
    Score() { Note("Score"); }
    void Dispose() override { Note("Score.Dispose"); }
};
struct Popup {
    Popup() { Note("Popup"); }
};

struct Anchor {
    std::string name;
};
// Takes its dependencies after construction: Call works out the arguments from Construct's
// parameter types.
struct Panel : IInjectable {
    void InjectDependencies(DiContainer& c) override { c.Call(*this, &Panel::Construct); }
    // Named picks the binding with that id, which tells apart two values of the same type. The
    // vector collects every binding of IStages.
    void Construct(Named<Anchor, "ShowParent"> show, Named<Anchor, "HideParent"> hide, std::vector<IStages*> all) {
        showName = show.value.name;
        hideName = hide->name;
        stageCount = all.size();
        Note("Panel.Construct");
    }
    std::string showName, hideName;
    std::size_t stageCount = 0;
};

// The log belongs to the fixture, so the global pointer is cleared before the fixture goes.
// Containers local to a test body die before TearDown, so their Dispose notes still reach the log.
struct Fixture : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
};

// Both pointers start unset and are dereferenced in InstallBindings, so they must be filled in
// before Install.
struct InstallerConfigs : Installer {
    Stages* stages;
    Npcs* npcs;
    void InstallBindings() override {
        Container().BindInterfacesTo<Stages>().FromInstance(*stages).AsSingle().NonLazy();
        Container().BindInterfacesTo<Npcs>().FromInstance(*npcs).AsSingle().NonLazy();
        Container().Bind<Parser>().AsSingle().NonLazy();
    }
};

using DiContainerTest = Fixture;

TEST_F(DiContainerTest, EagerInstancesAreBuiltAtBuildInDependencyOrder) {
    Stages stages;
    Npcs npcs;
    DiContainer c;
    // Bound before what it needs: Build still makes the dependencies first.
    c.BindInterfacesTo<Levels>().AsSingle().NonLazy();
    c.Bind<Score>().AsSingle().NonLazy();
    c.Bind<Popup>().AsSingle();  // single, not eager
    InstallerConfigs configs;
    configs.stages = &stages;
    configs.npcs = &npcs;
    c.Install(configs);
    // Binding and installing only record what to make; no constructor has run yet.
    EXPECT_TRUE(log.empty());

    c.Build();
    // Levels is bound first and pulls in Parser, so Parser comes before it. Parser's own eager
    // binding then finds the instance made and adds no second note, and Popup is absent because it
    // is not eager.
    EXPECT_EQ(log, (std::vector<std::string>{"Parser", "Levels", "Score"}));
    Parser& parser = c.Resolve<Parser>();
    EXPECT_EQ(&parser.stages, static_cast<IStages*>(&stages));
    EXPECT_EQ(parser.npcs, static_cast<INpcs*>(&npcs));
    // Levels is bound under its interfaces only, so it is resolved as ILevels and cast back to
    // reach its parser.
    EXPECT_EQ(&dynamic_cast<Levels&>(c.Resolve<ILevels>()).parser, &parser);

    c.Resolve<Popup>();
    c.Resolve<Popup>();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Popup"), 1);
}

TEST_F(DiContainerTest, BindingKindsDecideTheTypesAnInstanceIsFoundUnder) {
    struct Case {
        const char* kind;
        bool self, asInterface;
    };
    for (const Case& k : {Case{"self", true, false}, Case{"interfaces", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(k.kind);
        DiContainer c;
        if (k.self && k.asInterface) c.BindInterfacesAndSelfTo<Stages>().AsSingle();
        else if (k.self) c.Bind<Stages>().AsSingle();
        else c.BindInterfacesTo<Stages>().AsSingle();
        c.Build();
        EXPECT_EQ(c.TryResolve<Stages>() != nullptr, k.self);
        EXPECT_EQ(c.TryResolve<IStages>() != nullptr, k.asInterface);
        if (k.self && k.asInterface) {
            // Both lookups must reach one shared object, not one per type it is bound under.
            EXPECT_EQ(static_cast<IStages*>(&c.Resolve<Stages>()), &c.Resolve<IStages>());
        }
    }
}

TEST_F(DiContainerTest, TransientMakesOneInstancePerResolution) {
    DiContainer c;
    c.Bind<Popup>().AsTransient();
    EXPECT_NE(&c.Resolve<Popup>(), &c.Resolve<Popup>());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DiContainerTest, CachedAssetsAreOneInstancePerBindingAndResolvedTogether) {
    Stages a, b;
    a.count = 1;
    b.count = 2;
    DiContainer c;
    c.BindInterfacesTo<Stages>().FromInstance(a).AsCached().NonLazy();
    c.BindInterfacesTo<Stages>().FromInstance(b).AsCached().NonLazy();
    c.Build();
    auto all = c.ResolveAll<IStages>();
    ASSERT_EQ(all.size(), 2u);
    // ResolveAll keeps the order of binding: a with count 1, then b with count 2.
    EXPECT_EQ(all[0]->Count(), 1);
    EXPECT_EQ(all[1]->Count(), 2);
    // With two matches a single Resolve has no way to choose, so it throws and does not take the
    // first.
    EXPECT_THROW(c.Resolve<IStages>(), DiError);
}

TEST_F(DiContainerTest, IdsSelectBindingsAndConstructMethodsReceiveThem) {
    Anchor show{"show"}, hide{"hide"};
    Stages stages;
    DiContainer c;
    c.Bind<Anchor>().WithId("ShowParent").FromInstance(show);
    c.Bind<Anchor>().WithId("HideParent").FromInstance(hide);
    c.BindInterfacesTo<Stages>().FromInstance(stages);
    c.Bind<Panel>().AsSingle().NonLazy();
    c.Build();
    EXPECT_EQ(&c.Resolve<Anchor>("HideParent"), &hide);
    // Bindings with an id are not found by a lookup without one.
    EXPECT_EQ(c.TryResolve<Anchor>(), nullptr);
    Panel& panel = c.Resolve<Panel>();
    EXPECT_EQ(panel.showName, "show");
    EXPECT_EQ(panel.hideName, "hide");
    EXPECT_EQ(panel.stageCount, 1u);

    // Made outside the container, so it has to be injected by hand.
    Panel loose;
    c.Inject(loose);
    c.Inject(loose);  // once only
    // One note from the container's own panel and one from loose; the second Inject adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Panel.Construct"), 2);
}

TEST_F(DiContainerTest, DisposesDisposableInstancesNewestFirstWhenItEnds) {
    Stages stages;
    Npcs npcs;
    {
        DiContainer c;
        // The instances live outside the inner block, so they outlast the container that refers to
        // them.
        c.BindInterfacesTo<Stages>().FromInstance(stages);
        c.BindInterfacesTo<Npcs>().FromInstance(npcs);
        c.Bind<Parser>().AsSingle();
        c.BindInterfacesTo<Score>().AsSingle().NonLazy();
        c.BindInterfacesTo<Levels>().AsSingle().NonLazy();
        c.Bind<Score>().AsSingle().NonLazy();  // under its own type only: not disposed
        c.Build();
        // Drops the notes of construction, so that only those made by the container's end are
        // left.
        log.clear();
    }
    // Score was built before Levels, so it is disposed after it.
    EXPECT_EQ(log, (std::vector<std::string>{"Levels.Dispose", "Score.Dispose"}));
}

TEST_F(DiContainerTest, MissingBindingErrorNamesTheTypeAndTheChain) {
    DiContainer c;
    c.BindInterfacesTo<Levels>().AsSingle().NonLazy();
    // Parser is bound but its IStages is not, so the failure lies one step below Levels and the
    // message has a chain to show.
    c.Bind<Parser>().AsSingle();
    try {
        c.Build();
        FAIL() << "expected DiError";
    } catch (const DiError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("IStages"), std::string::npos) << m;
        EXPECT_NE(m.find("no binding"), std::string::npos) << m;
        EXPECT_NE(m.find("Levels -> "), std::string::npos) << m;
    }
    DiContainer empty;
    try {
        empty.Resolve<Anchor>("ShowParent");
        FAIL();
    } catch (const DiError& e) {
        // An unmet lookup by id must give both the type and the id, since the type alone could
        // have other bindings.
        EXPECT_NE(std::string(e.what()).find("'(anonymous namespace)::Anchor' with id \"ShowParent\""),
                  std::string::npos)
            << e.what();
    }
}

// Declared ahead because CycleB names CycleA in its dependencies; a reference to an incomplete
// type is enough there.
struct CycleA;
struct CycleB {
    using Dependencies = Engine::Dependencies<CycleA&>;
    explicit CycleB(CycleA&) {}
};
struct CycleA {
    using Dependencies = Engine::Dependencies<CycleB&>;
    explicit CycleA(CycleB&) {}
};

TEST_F(DiContainerTest, CyclesAreReported) {
    DiContainer c;
    c.Bind<CycleA>().AsSingle().NonLazy();
    c.Bind<CycleB>().AsSingle();
    // CycleA needs CycleB, which needs CycleA again; Build must notice this and throw, not recurse
    // without end.
    EXPECT_THROW(c.Build(), DiError);
}

TEST_F(DiContainerTest, ChildContainerFallsBackToItsParent) {
    Stages stages;
    DiContainer project;
    project.BindInterfacesTo<Stages>().FromInstance(stages);
    // Declared after project, so it is destroyed first and its parent pointer stays valid for its
    // whole life.
    DiContainer scene(&project);
    scene.Bind<Npcs>().AsSingle();
    scene.Build();
    EXPECT_EQ(&scene.Resolve<IStages>(), static_cast<IStages*>(&stages));
    // The fallback goes one way: the parent does not see what the child binds.
    EXPECT_EQ(project.TryResolve<Npcs>(), nullptr);
}

TEST_F(DiContainerTest, FromMethodOwnsWhatTheFactoryReturns) {
    DiContainer c;
    c.Bind<Popup>().FromMethod([](DiContainer&) { return std::make_unique<Popup>(); }).AsSingle().NonLazy();
    c.Build();
    // The factory ran during Build, and just once.
    EXPECT_EQ(log, (std::vector<std::string>{"Popup"}));
}

}  // namespace
