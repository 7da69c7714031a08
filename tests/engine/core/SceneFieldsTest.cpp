/*
 * Checks what a copy of a scene object tree takes from its original through the VORN_SCENE_FIELDS
 * lists. Listed values are copied, listed references into the tree are re-pointed to the matching
 * object of the copy, references to the outside stay as they are, and unlisted members start new.
 * The component types form chains of clonable bases so that each link's own list is put to the
 * test. The main test walks both trees and looks up every reported reference in them, then checks
 * fields one by one; the others copy a live component and a reference whose target cannot be
 * copied.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"

using namespace Engine;

namespace {

/// A slot of a list: a struct with its own list, held in a map.
struct Slot {
    Handle<SceneObject> object;
    float padding = 0.0f;
    /// Not listed: a copy's slot starts without it.
    int uses = 0;
    // The lists may also sit in plain structs, which lets a copy reach the handle inside a map's
    // value.
    VORN_SCENE_FIELDS(object, padding)
};

/// An abstract base with fields of its own.
class Part : public Clonable<Part> {
public:
    Handle<Component> sibling;
    int weight = 0;

protected:
    Part() = default;
    // Keeps the class abstract, so a copy can only be made through a concrete class further down
    // the chain.
    virtual void Mark() = 0;

private:
    VORN_SCENE_FIELDS(sibling, weight)
};

/// A second abstract link of the chain, between the rig and its part.
class Limb : public Clonable<Limb, Part> {
public:
    float reach = 0.0f;

protected:
    Limb() = default;

private:
    VORN_SCENE_FIELDS(reach)
};

/// References of every supported kind, between the objects of its own tree and to the outside.
class Rig : public Clonable<Rig, Limb> {
public:
    Handle<SceneObject> arm;
    SceneObject* armPointer = nullptr;
    Transform* armTransform = nullptr;
    std::vector<Handle<SceneObject>> fingers;
    std::array<Handle<Component>, 2> pair;
    std::map<std::string, Slot> slots;
    std::optional<Handle<SceneObject>> spare;
    Handle<SceneObject> outside;
    std::string label;
    /// Not listed: a copy starts without it.
    int runs = 0;

private:
    void Mark() override {}

    // Names only this class's own fields. `sibling`, `weight` and `reach` are listed by the bases
    // and must arrive in the copy all the same.
    VORN_SCENE_FIELDS(arm, armPointer, armTransform, fingers, pair, slots, spare, outside, label)
};

/// Clonable through its base, with a list of its own after the base's.
class Counter : public Clonable<Counter> {
public:
    Handle<SceneObject> target;
    int start = 0;

private:
    VORN_SCENE_FIELDS(target, start)
};
class LimitedCounter : public Clonable<LimitedCounter, Counter> {
public:
    // Points at another component by its concrete type, while `target` is inherited and listed in
    // the base.
    Handle<Counter> partner;
    int limit = 0;

private:
    VORN_SCENE_FIELDS(partner, limit)
};

/// Not clonable: left out of copies.
class Fixed : public Component {};
// Clonable itself, so it is copied even when the component it points to is left out.
class Pointing : public Clonable<Pointing> {
public:
    Handle<Component> fixed;

private:
    VORN_SCENE_FIELDS(fixed)
};

/// Every object of the tree under `root`, scene objects and components.
void CollectTree(const SceneObject& root, std::vector<const Object*>& out) {
    out.push_back(&root);
    for (auto& c : root.Components()) out.push_back(c.get());
    for (int i = 0; i < root.GetTransform().ChildCount(); ++i)
        CollectTree(root.GetTransform().GetChild(i).GetSceneObject(), out);
}
// Compares addresses, not contents: a template and its copy look alike, and only identity tells
// them apart.
bool Contains(const std::vector<const Object*>& objects, const Object* o) {
    return std::find(objects.begin(), objects.end(), o) != objects.end();
}

class SceneFieldsTest : public RuntimeFixture {};

}  // namespace

TEST_F(SceneFieldsTest, EveryReferenceOfACopyPointsIntoTheCopy) {
    SceneObject& world = SceneObject::Create("World");
    // `world` is captured by reference and lies outside the tree being built, which makes it the
    // one target that must not be re-pointed.
    Templates::Register("Prefabs/Rig", [&world](SceneObject& root) {
        auto& rig = root.AddComponent<Rig>();
        SceneObject& arm = SceneObject::Create("Arm", &root.GetTransform());
        SceneObject& hand = SceneObject::Create("Hand", &arm.GetTransform());
        auto& counter = hand.AddComponent<Counter>();
        // The references cross the tree in both directions: this one goes up from the hand to its
        // parent, while the arm's counter points down.
        counter.target = &arm;
        counter.start = 4;
        auto& limited = arm.AddComponent<LimitedCounter>();
        limited.target = &hand;
        limited.start = 1;
        limited.partner = &counter;
        limited.limit = 9;
        rig.arm = &arm;
        rig.armPointer = &arm;
        rig.armTransform = &arm.GetTransform();
        for (const char* name : {"Thumb", "Index"})
            rig.fingers.emplace_back(&SceneObject::Create(name, &hand.GetTransform()));
        // The second entry is a derived counter held through a base handle, so re-pointing must
        // work whatever the concrete type.
        rig.pair = {&counter, &limited};
        // The 6 goes into the unlisted `uses`, so a copy that took the whole struct would show 6
        // there instead of 0.
        rig.slots["hand"] = {&hand, 2.5f, 6};
        rig.spare = &hand;
        rig.outside = &world;
        rig.sibling = &counter;
        rig.weight = 3;
        rig.reach = 1.5f;
        rig.label = "rig";
        rig.runs = 7;
    });
    const SceneObject* original = Templates::Find("Prefabs/Rig");
    ASSERT_NE(original, nullptr);

    SceneObject* copy = Templates::Instantiate("Prefabs/Rig");
    ASSERT_NE(copy, nullptr);
    std::vector<const Object*> inCopy, inOriginal;
    CollectTree(*copy, inCopy);
    CollectTree(*original, inOriginal);

    // Every declared reference of every component of the copy, whatever its kind.
    int references = 0;
    for (const Object* o : inCopy) {
        // The collected list mixes scene objects and components, and only components report
        // references.
        auto* c = dynamic_cast<const Component*>(o);
        if (!c) continue;
        std::vector<SceneReference> refs;
        c->CollectSceneReferences(refs);
        for (const SceneReference& r : refs) {
            ++references;
            EXPECT_FALSE(Contains(inOriginal, r.target)) << c->Name() << "." << r.field << " points into the template";
            // A lost reference fails here too, since a null target is not in the tree.
            if (std::string(r.field) != "outside") {
                EXPECT_TRUE(Contains(inCopy, r.target)) << c->Name() << "." << r.field << " points out of the copy";
            }
        }
    }
    // The counters' 3 are one `target` in Counter, and the inherited `target` plus `partner` in
    // LimitedCounter. The exact total matters because a kind of field that was never reported
    // would otherwise slip through the loop unchecked.
    EXPECT_EQ(references, 14) << "the rig's 11 (arm three ways, 2 fingers, 2 in the pair, slot, spare, outside, "
                                 "sibling) and the counters' 3";

    // The same objects as the template, by name and place.
    const Rig& rig = *copy->GetComponent<Rig>();
    // Looked up by path, independently of the rig's own references, to give the checks below
    // something to compare with.
    SceneObject* arm = &copy->GetTransform().Find("Arm")->GetSceneObject();
    SceneObject* hand = &copy->GetTransform().Find("Arm/Hand")->GetSceneObject();
    EXPECT_EQ(rig.arm.Get(), arm);
    EXPECT_EQ(rig.armPointer, arm);
    EXPECT_EQ(rig.armTransform, &arm->GetTransform());
    ASSERT_EQ(rig.fingers.size(), 2u);
    // Order is kept: "Thumb" was added first, so index 1 is "Index".
    EXPECT_EQ(rig.fingers[1]->Name(), "Index");
    EXPECT_EQ(rig.fingers[1]->GetTransform().Parent(), &hand->GetTransform());
    EXPECT_EQ(rig.pair[0].Get(), hand->GetComponent<Counter>());
    EXPECT_EQ(rig.pair[1].Get(), arm->GetComponent<LimitedCounter>());
    EXPECT_EQ(rig.slots.at("hand").object.Get(), hand);
    EXPECT_FLOAT_EQ(rig.slots.at("hand").padding, 2.5f);
    EXPECT_EQ(rig.slots.at("hand").uses, 0);
    EXPECT_EQ(rig.spare->Get(), hand);
    EXPECT_EQ(rig.outside.Get(), &world) << "a reference out of the template stays where it was";
    EXPECT_EQ(rig.sibling.Get(), hand->GetComponent<Counter>()) << "a base's fields are copied and re-pointed";
    EXPECT_EQ(rig.weight, 3);
    EXPECT_FLOAT_EQ(rig.reach, 1.5f) << "every link of the chain of bases gives its fields";
    EXPECT_EQ(rig.label, "rig");
    EXPECT_EQ(rig.runs, 0) << "what is not listed starts new";

    const LimitedCounter& limited = *arm->GetComponent<LimitedCounter>();
    EXPECT_EQ(limited.partner.Get(), hand->GetComponent<Counter>());
    EXPECT_EQ(limited.target.Get(), hand) << "the clonable base's list is taken too";
    EXPECT_EQ(limited.start, 1);
    EXPECT_EQ(limited.limit, 9);
    EXPECT_EQ(hand->GetComponent<Counter>()->target.Get(), arm);
}

TEST_F(SceneFieldsTest, ACopyOfALiveObjectTakesItsListedFieldsAndEnabledFlag) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root.GetTransform());
    auto& counter = root.AddComponent<Counter>();
    counter.target = &child;
    counter.start = 5;
    // The enabled flag is not in the counter's list, yet a copy has to carry it over.
    counter.SetEnabled(false);

    // Passing a component copies its whole object, children included, and returns the matching
    // component of the copy.
    Counter* copy = Instantiate(counter);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->target.Get(), &copy->GetTransform().Find("Child")->GetSceneObject());
    EXPECT_EQ(copy->start, 5);
    EXPECT_FALSE(copy->IsEnabled());
}

TEST_F(SceneFieldsTest, AReferenceToAComponentLeftOutOfTheCopyIsReportedWithItsField) {
    SceneObject& root = SceneObject::Create("Root");
    auto& fixed = root.AddComponent<Fixed>();
    root.AddComponent<Pointing>().fixed = &fixed;
    // Debug builds stop at the check; release builds log it and go on.
    EXPECT_DEBUG_DEATH(Instantiate(root), "Pointing.fixed on 'Root\\(Clone\\)' still points into the original");
#ifdef NDEBUG
    LogCapture log;
    SceneObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Pointing.fixed on 'Root(Clone)' still points into the original"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not clonable and was left out"));
    // With no counterpart to point to, the handle keeps its original target after the error is
    // logged.
    EXPECT_EQ(copy->GetComponent<Pointing>()->fixed.Get(), &fixed);
#endif
}
