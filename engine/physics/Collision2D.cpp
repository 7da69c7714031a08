/*
 * Answers questions about the other side of a collision by asking its collider on each call, so
 * body, object and tag are the present ones, not a copy from the moment of contact.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Rigidbody2D* Collision2D::rigidbody() const { return _collider->AttachedRigidbody(); }
SceneObject& Collision2D::GetSceneObject() const { return _collider->GetSceneObject(); }
const std::string& Collision2D::Tag() const { return _collider->GetSceneObject().Tag(); }
bool Collision2D::CompareTag(const std::string& tag) const { return _collider->CompareTag(tag); }

}  // namespace Engine
