/*
 * Checks the transform hierarchy and component lookups against simpler, independent answers.
 * Change counts are compared with a table of edits, component casts with dynamic_cast, and sibling
 * order with names joined into a string. World poses are compared with a recursive walk that uses
 * local values only, while a seeded random run edits, copies and destroys objects. The random run
 * mixes a few reads between its edits, so that cached poses are tested in mixed states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace Engine;

namespace {

class TransformTest : public RuntimeFixture {};

}  // namespace

TEST_F(TransformTest, ChangeCountMovesOnLocalChangesAndParentChangesOnly) {
    struct Case {
        const char* name;
        std::function<void(Transform& self, Transform& parent, Transform& other)> act;
        // Whether the edit must move self's change count; by how much is not checked.
        bool counts;
    };
    const Case cases[] = {
        {"local position",
         [](Transform& t, Transform&, Transform&) {
             t.SetLocalPosition({1, 2, 3});
         },
         true},
        {"same local position", [](Transform& t, Transform&, Transform&) { t.SetLocalPosition(t.LocalPosition()); },
         false},
        {"local rotation",
         [](Transform& t, Transform&, Transform&) {
             t.SetLocalEulerAngles({0, 0, 45});
         },
         true},
        {"local scale",
         [](Transform& t, Transform&, Transform&) {
             t.SetLocalScale({2, 2, 2});
         },
         true},
        {"world position",
         [](Transform& t, Transform&, Transform&) {
             // Setting a world value counts like setting a local one, since it moves the transform
             // relative to its parent.
             t.SetPosition({5, 0, 0});
         },
         true},
        {"world rotation", [](Transform& t, Transform&, Transform&) { t.SetWorldRotationZ(30.0f); }, true},
        {"translate",
         [](Transform& t, Transform&, Transform&) {
             t.Translate({0, 1, 0});
         },
         true},
        {"new parent", [](Transform& t, Transform&, Transform& o) { t.SetParent(&o); }, true},
        {"same parent", [](Transform& t, Transform& p, Transform&) { t.SetParent(&p); }, false},
        {"to the roots", [](Transform& t, Transform&, Transform&) { t.SetParent(nullptr, false); }, true},
        {"parent moves",
         [](Transform&, Transform& p, Transform&) {
             // Moves self in the world but leaves its local values alone, so self's count must
             // stand still.
             p.SetLocalPosition({9, 9, 0});
         },
         false},
        {"sibling order", [](Transform& t, Transform&, Transform&) { t.SetAsFirstSibling(); }, false},
    };
    for (const Case& c : cases) {
        // Each case gets new objects, so no edit carries over into the next one.
        Transform& parent = SceneObject::Create("parent").GetTransform();
        Transform& other = SceneObject::Create("other").GetTransform();
        Transform& self = SceneObject::Create("self").GetTransform();
        // The sibling goes under the parent before self does, so SetAsFirstSibling has a real move
        // to make and its case is not an empty one.
        SceneObject::Create("sibling").GetTransform().SetParent(&parent);
        self.SetParent(&parent, false);
        // Read after the set-up's own SetParent, which would otherwise be counted as part of the
        // edit.
        std::uint32_t before = self.ChangeCount();
        c.act(self, parent, other);
        EXPECT_EQ(self.ChangeCount() != before, c.counts) << c.name;
    }
}

namespace {

struct Tagged {
    virtual ~Tagged() = default;
    // A known value to read through the looked-up pointer: a pointer not moved to the Tagged part
    // would not read 7 here.
    int mark = 7;
};
// The interface sits after the component in the layout: a lookup must move the pointer to it.
class WithInterface : public Component, public Tagged {};
class Derived : public WithInterface {};

}  // namespace

// Lookups by type, interfaces included, give what dynamic_cast gives, however the object was made.
TEST_F(TransformTest, ComponentLookupsMatchDynamicCast) {
    SceneObject& o = SceneObject::Create("o");
    o.AddComponent<Derived>();
    auto& plain = o.AddComponent<WithInterface>();
    // In the order they were added: Derived first, WithInterface second.
    Component* components[] = {o.Components()[0].get(), o.Components()[1].get()};
    for (Component* c : components) {
        SCOPED_TRACE(c == &plain ? "WithInterface" : "Derived");
        EXPECT_EQ(ComponentCast<Tagged>(c), dynamic_cast<Tagged*>(c));
        EXPECT_EQ(ComponentCast<Tagged>(c)->mark, 7);
        EXPECT_EQ(ComponentCast<WithInterface>(c), dynamic_cast<WithInterface*>(c));
        // For the WithInterface component both sides are null, so a failed cast is covered as well
        // as a successful one.
        EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
        EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c)) << "asked again: the learnt answer";
    }
    // Both components have the interface; the single lookup gives the one added first.
    EXPECT_EQ(o.GetComponent<Tagged>(), dynamic_cast<Tagged*>(components[0]));
    EXPECT_EQ(o.GetComponents<Tagged>().size(), 2u);
    EXPECT_EQ(o.GetComponent<Derived>(), components[0]);
    Destroy(components[0]);
    // No frame has run since Destroy, so the lookup has to skip the marked component by itself and
    // go on to the next.
    EXPECT_EQ(o.GetComponent<Tagged>(), static_cast<Tagged*>(&plain)) << "destroy-marked ones are skipped";
}

// Children and roots keep their order while many of them go, and indexes read right meanwhile.
TEST_F(TransformTest, OrderAndIndexesHoldWhileManySiblingsGo) {
    SceneObject& parent = SceneObject::Create("parent");
    std::vector<SceneObject*> children, roots;
    for (int i = 0; i < 10; ++i) {
        children.push_back(&SceneObject::Create("c" + std::to_string(i), &parent.GetTransform()));
        roots.push_back(&SceneObject::Create("r" + std::to_string(i)));
    }
    for (int i = 0; i < 10; i += 2) {
        // Even entries of both vectors point to destroyed objects from here on; the rest of the
        // test may use the odd ones only.
        DestroyImmediate(children[static_cast<std::size_t>(i)]);
        DestroyImmediate(roots[static_cast<std::size_t>(i)]);
    }
    // c1, c3, c5, c7 and c9 are left, so c9 stands at 4. Among the roots the parent comes first,
    // which puts r9 at 5.
    EXPECT_EQ(children[9]->GetTransform().GetSiblingIndex(), 4);
    EXPECT_EQ(roots[9]->GetTransform().GetSiblingIndex(), 5) << "after the parent";
    std::string order;
    for (int i = 0; i < parent.GetTransform().ChildCount(); ++i)
        order += parent.GetTransform().GetChild(i).GetSceneObject().Name();
    EXPECT_EQ(order, "c1c3c5c7c9");
    // Gives c9 c1 c3 c5 c7; taking c1 out next leaves c9 c3 c5 c7 under the parent.
    children[9]->GetTransform().SetSiblingIndex(0);
    children[1]->GetTransform().SetParent(nullptr);
    order.clear();
    for (int i = 0; i < parent.GetTransform().ChildCount(); ++i)
        order += parent.GetTransform().GetChild(i).GetSceneObject().Name();
    EXPECT_EQ(order, "c9c3c5c7");
    order.clear();
    for (const auto& root : runtime->Roots()) order += root->Name();
    EXPECT_EQ(order, "parentr1r3r5r7r9c1");
    // c1 joins the end of the roots: the parent at 0, the five odd roots at 1 to 5, then c1 at 6.
    EXPECT_EQ(children[1]->GetTransform().GetSiblingIndex(), 6);
}

namespace {

// The world pose as a walk up the parents computes it, from local values only.
struct Pose {
    Vector3 position;
    float rotation;
    Vector3 scale;
};

// Turns v about the z axis, counter-clockwise for positive degrees, and keeps z: (1, 0) turned by
// 90 becomes (0, 1).
Vector3 Turn(Vector3 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Recurses to the root, whose local values are its world values, then applies each level on the
// way back: scale the local position, turn it, add the parent's position. With a parent at (1, 0),
// scale 2 and rotation 90, a child at local (1, 0) goes to (2, 0), then (0, 2), and ends at (1,
// 2). Rotations add up and scales multiply per axis.
Pose Walked(const Transform& t) {
    if (!t.Parent()) return {t.LocalPosition(), t.LocalEulerAngles().z, t.LocalScale()};
    const Pose p = Walked(*t.Parent());
    return {p.position + Turn(Vector3::Scale(t.LocalPosition(), p.scale), p.rotation),
            p.rotation + t.LocalEulerAngles().z, Vector3::Scale(p.scale, t.LocalScale())};
}

// Allows an absolute error of 0.001 per axis, for the rounding that builds up over chains of
// parents.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

}  // namespace

// World poses are kept between reads; after every kind of change, anywhere above or here, each
// transform still answers what a walk up its parents gives. Reads of a few transforms between the
// changes leave some caches fresh and others stale, as a game does.
TEST_F(TransformTest, WorldPosesFollowEveryChangeAboveThem) {
    // A fixed seed makes each run repeat the same edits, so a failing round can be reproduced.
    std::mt19937 random(7);
    // Gives 0 to n - 1; n must be above zero.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Gives steps from -range to range: a remainder of 500 becomes 0.5 - 1 = -0.5, which is -2.5
    // for a range of 5.
    auto value = [&](float range) { return (static_cast<float>(random() % 2001) / 1000.0f - 1.0f) * range; };
    // Handles and not pointers, because the edits destroy objects; Get then gives null for those
    // that are gone.
    std::vector<Handle<SceneObject>> objects;
    for (int i = 0; i < 24; ++i) {
        // The parent is picked among the objects already made, so the start is one tree under o0
        // and has no cycles.
        Transform* parent = i == 0 ? nullptr : &objects[static_cast<std::size_t>(pick(i))]->GetTransform();
        objects.emplace_back(&SceneObject::Create("o" + std::to_string(i), parent));
    }
    // Draws again until it hits a live object, so it would never return if none were left. The
    // refill after each edit keeps at least one alive.
    auto any = [&]() -> Transform& {
        for (;;)
            if (SceneObject* o = objects[static_cast<std::size_t>(pick(static_cast<int>(objects.size())))].Get())
                return o->GetTransform();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"local position",
         [&] {
             any().SetLocalPosition({value(5), value(5), value(1)});
         }},
        {"local rotation",
         [&] {
             any().SetLocalEulerAngles({0, 0, value(180)});
         }},
        {"local scale",
         [&] {
             // x stays within 1.1 to 1.9 and y within 0.7 to 1.7. No scale gets to zero, which
             // InverseTransformPoint could not undo.
             any().SetLocalScale({0.5f + value(0.4f) + 1.0f, 1.2f + value(0.5f), 1});
         }},
        {"world position",
         [&] {
             any().SetPosition({value(9), value(9), 0});
         }},
        {"world rotation", [&] { any().SetWorldRotationZ(value(90)); }},
        {"translate",
         [&] {
             any().Translate({value(1), value(1), 0});
         }},
        {"new parent, world kept",
         [&] {
             Transform& t = any();
             Transform& p = any();
             // Skipped when p lies below t, since the move would close a loop of parents.
             if (!p.IsChildOf(t)) t.SetParent(&p, true);
         }},
        {"new parent, local kept",
         [&] {
             Transform& t = any();
             Transform& p = any();
             if (!p.IsChildOf(t)) t.SetParent(&p, false);
         }},
        {"to the roots", [&] { any().SetParent(nullptr, pick(2) == 0); }},
        {"copy",
         [&] {
             Transform& t = any();
             // The new parent may be any live transform, even the source or something below it.
             // Only the copy's top object joins the list, not the children copied with it.
             SceneObject* copy = Instantiate(t.GetSceneObject(), &any());
             if (copy) objects.emplace_back(copy);
         }},
        {"destroy", [&] { DestroyImmediate(&any().GetSceneObject()); }},
        {"sibling order", [&] { any().SetAsFirstSibling(); }},
    };
    for (int round = 0; round < 400; ++round) {
        const auto& [name, edit] = edits[static_cast<std::size_t>(pick(static_cast<int>(edits.size())))];
        edit();
        // A destroy can take the last listed object, and the next any() would then loop forever.
        if (std::none_of(objects.begin(), objects.end(), [](auto& h) { return h.Get() != nullptr; }))
            objects.emplace_back(&SceneObject::Create("again"));
        // Brings just a few cached poses up to date, so the next edit meets both fresh and stale
        // ones.
        for (int r = 0; r < 3; ++r) any().Position();
        // The full check runs in rounds 7, 15, 23 and so on. It reads every listed transform, so
        // doing it each round would leave no stale caches for the edits to meet.
        if (round % 8 != 7) continue;
        for (auto& h : objects) {
            SceneObject* o = h.Get();
            if (!o) continue;
            const Transform& t = o->GetTransform();
            const Pose want = Walked(t);
            // Names the latest edit only; up to eight edits have been made since the last full
            // check.
            const std::string what =
                std::string("after ") + name + ", " + o->Name() + ", round " + std::to_string(round);
            ExpectNear(t.Position(), want.position, what);
            EXPECT_NEAR(t.WorldRotationZ(), want.rotation, 1e-3f) << what;
            ExpectNear(t.LossyScale(), want.scale, what);
            ExpectNear(t.TransformPoint({1, 2, 0}),
                       want.position + Turn(Vector3::Scale({1, 2, 0}, want.scale), want.rotation), what);
            ExpectNear(t.InverseTransformPoint(t.TransformPoint({-1, 0.5f, 0})), {-1, 0.5f, 0}, what);
        }
        // Stops at the first bad round, as later ones would mostly repeat the same error.
        if (HasFailure()) return;
    }
}
