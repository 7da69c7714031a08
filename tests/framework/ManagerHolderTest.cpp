/*
 * Checks the static registry of managers, the cached references to its entries and the set that
 * Init registers, then the object pool and the button registry on their own. Entries are stored
 * under their exact class, so adding, finding and removing all depend on the type and not on the
 * object. The registry outlives a single test, which is why the fixture empties it before the
 * runtime is torn down. The pool and button tests build their managers directly and do not use the
 * registry.
 */
#include "Plugins/KQ/Runtime/Manager_Holder.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "Plugins/KQ/Runtime/Manager_Atlas.h"
#include "Plugins/KQ/Runtime/Manager_Bundle.h"
#include "Plugins/KQ/Runtime/Manager_ButtonListener.h"
#include "Plugins/KQ/Runtime/Manager_Countdown.h"
#include "Plugins/KQ/Runtime/Manager_Force.h"
#include "Plugins/KQ/Runtime/Manager_Notificaion.h"
#include "Plugins/KQ/Runtime/Manager_Pool.h"
#include "Plugins/KQ/Runtime/Manager_Signal.h"
#include "Project/Scripts/GameCore/Tags/Manager_Smart_Tag.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace KQ;

namespace {
// A small hierarchy without behaviour, used to see whether a lookup by a base class finds a
// derived manager.
class Base_Manager : public IManager {};
class Derived_Manager : public Base_Manager {};
class Other_Manager : public IManager {};
}  // namespace

class ManagerHolderTest : public FrameworkFixture {
protected:
    void TearDown() override {
        // Done first, so that registered managers are released while the runtime they may use is
        // still there.
        Manager_Holder::RemoveAll();
        FrameworkFixture::TearDown();
    }
};

TEST_F(ManagerHolderTest, LookupsAreByExactClass) {
    // Starts out non-null so that the check below proves a failed lookup clears the output.
    std::shared_ptr<Other_Manager> out = std::make_shared<Other_Manager>();
    EXPECT_FALSE(Manager_Holder::TryGet(out));
    EXPECT_EQ(out, nullptr);

    auto first = std::make_shared<Derived_Manager>();
    auto second = std::make_shared<Derived_Manager>();
    Manager_Holder::Add(first);
    Manager_Holder::Add(second);
    std::shared_ptr<Derived_Manager> got;
    EXPECT_TRUE(Manager_Holder::TryGet(got));
    EXPECT_EQ(got, second) << "the second replaces the first";

    // Neither the base class nor the interface finds the registered Derived_Manager, because no
    // conversion is tried.
    std::shared_ptr<Base_Manager> base;
    EXPECT_FALSE(Manager_Holder::TryGet(base));
    std::shared_ptr<IManager> marker;
    EXPECT_FALSE(Manager_Holder::TryGet(marker));

    // The object passed in only names the class. It was never registered itself, yet the entry of
    // its class goes.
    Manager_Holder::Remove(*std::make_shared<Derived_Manager>());  // another object of the class
    EXPECT_FALSE(Manager_Holder::TryGet(got));
    Manager_Holder::Remove(Other_Manager());  // no entry: nothing happens
}

TEST_F(ManagerHolderTest, ReferenceCachesUntilUpdated) {
    ManagerReference<Other_Manager> ref;
    // Null is not remembered, so the same reference can be created before its manager is
    // registered.
    EXPECT_EQ(ref.Value(), nullptr);
    auto registered = std::make_shared<Other_Manager>();
    Manager_Holder::Add(registered);
    EXPECT_EQ(ref.Value(), registered.get()) << "a miss is looked up again";
    Manager_Holder::Add(std::make_shared<Other_Manager>());
    // The local shared pointer keeps the first object alive after the registry lets go of it, so
    // the cached pointer below still points to a living object.
    Manager_Holder::RemoveAll();
    EXPECT_EQ(ref.Value(), registered.get()) << "kept after the entry changed";
    ManagerReference<Other_Manager> copy = ref;
    EXPECT_EQ(copy.Value(), registered.get());
    // Drops the cached object. The registry is empty by now, so a new lookup finds nothing either.
    ref.UpdateReference(nullptr);
    EXPECT_EQ(ref.Value(), nullptr);
}

TEST_F(ManagerHolderTest, InitLeavesThePersistentPool) {
    // An empty scene is enough, as the test only needs a scene change that would remove ordinary
    // objects.
    Engine::SceneManager::RegisterScene("Game", [] {});
    Manager_Holder::Init();
    std::shared_ptr<Manager_Pool> pool;
    ASSERT_TRUE(Manager_Holder::TryGet(pool));
    std::shared_ptr<Manager_ButtonListener> buttons;
    EXPECT_TRUE(Manager_Holder::TryGet(buttons));

    Engine::SceneManager::LoadScene("Game");
    // Gives the scene change frames in which to take effect before the roots are counted.
    Runtime().RunFrames(2);
    int roots = 0;
    Engine::SceneObject* root = nullptr;
    for (const auto& r : Runtime().Roots())
        if (r->Name() == "Manager_Pool") ++roots, root = r.get();
    // Exactly one root means the pool neither vanished with the old scene nor was created twice.
    ASSERT_EQ(roots, 1);
    ASSERT_EQ(root->GetTransform().ChildCount(), 2);
    EXPECT_EQ(root->GetTransform().GetChild(0).GetSceneObject().Name(), "Active");
    EXPECT_EQ(root->GetTransform().GetChild(1).GetSceneObject().Name(), "Inactive");
    EXPECT_EQ(pool->Active(), &root->GetTransform().GetChild(0).GetSceneObject());
    EXPECT_EQ(pool->Inactive(), &root->GetTransform().GetChild(1).GetSceneObject());
    EXPECT_EQ(root->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
}

TEST_F(ManagerHolderTest, InitRegistersExactlySevenClasses) {
    Manager_Holder::Init();
    // The seven are the five found below plus the pool and the button listener, which the test
    // above looks up. The bundle and tag managers are left out of Init.
    EXPECT_EQ(Manager_Holder::Count(), 7);
    std::shared_ptr<Manager_Countdown> countdown;
    std::shared_ptr<Manager_Signal> signal;
    std::shared_ptr<Manager_Notificaion> badges;
    std::shared_ptr<Manager_Atlas> atlas;
    std::shared_ptr<Manager_Force> force;
    std::shared_ptr<Manager_Bundle> bundle;
    std::shared_ptr<Manager_Smart_Tag> tags;
    EXPECT_TRUE(Manager_Holder::TryGet(countdown));
    EXPECT_TRUE(Manager_Holder::TryGet(signal));
    EXPECT_TRUE(Manager_Holder::TryGet(badges));
    EXPECT_EQ(badges->Root().Key(), "root");
    EXPECT_TRUE(Manager_Holder::TryGet(atlas));
    EXPECT_EQ(atlas->GetSprite("Ui_btn_green"), nullptr) << "the atlas stays empty";
    EXPECT_TRUE(Manager_Holder::TryGet(force));
    EXPECT_FALSE(Manager_Holder::TryGet(bundle));
    EXPECT_FALSE(Manager_Holder::TryGet(tags));
}

TEST_F(ManagerHolderTest, PoolParksAndReusesObjects) {
    Manager_Pool pool;
    pool.Init();
    EXPECT_EQ(pool.Pop("bullet"), nullptr) << "the first Pop needs a template";
    // "bullet" has no template yet, so the pool refuses an object under that key.
    EXPECT_FALSE(pool.Push("bullet", &Engine::SceneObject::Create("stray")));

    auto& prototype = Engine::SceneObject::Create("Bullet");
    // The first Pop with a template registers the key and hands out an object placed under Active.
    Engine::SceneObject* a = pool.Pop("bullet", &prototype);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform().Parent(), &pool.Active()->GetTransform());
    EXPECT_TRUE(pool.Constains("bullet"));
    EXPECT_TRUE(pool.Push("bullet", a));
    EXPECT_TRUE(pool.Push("bullet", a)) << "parking twice changes nothing";
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->GetTransform().Parent(), &pool.Inactive()->GetTransform());
    // Parked objects are also moved far away, besides being inactive and placed under Inactive.
    EXPECT_EQ(a->GetTransform().Position(), Engine::Vector3(999, 999, 0));
    // No template is passed this time: the same object returns from the parked ones, and switching
    // it on is left to the caller.
    EXPECT_EQ(pool.Pop("bullet"), a) << "the parked one comes back, still inactive";
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(ManagerHolderTest, APoolWhoseTemplateIsDestroyedCopiesNothing) {
    Manager_Pool pool;
    pool.Init();
    auto* prototype = &Engine::SceneObject::Create("Bullet");
    Engine::SceneObject* a = pool.Pop("bullet", prototype);
    ASSERT_NE(a, nullptr);
    Engine::DestroyImmediate(prototype);
    Engine::LogCapture log;
    // Nothing is parked, so the pool would have to copy the template. It logs an error and returns
    // null instead of touching the destroyed object.
    EXPECT_EQ(pool.Pop("bullet"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"bullet\" was destroyed"));
    // Handing back an object needs no template, so the key stays usable for the objects that
    // already exist.
    EXPECT_TRUE(pool.Push("bullet", a));
    EXPECT_EQ(pool.Pop("bullet"), a) << "parked objects still come back";
}

TEST_F(ManagerHolderTest, ButtonRegistryKeepsTheFirstCallerCallback) {
    Manager_ButtonListener buttons;
    int which = 0;
    buttons.Add("play", 1, [&] { which = 1; });
    // The same caller number, 1, adds again, so the first callback stays. Another number, 7,
    // replaces it below.
    buttons.Add("play", 1, [&] { which = 2; });
    buttons.Get("play")();
    EXPECT_EQ(which, 1);
    buttons.Add("play", 7, [&] { which = 7; });
    buttons.Get("play")();
    EXPECT_EQ(which, 7);
    buttons.Remove("play");
    // An unknown name gives an empty function, so callers must test it before calling.
    EXPECT_FALSE(buttons.Get("play"));
}
