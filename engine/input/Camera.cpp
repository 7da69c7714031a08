/*
 * Converts points between screen pixels, viewport fractions and world units for an orthographic
 * view, and finds the main camera. Enabling and disabling keep a process-wide list of raw camera
 * pointers, which Main filters by state and tag. The conversions share one view box, centred on
 * the object's position and sized by the orthographic size and the screen's aspect, so a change of
 * screen size changes their results at once.
 */
#include "engine/input/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

namespace Engine {

namespace {

// Cameras between OnEnable and OnDisable, so that Main does not walk the scene. Main thread only.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) {
    auto& cameras = Enabled();
    if (auto it = std::find(cameras.begin(), cameras.end(), camera); it != cameras.end()) cameras.erase(it);
}

bool IsMainCandidate(const Camera& camera) {
    const SceneObject& object = camera.GetSceneObject();
    return camera.IsActiveAndEnabled() && !camera.IsDestroyMarked() && !object.IsDestroyMarked() &&
           object.CompareTag("MainCamera");
}

}  // namespace

// The list does not own its cameras, so a destroyed one must leave it even when OnDisable did not
// run first.
Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
    // Removing first keeps each camera in the list at most once, however often this is called.
    Forget(this);
    Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Camera* Camera::Main() {
    Camera* found = nullptr;
    int candidates = 0;
    for (Camera* camera : Enabled())
        if (IsMainCandidate(*camera)) {
            found = camera;
            ++candidates;
        }
    // The list is in enabling order, not scene order, so it can settle the answer only for one
    // candidate or none.
    if (candidates <= 1) return found;
    // Several: the first in the scene's order, as a walk by tag finds it.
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
    // With size 5 on a 540 x 960 screen the aspect is 0.5625 and halfWidth 2.8125, so viewport (1,
    // 1) lies 2.8125 right of and 5 above the eye, and (0.5, 0.5) on it.
    return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth, eye.y + (viewport.y - 0.5f) * 2.0f * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * Aspect();
    // Inverse of ViewportToWorldPoint: the offset from the eye is divided by the full view size,
    // then moved so that the eye lands on 0.5.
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
