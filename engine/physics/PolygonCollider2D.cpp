/*
 * Stores a polygon outline and hands it to the shape sink when it has enough points.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace Engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    if (_points.size() >= 3) sink.Polygon(_points);
}

}  // namespace Engine
