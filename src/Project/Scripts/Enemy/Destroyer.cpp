/*
 * Schedules the destruction of tagged objects that reach this zone while heading outwards. Trigger
 * contacts handle both "Enemy" and "Wall", solid collisions only "Enemy"; both paths go through
 * TryDestroy, which reads the body's velocity and asks IsLeaving.
 */
#include "Project/Scripts/Enemy/Destroyer.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Enemy {

bool Destroyer::IsLeaving(const Engine::SceneObject& /*object*/, float velocityX, float velocityY) const {
    const Engine::Vector3 zone = GetTransform().Position();
    // The sign of the zone's world x tells its side: at x = 3 a velocity of 2 counts as leaving,
    // -2 does not. A side zone that fails here can still pass the downward test below.
    if (zone.x > 0.0f && velocityX > 0.0f) return true;
    if (zone.x < 0.0f && velocityX < 0.0f) return true;
    const Engine::Camera* camera = Engine::Camera::Main();
    const float cameraY = camera ? camera->GetTransform().Position().y : 0.0f;
    return zone.y < cameraY && velocityY < 0.0f;
}

void Destroyer::TryDestroy(Engine::SceneObject& object, double delay, bool guarded) {
    Engine::Rigidbody2D* body = object.GetComponent<Engine::Rigidbody2D>();
    if (!body) {
        // The flag only decides whether a missing body is logged; the object is left alone either
        // way.
        if (guarded) Engine::Log::Error("NO RIGID BODY FOR :" + object.Name());
        return;
    }
    const Engine::Vector2 v = body->Velocity();
    if (IsLeaving(object, v.x, v.y)) Engine::Destroy(&object, delay);
}

void Destroyer::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag("Enemy")) TryDestroy(object, kEnemyDelay, true);
    if (object.CompareTag("Wall")) TryDestroy(object, kWallDelay, true);
}

void Destroyer::OnCollisionEnter2D(Engine::Collision2D& collision) {
    Engine::SceneObject& object = collision.GetSceneObject();
    if (object.CompareTag("Enemy")) TryDestroy(object, kEnemyDelay, false);
}

}  // namespace Vorn::Enemy
