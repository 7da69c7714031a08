/*
 * Builds a Box2D revolute joint at the two local anchors. The bodies' relative angle at that
 * moment becomes the joint's zero: 30 and 50 degrees give 20, kept in radians.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Joint2DBuild.h"

namespace Engine {

b2Joint* HingeJoint2D::Build(const BuildContext& context) {
    b2RevoluteJointDef def;
    def.bodyA = &context.bodyA;
    def.bodyB = &context.bodyB;
    def.localAnchorA = context.anchorA;
    def.localAnchorB = context.anchorB;
    def.referenceAngle = context.bodyB.GetAngle() - context.bodyA.GetAngle();
    return context.world.CreateJoint(&def);
}

}  // namespace Engine
