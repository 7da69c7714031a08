/*
 * Holds the settings of a spring and turns them into a Box2D distance joint. The setters for
 * numbers refuse what is not finite and limit the rest; each setter ends in Changed(), and Build
 * reads the stored settings.
 */
#include "engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Joint2DBuild.h"

namespace Engine {

namespace {

bool Accepts(const SpringJoint2D& joint, const char* what, float value) {
    if (std::isfinite(value)) return true;
    Log::Error(std::string("physics: the spring of '") + joint.GetSceneObject().Name() + "' refused the " + what + " " +
               std::to_string(value));
    return false;
}

}  // namespace

void SpringJoint2D::SetDistance(float distance) {
    if (!Accepts(*this, "distance", distance)) return;
    _distance = std::max(distance, 0.005f);
    // Left on, the automatic mode would make Build overwrite the length just set.
    _autoConfigureDistance = false;
    Changed();
}
void SpringJoint2D::SetAutoConfigureDistance(bool value) {
    _autoConfigureDistance = value;
    Changed();
}
void SpringJoint2D::SetFrequency(float hertz) {
    if (!Accepts(*this, "frequency", hertz)) return;
    _frequency = std::max(hertz, 0.0f);
    Changed();
}
void SpringJoint2D::SetDampingRatio(float ratio) {
    if (!Accepts(*this, "damping ratio", ratio)) return;
    _dampingRatio = std::clamp(ratio, 0.0f, 1.0f);
    Changed();
}

b2Joint* SpringJoint2D::Build(const BuildContext& context) {
    b2DistanceJointDef def;
    def.bodyA = &context.bodyA;
    def.bodyB = &context.bodyB;
    def.localAnchorA = context.anchorA;
    def.localAnchorB = context.anchorB;
    const float current =
        b2Distance(context.bodyA.GetWorldPoint(context.anchorA), context.bodyB.GetWorldPoint(context.anchorB));
    // Each build measures again: anchors 3 apart give a rest length of 3, which Distance() then
    // reports.
    if (_autoConfigureDistance) _distance = std::max(current, 0.005f);
    def.length = _distance;
    def.minLength = 0.0f;
    def.maxLength = b2_maxFloat;
    if (_frequency > 0.0f) {
        // Needs the bodies set above, since the same frequency takes more stiffness for heavier
        // bodies.
        b2LinearStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, def.bodyA, def.bodyB);
    } else {
        // Stiffness stays at its default of 0, and equal limits hold the length.
        def.minLength = def.maxLength = _distance;  // a rigid rod
    }
    return context.world.CreateJoint(&def);
}

}  // namespace Engine
