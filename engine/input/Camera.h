#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

/// An orthographic 2D camera looking down the z axis from its object's position (its rotation
/// is not used). Screen pixels have their origin at the bottom left; viewport points run from
/// (0, 0) at the bottom left to (1, 1) at the top right.
class Camera : public Clonable<Camera> {
public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    /// The first active, enabled camera on an object tagged "MainCamera"; null when none.
    static Camera* Main();

    /// Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0.0f ? size : _orthographicSize; }
    /// Width over height of the screen.
    float Aspect() const;
    /// What the view shows where nothing is drawn.
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    /// The world point under a screen pixel; z is the camera's own z plus screen.z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// A screen pixel as a viewport point; z is kept.
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    /// z is the world point's distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 1.0f};
};

}  // namespace Engine
