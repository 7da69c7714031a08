#pragma once

// What a joint is built from. Includes Box2D: physics sources only.
#include <box2d/box2d.h>

#include "engine/physics/Joint2D.h"

namespace Engine {

struct Joint2D::BuildContext {
    b2World& world;
    b2Body& bodyA;   // the joint's own body
    b2Body& bodyB;   // the connected body, or the world's ground
    b2Vec2 anchorA;  // local to bodyA
    b2Vec2 anchorB;  // local to bodyB
};

}  // namespace Engine
