/*
 * Describes a circle centred on the local origin and asks for a rebuild when its radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

namespace Engine {

void CircleCollider2D::SetRadius(float value) {
    _radius = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.Circle({0.0f, 0.0f}, _radius); }

}  // namespace Engine
