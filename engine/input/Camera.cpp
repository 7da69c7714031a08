#include "engine/input/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

namespace Engine {

Camera* Camera::Main() {
    for (SceneObject* object : SceneObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * Aspect();
    return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth, eye.y + (viewport.y - 0.5f) * 2.0f * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * Aspect();
    return {(world.x - eye.x) / (2.0f * halfWidth) + 0.5f, (world.y - eye.y) / (2.0f * halfHeight) + 0.5f,
            world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()), screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z};
}

}  // namespace Engine
