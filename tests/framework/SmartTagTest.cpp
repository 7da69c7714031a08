/*
 * Covers looking up scene objects by tag. A tag component registers its object with the tag
 * manager once one is available, and lookups go through that manager by tag and position. Since
 * registration and destruction are spread over frames, the tests advance the runtime before they
 * look at the result.
 */
#include "Project/Scripts/GameCore/Tags/SmartTag.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/core/Tasks.h"

using namespace KQ;

class SmartTagTest : public FrameworkFixture {
protected:
    // Managers are held behind static calls, so they are removed here to keep one test's manager
    // from reaching the next.
    void TearDown() override {
        Manager_Holder::RemoveAll();
        FrameworkFixture::TearDown();
    }
    /// As a scene would hold it: the tag is set before the component wakes.
    SmartTag& Tagged(const std::string& name, const std::string& tag) {
        auto& obj = Engine::SceneObject::Create(name);
        // Adding the component to an inactive object delays its wake-up until SetActive(true), by
        // which time tagName is already filled in.
        obj.SetActive(false);
        auto& t = obj.AddComponent<SmartTag>();
        t.tagName = tag;
        obj.SetActive(true);
        return t;
    }
};

// Objects that woke without a manager are not lost: they register within two frames of its
// arrival. Positions follow registration order, and a position outside the list, such as 2 or -1
// for two objects, gives null.
TEST_F(SmartTagTest, ObjectsRegisterOnceAManagerIsThere) {
    auto& first = Tagged("first", "A");
    auto& second = Tagged("second", "A");
    Tagged("untagged", "");
    Runtime().RunFrames(2);
    EXPECT_EQ(SmartTag::Get("A"), nullptr) << "no manager yet";

    auto manager = std::make_shared<Manager_Smart_Tag>();
    Manager_Holder::Add(manager);
    Runtime().RunFrames(2);
    EXPECT_EQ(SmartTag::Get("A"), &first.GetSceneObject());
    EXPECT_EQ(SmartTag::Get<SmartTag>("A"), &first);
    EXPECT_EQ(manager->Get("A", 1), &second.GetSceneObject());
    EXPECT_EQ(manager->Get("A", 2), nullptr);
    EXPECT_EQ(manager->Get("A", -1), nullptr);
    EXPECT_EQ((*manager)[""], nullptr) << "an empty tag registers nothing";

    // Moves the object between lists at once, with no frame in between: "A" drops from two entries
    // to one and "B" gains its first.
    second.SetTag("B");
    EXPECT_EQ((*manager)["A"]->size(), 1u);
    EXPECT_EQ(manager->Get("B"), &second.GetSceneObject());

    Engine::Runtime::Current().Destroy(first.GetSceneObject());
    Engine::Runtime::Current().Destroy(second.GetSceneObject());
    Runtime().RunFrames(1);
    EXPECT_EQ((*manager)["A"], nullptr) << "a tag goes with its last object";
    EXPECT_EQ((*manager)["B"], nullptr);
}

// A request that finds nothing ends with null rather than an error. Checks at 9.5 and 10.5 seconds
// bracket the limit, and the second request shows that a tag arriving after 2 seconds completes
// the wait early.
TEST_F(SmartTagTest, GetAsyncWaitsUpToTenSecondsOfGameTime) {
    auto manager = std::make_shared<Manager_Smart_Tag>();
    Manager_Holder::Add(manager);
    auto missing = manager->GetAsync("A");
    Runtime().RunFor(9.5);
    EXPECT_FALSE(missing.IsCompleted());
    Runtime().RunFor(1.0);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.GetResult(), nullptr);

    auto later = manager->GetAsync("A");
    Runtime().RunFor(2.0);
    auto& tag = Tagged("late", "A");
    Runtime().RunFrames(3);
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.GetResult(), &tag.GetSceneObject());
}
