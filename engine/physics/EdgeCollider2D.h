#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A chain of line segments through its points (open; repeat the first point to close it).
class EdgeCollider2D : public Clonable<EdgeCollider2D, Collider2D> {
public:
    EdgeCollider2D() = default;

    const std::vector<Vector2>& Points() const { return _points; }
    /// Fewer than two points make no shape.
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

    VORN_SCENE_FIELDS(_points)
};

}  // namespace Engine
