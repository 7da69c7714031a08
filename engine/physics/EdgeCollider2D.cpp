/*
 * Hands its points to the sink as one chain, or nothing when there are too few, and asks for a
 * rebuild when they change.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace Engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    if (_points.size() >= 2) sink.Edge(_points);
}

}  // namespace Engine
