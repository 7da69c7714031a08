/*
 * Checks how several singleton bases find, create, register and give up their one instance. Each
 * base is a template over its derived class, and small derived classes stand in for real managers,
 * with a static accessor that goes through the base. The tests then place components by hand,
 * request them on demand, load a scene, or shut the runtime down and relaunch it, since
 * registration is static state that has to follow those events correctly.
 */
#include "Plugins/KQ/Runtime/Singleton.h"

#include <gtest/gtest.h>

#include "Builder/Framework/AutoCreateManager.h"
#include "Builder/Framework/AutoCreateSingleton.h"
#include "Builder/Framework/Manager.h"
#include "FrameworkFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Builder {
// Lives in a named namespace instead of the anonymous one below because the test compares the
// created object's name with the full type name, namespace included.
class BuildInfoLike : public Framework::AutoCreateManager<BuildInfoLike> {
public:
    static BuildInfoLike* Get() { return Instance(); }
};
}  // namespace Builder

namespace {

class Analytics : public Singleton<Analytics> {
public:
    int awakened = 0;

protected:
    // Counts start-ups, so a test can tell an accepted instance (1) from a refused one (0).
    void OnAwake() override { ++awakened; }
};

class Quitter : public Framework::AutoCreateSingleton<Quitter> {
public:
    static Quitter* Get() { return Instance(); }
};

class Returning : public Framework::AutoCreateManager<Returning> {
public:
    static Returning* Get() { return Instance(); }
};

class Plain : public Framework::Manager<Plain> {
public:
    static Plain* Get() { return Instance(); }
};

}  // namespace

class SingletonTest : public FrameworkFixture {};

// The first component to wake takes the slot. A later one is refused before OnAwake and its whole
// object is destroyed, which takes effect by the next frame and not inside AddComponent.
TEST_F(SingletonTest, SecondObjectDestroysItself) {
    Engine::SceneManager::RegisterScene("Next", [] {});
    EXPECT_EQ(Analytics::instance(), nullptr) << "never creates one";
    auto& first = Engine::SceneObject::Create("First").AddComponent<Analytics>();
    EXPECT_EQ(Analytics::instance(), &first);
    EXPECT_EQ(first.awakened, 1);

    auto& secondObject = Engine::SceneObject::Create("Second");
    auto& second = secondObject.AddComponent<Analytics>();
    EXPECT_EQ(second.awakened, 0) << "a refused object runs no start-up";
    // A handle can be asked whether its object still exists, whereas the plain references must not
    // be used once the frame has run.
    Engine::Handle<Engine::SceneObject> secondHandle(&secondObject);
    Runtime().RunFrames(1);
    EXPECT_FALSE(secondHandle.IsAlive());
    EXPECT_EQ(Analytics::instance(), &first);

    Engine::SceneManager::LoadScene("Next");
    Runtime().RunFrames(2);
    EXPECT_EQ(Analytics::instance(), &first) << "kept through scene loads";
}

// A duplicate is treated differently here than in the test above: it is reported in the log and
// left alive, but it neither replaces the registered instance nor survives scene loads.
TEST_F(SingletonTest, AutoCreateNamesItsObjectAfterTheFullTypeName) {
    Builder::BuildInfoLike* made = Builder::BuildInfoLike::Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetSceneObject().Name(), "Builder.BuildInfoLike");
    EXPECT_EQ(Builder::BuildInfoLike::Get(), made);
    EXPECT_TRUE(Builder::BuildInfoLike::IsValid());
    EXPECT_TRUE(made->GetSceneObject().SurvivesSceneLoads());

    Engine::LogCapture log;
    auto& duplicate = Engine::SceneObject::Create("Duplicate").AddComponent<Builder::BuildInfoLike>();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "Duplicated manager") ||
                log.Contains(Engine::LogLevel::Error, "Duplicated manager"));
    EXPECT_EQ(Builder::BuildInfoLike::Get(), made) << "the duplicate stays unregistered";
    EXPECT_FALSE(duplicate.GetSceneObject().SurvivesSceneLoads());

    // Destroying the registered instance empties the slot; the duplicate that is still in the
    // scene is not promoted by IsValid.
    Runtime().DestroyImmediate(made->GetSceneObject());
    EXPECT_FALSE(Builder::BuildInfoLike::IsValid());
}

// IsValid reports only what is already registered, while Get searches the scene and registers what
// it finds, which is why the same IsValid call turns true after it.
TEST_F(SingletonTest, FoundInTheSceneAndNothingCreatedAfterQuit) {
    auto& placed = Engine::SceneObject::Create("Placed").AddComponent<Plain>();
    EXPECT_FALSE(Plain::IsValid()) << "IsValid does not search";
    EXPECT_EQ(Plain::Get(), &placed);
    EXPECT_TRUE(Plain::IsValid());

    Quitter* q = Quitter::Get();
    ASSERT_NE(q, nullptr);
    Runtime().Shutdown();  // quit hooks run, then every object goes
    // For this base the quitting state outlasts the relaunch, in contrast to the manager base in
    // the next test.
    Relaunch();
    EXPECT_EQ(Quitter::Get(), nullptr) << "quitting: nothing is created any more";
}

// Repeats the cycle three times, because a quitting flag that was not reset would let the first
// launch pass and fail from the second one on.
TEST_F(SingletonTest, AutoCreatedManagerIsCreatedAgainOnceTheNextRuntimeStarts) {
    for (int launch = 1; launch <= 3; ++launch) {
        SCOPED_TRACE(launch);
        // One frame runs before the request, so the new runtime is under way when the instance is
        // asked for.
        Runtime().RunFrames(1);
        Returning* made = Returning::Get();
        ASSERT_NE(made, nullptr) << "a new runtime is not quitting";
        Runtime().Shutdown();
        EXPECT_EQ(Returning::Get(), nullptr) << "nothing is created while quitting";
        Relaunch();
    }
}
