/*
 * Instantiates the stage and popup templates and compares each copy with its template. One walk
 * writes the component settings of a tree as lines of text, and a second source lists the
 * references held in the tree; both lists must match between template and copy, and no reference
 * may lead out of the copy. The check returns how many references it compared, so the test can
 * also require that there were enough of them to mean something. Popups have to be registered
 * before their names can be found as templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Configs/Provider_Stages.h"
#include "Project/Scripts/Enemy/Repeater.h"
#include "Project/Scripts/Enemy/TurnAround.h"
#include "Project/Scripts/Enemy/Values_Start.h"
#include "Project/Scripts/Stages/Activator_Obstacle_Behaviour.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Angular_Velocity.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Velocity.h"
#include "Project/Scripts/UI/Screens_Game_UI.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/support/TemplateReferences.h"

namespace {

using Engine::Component;
using Engine::SceneObject;

// std::to_string writes six decimals, so (1.5, 2) reads "1.500000,2.000000" and two values count
// as equal when they agree that far.
std::string V(Engine::Vector2 v) { return std::to_string(v.x) + "," + std::to_string(v.y); }

/// The authored settings of the stage parts, whichever class in their chain of bases holds them.
std::string Settings(const Component& c) {
    using namespace Vorn;
    // The name of the dynamic type leads the line, so a component copied as another class differs
    // even if none of the settings below apply. The casts are separate tests and not a chain of
    // else, because one component can match several: a box collider adds both its offset and its
    // size.
    std::string out = Engine::DemangledTypeName(typeid(c));
    auto add = [&out](const char* name, const std::string& value) { out += std::string(" ") + name + "=" + value; };
    // Taking a double lets flags and counts pass through the same function; true reads "1.000000".
    auto num = [](double v) { return std::to_string(v); };
    if (auto* d = dynamic_cast<const Stages::Checker_Obstacle_Distance*>(&c)) {
        add("observe", num(d->_needObserveDistance));
        add("activation", num(d->_activationDistance));
    }
    if (auto* b = dynamic_cast<const Stages::Behaviour_Obstacle*>(&c)) {
        add("changeGravity", num(b->_changeGravityScaleWhenActivated));
        add("gravity", num(b->_gravityScaleWhenActivated));
    }
    if (auto* v = dynamic_cast<const Stages::Behaviour_Obstacle_Velocity*>(&c)) {
        add("power", num(v->_velocityPower));
        add("angle", num(v->_velocityAngle));
        add("static", num(v->_makeObjectStaticUntilActivation));
        add("touchMass", num(v->_changeMassWhenTouchDefender) + "/" + num(v->_massWhenTouchDefender));
        add("touchGravity",
            num(v->_changeGravityScaleWhenTouchDefender) + "/" + num(v->_gravityScaleWhenTouchDefender));
    }
    if (auto* a = dynamic_cast<const Stages::Behaviour_Obstacle_Angular_Velocity*>(&c))
        add("spin", num(a->_angularVelocity));
    if (auto* s = dynamic_cast<const Enemy::Values_Start*>(&c)) {
        // The start velocity is reduced to its x and y here; the additional velocity is written
        // whole.
        add("velocity", V({s->velocity.x, s->velocity.y}) + "+" + V(s->additionalVelocity));
        add("angular", num(s->angularVelocity) + "+" + num(s->additionalAngular));
        add("gravity", num(s->gravityScale) + "@" + num(s->gravityHeight));
        add("mass", num(s->mass) + "@" + num(s->massHeight));
        add("locked", num(s->locked));
    }
    if (auto* r = dynamic_cast<const Enemy::Repeater*>(&c)) {
        add("timing", num(r->delay) + "/" + num(r->time) + "x" + num(r->count));
        // The suffix appears just when the flag is set, so a lost flag changes the line.
        add("build", V(r->buildVelocity) + "+" + num(r->addSize) + (r->addBuildVel ? "+vel" : ""));
    }
    if (auto* t = dynamic_cast<const Enemy::TurnAround*>(&c)) add("speed", num(t->speed));
    if (auto* b = dynamic_cast<const Engine::Rigidbody2D*>(&c)) {
        add("body", num(static_cast<int>(b->BodyType())));
        add("mass", num(b->Mass()));
        add("gravity", num(b->GravityScale()));
    }
    // This covers colliders of any shape. The shape's own measure follows below for boxes and
    // circles.
    if (auto* col = dynamic_cast<const Engine::Collider2D*>(&c))
        add("collider", V(col->Offset()) + (col->IsTrigger() ? " trigger" : ""));
    if (auto* box = dynamic_cast<const Engine::BoxCollider2D*>(&c)) add("size", V(box->Size()));
    if (auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(&c)) add("radius", num(circle->Radius()));
    // A hinge joint ends with these entries, while a spring joint also gets its distance,
    // frequency and damping.
    if (auto* j = dynamic_cast<const Engine::Joint2D*>(&c)) {
        add("anchors", V(j->Anchor()) + "/" + V(j->ConnectedAnchor()));
        add("auto", num(j->AutoConfigureConnectedAnchor()));
    }
    if (auto* spring = dynamic_cast<const Engine::SpringJoint2D*>(&c))
        add("spring", num(spring->Distance()) + "/" + num(spring->Frequency()) + "/" + num(spring->DampingRatio()));
    return out;
}

/// Every component's settings, in tree order.
void CollectSettings(const SceneObject& o, std::vector<std::string>& out) {
    // The name line goes in before the components, so a list is never empty. The two spaces before
    // a component keep it apart from a name, and children are visited by index, switched off or
    // not.
    out.push_back(o.Name() + (o.ActiveSelf() ? "" : " (off)"));
    for (auto& c : o.Components()) out.push_back("  " + Settings(*c));
    for (int i = 0; i < o.GetTransform().ChildCount(); ++i)
        CollectSettings(o.GetTransform().GetChild(i).GetSceneObject(), out);
}

class TemplateCopiesTest : public LevelsTest::LevelsFixture {
protected:
    /// A copy's references lead to the same places in the copy as the template's in the template, and
    /// its parts keep their authored settings.
    int ExpectCopyPointsIntoItself(const std::string& name) {
        const SceneObject* original = Engine::Templates::Find(name);
        EXPECT_NE(original, nullptr) << name;
        // A plain return is used because gtest's ASSERT macros need a function returning void; the
        // expectation above has already recorded the failure.
        if (!original) return 0;
        // Capturing has to begin before the copy is made, as the error looked for below is logged
        // while copying.
        Engine::LogCapture log;
        // Under an inactive parent the copy does not wake, so what it holds is what the copy gave it.
        SceneObject& asleep = SceneObject::Create("Asleep");
        // The parent must be inactive before Instantiate, or the copy would wake as soon as it is
        // attached.
        asleep.SetActive(false);
        SceneObject* copy = Engine::Templates::Instantiate(name, &asleep.GetTransform());
        EXPECT_NE(copy, nullptr) << name;
        if (!copy) return 0;
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "still points into the original")) << name;
        std::vector<std::string> settingsInTemplate, settingsInCopy;
        CollectSettings(*original, settingsInTemplate);
        CollectSettings(*copy, settingsInCopy);
        // The first line is the root's name, with its "(off)" mark if it has one, so both are left
        // out of the comparison.
        settingsInCopy.front() = settingsInTemplate.front();  // the copy's root is named "(Clone)"
        EXPECT_EQ(settingsInCopy, settingsInTemplate) << name << ": a copy keeps the authored settings";
        const auto inTemplate = TemplateReferences::Of(*original);
        const auto inCopy = TemplateReferences::Of(*copy);
        EXPECT_EQ(inCopy, inTemplate) << name;
        // Equal lists would also pass if template and copy shared a reference to something
        // outside, so each entry is checked by itself too.
        for (const auto& r : inCopy)
            EXPECT_FALSE(TemplateReferences::LeadsOut(r)) << name << ": " << r << " leaves the copy";
        return static_cast<int>(inCopy.size());
    }
};

}  // namespace

TEST_F(TemplateCopiesTest, EveryShippedStageAndPopupCopiesWithItsSettingsAndItsReferencesInsideTheCopy) {
    PKWRemoteConfigManager::Init(nullptr);
    const auto stages = Vorn::Configs::Provider_Stages::Load();
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(stages.Stages().empty());
    int references = 0;
    for (const auto* stage : stages.Stages()) references += ExpectCopyPointsIntoItself("Stages/" + stage->Id());
    // The sum has to exceed the number of stages: with 10 stages, 11 references are the least that
    // pass. It guards against a walk that finds nothing, since two empty lists are equal.
    EXPECT_GT(references, static_cast<int>(stages.Stages().size()))
        << "the stages' joints, spinners, spawners and activators point at their own objects";

    Vorn::Configs::PopupConfig popups;
    // Registration fills the list and makes the templates that entry.prefab names.
    Vorn::UI::Screens_Game_UI::RegisterPopups(popups);
    ASSERT_FALSE(popups.popups.empty());
    int popupReferences = 0;
    for (const auto& entry : popups.popups) popupReferences += ExpectCopyPointsIntoItself(entry.prefab);
    // The limit is for the popups together, not for each one.
    EXPECT_GT(popupReferences, 20) << "every popup points at its window, texts and buttons";
}
