#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

/// A collision as one side sees it: `collider` is the other side's, `otherCollider` this side's.
/// Valid during the OnCollisionEnter2D call; keep handles, not the record.
class Collision2D {
public:
    Collision2D(Collider2D& other, Collider2D& self, Vector2 point, Vector2 normal, Vector2 relativeVelocity)
        : _collider(&other),
          _otherCollider(&self),
          _point(point),
          _normal(normal),
          _relativeVelocity(relativeVelocity) {}

    /// The other side's collider.
    Collider2D& collider() const { return *_collider; }
    /// This side's collider.
    Collider2D& otherCollider() const { return *_otherCollider; }
    /// The other side's body; null for a collider without one.
    Rigidbody2D* rigidbody() const;
    /// The other side's scene object.
    SceneObject& GetSceneObject() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;
    /// World point of first contact.
    Vector2 Point() const { return _point; }
    /// Unit normal pointing from the other side towards this one.
    Vector2 Normal() const { return _normal; }
    /// This side's velocity at the point minus the other's, in units per second.
    Vector2 RelativeVelocity() const { return _relativeVelocity; }

private:
    Collider2D* _collider;
    Collider2D* _otherCollider;
    Vector2 _point;
    Vector2 _normal;
    Vector2 _relativeVelocity;
};

}  // namespace Engine
