/*
 * Orbits this object around another in the XY plane, turning it by the same angle each frame so
 * that it keeps the same side towards the centre.
 */
#include "Project/Scripts/Enemy/TurnAround.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vorn::Enemy {

void TurnAround::Update() {
    Engine::SceneObject* centre = rotAroundObj.Get();
    if (!centre) return;
    const float degrees = speed * static_cast<float>(Engine::Time::DeltaTime());
    const float radians = degrees * 3.14159265358979f / 180.0f;
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 pivot = centre->GetTransform().Position();
    const Engine::Vector3 offset = t.Position() - pivot;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // A positive angle turns counter-clockwise: at 90 degrees an offset of (2, 0) becomes (0, 2).
    t.SetPosition({pivot.x + offset.x * c - offset.y * s, pivot.y + offset.x * s + offset.y * c, t.Position().z});
    t.SetWorldRotationZ(t.WorldRotationZ() + degrees);
}

}  // namespace Vorn::Enemy
