#include <gtest/gtest.h>

#include <functional>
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
             p.SetLocalPosition({9, 9, 0});
         },
         false},
        {"sibling order", [](Transform& t, Transform&, Transform&) { t.SetAsFirstSibling(); }, false},
    };
    for (const Case& c : cases) {
        Transform& parent = SceneObject::Create("parent").GetTransform();
        Transform& other = SceneObject::Create("other").GetTransform();
        Transform& self = SceneObject::Create("self").GetTransform();
        SceneObject::Create("sibling").GetTransform().SetParent(&parent);
        self.SetParent(&parent, false);
        std::uint32_t before = self.ChangeCount();
        c.act(self, parent, other);
        EXPECT_EQ(self.ChangeCount() != before, c.counts) << c.name;
    }
}

namespace {

struct Tagged {
    virtual ~Tagged() = default;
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
    Component* components[] = {o.Components()[0].get(), o.Components()[1].get()};
    for (Component* c : components) {
        SCOPED_TRACE(c == &plain ? "WithInterface" : "Derived");
        EXPECT_EQ(ComponentCast<Tagged>(c), dynamic_cast<Tagged*>(c));
        EXPECT_EQ(ComponentCast<Tagged>(c)->mark, 7);
        EXPECT_EQ(ComponentCast<WithInterface>(c), dynamic_cast<WithInterface*>(c));
        EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
        EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c)) << "asked again: the learnt answer";
    }
    EXPECT_EQ(o.GetComponent<Tagged>(), dynamic_cast<Tagged*>(components[0]));
    EXPECT_EQ(o.GetComponents<Tagged>().size(), 2u);
    EXPECT_EQ(o.GetComponent<Derived>(), components[0]);
    Destroy(components[0]);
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
        DestroyImmediate(children[static_cast<std::size_t>(i)]);
        DestroyImmediate(roots[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(children[9]->GetTransform().GetSiblingIndex(), 4);
    EXPECT_EQ(roots[9]->GetTransform().GetSiblingIndex(), 5) << "after the parent";
    std::string order;
    for (int i = 0; i < parent.GetTransform().ChildCount(); ++i)
        order += parent.GetTransform().GetChild(i).GetSceneObject().Name();
    EXPECT_EQ(order, "c1c3c5c7c9");
    children[9]->GetTransform().SetSiblingIndex(0);
    children[1]->GetTransform().SetParent(nullptr);
    order.clear();
    for (int i = 0; i < parent.GetTransform().ChildCount(); ++i)
        order += parent.GetTransform().GetChild(i).GetSceneObject().Name();
    EXPECT_EQ(order, "c9c3c5c7");
    order.clear();
    for (const auto& root : runtime->Roots()) order += root->Name();
    EXPECT_EQ(order, "parentr1r3r5r7r9c1");
    EXPECT_EQ(children[1]->GetTransform().GetSiblingIndex(), 6);
}
