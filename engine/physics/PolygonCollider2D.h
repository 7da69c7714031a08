#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A simple polygon (convex or not, no holes), in local units and either winding. Concave
/// outlines and outlines with more corners than a physics polygon holds become triangles.
class PolygonCollider2D : public Clonable<PolygonCollider2D, Collider2D> {
public:
    PolygonCollider2D() = default;

    const std::vector<Vector2>& Points() const { return _points; }
    /// Fewer than three points make no shape.
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    VORN_SCENE_FIELDS(_points)
};

}  // namespace Engine
