#include <gtest/gtest.h>

#include <functional>

#include "RuntimeFixture.h"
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
