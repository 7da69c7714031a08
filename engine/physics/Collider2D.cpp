/*
 * Ties a collider's life to the shared physics world. `Awake` takes a share in the world, enabling
 * registers the collider, disabling removes it, and destruction gives the share back. The fixtures
 * are not made here: the world builds them later from the dirty flag.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Collider2D::~Collider2D() {
    if (_world) _world->Remove(*this);
}

void Collider2D::Awake() { _world = PhysicsWorld2D::Acquire(); }
void Collider2D::OnEnable() {
    if (_world) _world->Add(*this);
}
void Collider2D::OnDisable() {
    if (_world) _world->Remove(*this);
}
void Collider2D::OnDestroy() {
    if (_world) _world->Remove(*this);
    _world.reset();
}

void Collider2D::ShapeChanged() {
    _isDirty = true;
    // `Add` on a registered collider only marks it for rebuilding. An unregistered one just stays
    // dirty until it is enabled.
    if (_world && _registryIndex >= 0) _world->Add(*this);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    // Switched on the live fixtures without a rebuild; later builds read `_isTrigger`.
    for (b2Fixture* f : _fixtures) f->SetSensor(isTrigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return GetSceneObject().GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(Vector2 point) const {
    for (const b2Fixture* f : _fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

}  // namespace Engine
