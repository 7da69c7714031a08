/*
 * Ties a joint's life to the shared physics world, which builds and drops the Box2D joint.
 * Enabling registers the joint and disabling removes it; setters store their value and call
 * `Changed`, so several changes before a step cost one rebuild.
 */
#include "engine/physics/Joint2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Joint2D::~Joint2D() {
    if (_world) _world->Remove(*this);
}

void Joint2D::Awake() { _world = PhysicsWorld2D::Acquire(); }
void Joint2D::OnEnable() {
    if (_world) _world->Add(*this);
}
void Joint2D::OnDisable() {
    if (_world) _world->Remove(*this);
}
void Joint2D::OnDestroy() {
    if (_world) _world->Remove(*this);
    _world.reset();
}

void Joint2D::Changed() {
    _isDirty = true;
    // The joint is registered already, so `Add` only marks it and the world as pending.
    if (_world && _registryIndex >= 0) _world->Add(*this);
}

Rigidbody2D* Joint2D::ConnectedBody() const { return _connectedBody.Get(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    Changed();
}
void Joint2D::SetAnchor(Vector2 anchor) {
    _anchor = anchor;
    Changed();
}
void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    _connectedAnchor = anchor;
    // An anchor given by hand must turn this off, or the next build would overwrite it with the
    // computed one.
    _autoConfigureConnectedAnchor = false;
    Changed();
}
void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
    _autoConfigureConnectedAnchor = value;
    Changed();
}

}  // namespace Engine
