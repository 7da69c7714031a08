/*
 * Checks the scene helpers on small object trees: path names, single-axis moves, get-or-add of
 * components and removal of children, followed by the parsing of colours and vectors from text.
 * The tree tests need the fixture's runtime, and queued destruction shows only after a frame has
 * run. The parsing tests work on plain values and use no fixture.
 */
#include "Plugins/KQ/Runtime/Expansion_Scene.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "Plugins/KQ/Runtime/Exceptions.h"
#include "engine/core/SceneObject.h"

using namespace KQ::Expansion;

class ExpansionSceneTest : public FrameworkFixture {};

namespace {
struct Marker : Engine::Component {};
}  // namespace

TEST_F(ExpansionSceneTest, TransformsAndNames) {
    auto& a = Engine::SceneObject::Create("A");
    auto& b = Engine::SceneObject::Create("B", &a.GetTransform());
    auto& c = Engine::SceneObject::Create("C", &b.GetTransform());
    EXPECT_EQ(GetFullName(c), "A/B/C");
    EXPECT_EQ(GetFullName(a), "A");
    // The new object sits at A/B/C/A, but the walk upwards compares names, not objects, so it
    // stops at once and gives only "A".
    auto& again = Engine::SceneObject::Create("A", &c.GetTransform());  // a name equal to the root's ends the walk
    EXPECT_EQ(GetFullName(again), "A");

    c.GetTransform().SetPosition({1, 2, 3});
    SetPositionZ(c.GetTransform(), 5);
    EXPECT_EQ(c.GetTransform().Position(), Engine::Vector3(1, 2, 5));
    // Moving the parent to x = 10 makes local and world x differ, so the next check can tell which
    // one the flag selects: local 4, not world 4.
    b.GetTransform().SetLocalPosition({10, 0, 0});
    SetPositionX(c.GetTransform(), 4, true);
    EXPECT_EQ(c.GetTransform().LocalPosition().x, 4);
    ResetTransform(c.GetTransform());
    EXPECT_EQ(c.GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(c.GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));

    // The object has no Marker yet, so the first call adds one; the second must find that same
    // instance and not add another.
    Marker& m = TryGetCompontent<Marker>(c);
    EXPECT_EQ(&TryGetCompontent<Marker>(c), &m);
    EXPECT_EQ(GetParent(m), &b);
}

TEST_F(ExpansionSceneTest, DestroyChildren) {
    auto& parent = Engine::SceneObject::Create("P");
    for (int i = 0; i < 4; ++i) Engine::SceneObject::Create("c", &parent.GetTransform());
    // With both flags true the children are gone before any frame runs.
    DestoryChild(parent.GetTransform(), true, true);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);

    Engine::SceneObject::Create("shown", &parent.GetTransform());
    Engine::SceneObject::Create("hidden", &parent.GetTransform()).SetActive(false);
    // A false second argument spares inactive children, and without the third argument the removal
    // is deferred.
    DestoryChild(parent.GetTransform(), false);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2) << "queued until the end of the frame";
    Runtime().RunFrames(1);
    ASSERT_EQ(parent.GetTransform().ChildCount(), 1);
    EXPECT_EQ(parent.GetTransform().GetChild(0).GetSceneObject().Name(), "hidden");
}

TEST(ExpansionColourTest, HexColoursWithOrWithoutHash) {
    const Engine::Color green = HexToColor("098b44");
    EXPECT_EQ(green, HexToColor("#098b44"));
    // Each pair of digits is divided by 255: 09 is 9, giving 0.035; 8b is 139, giving 0.545; 44 is
    // 68, giving 0.267. Alpha is 1 when the text has none.
    EXPECT_NEAR(green.r, 0.035f, 0.001f);
    EXPECT_NEAR(green.g, 0.545f, 0.001f);
    EXPECT_NEAR(green.b, 0.267f, 0.001f);
    EXPECT_EQ(green.a, 1.0f);
    EXPECT_EQ(HexToColor("#F00"), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(HexToColor("ff000080").a, 128 / 255.0f);
    // Unreadable colour text gives white instead of an error, in contrast to ToVector3 below,
    // which throws.
    EXPECT_EQ(HexToColor("zz"), Engine::Color::White());

    EXPECT_EQ(ToVector3("(1, 2.5, -3)"), Engine::Vector3(1, 2.5f, -3));
    // Parentheses are optional and a fourth number is ignored. Too few numbers and a part that is
    // no number raise different exceptions.
    EXPECT_EQ(ToVector3("1,2,3,4"), Engine::Vector3(1, 2, 3));
    EXPECT_THROW(ToVector3("(1, 2)"), std::out_of_range);
    EXPECT_THROW(ToVector3("(1, x, 2)"), KQ::FormatException);
}
