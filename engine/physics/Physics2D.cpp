/*
 * Keeps the global physics settings and passes queries on to the current world, if there is one.
 * The settings live outside the world, so they can be set before it exists and outlast it.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

namespace {
Vector2 gGravity = PhysicsSettings2D::kDefaultGravity;
bool gQueriesHitTriggers = true;
}  // namespace

// Turns false once the collider that was hit is destroyed, even if the ray did hit.
RaycastHit2D::operator bool() const { return collider.IsAlive(); }

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.Get();
    return c ? c->AttachedRigidbody() : nullptr;
}

Vector2 Physics2D::Gravity() { return gGravity; }

void Physics2D::SetGravity(Vector2 gravity) {
    gGravity = gravity;
    // Without a world the stored value is enough: a new world reads it when constructed.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Current()) world->SetGravity(gravity);
}

bool Physics2D::QueriesHitTriggers() { return gQueriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { gQueriesHitTriggers = value; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    PhysicsWorld2D* world = PhysicsWorld2D::Current();
    return world ? world->Raycast(origin, direction, distance) : RaycastHit2D{};
}

}  // namespace Engine
