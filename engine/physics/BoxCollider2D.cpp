/*
 * Turns the size into a rectangle centred on the local origin: size (2, 1) gives corners at x ±1
 * and y ±0.5.
 */
#include "engine/physics/BoxCollider2D.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 value) {
    _size = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    const Vector2 h = _size * 0.5f;
    sink.Polygon({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
}

}  // namespace Engine
