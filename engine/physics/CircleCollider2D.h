#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Clonable<CircleCollider2D, Collider2D> {
public:
    CircleCollider2D() = default;

    /// Local units; scaled by the larger of the transform's x and y scale.
    float Radius() const { return _radius; }
    void SetRadius(float value);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    float _radius = 0.5f;

    VORN_SCENE_FIELDS(_radius)
};

}  // namespace Engine
