/*
 * A box collider holding a width and height, one unit each by default, from which `BuildShapes`
 * derives the outline whenever the fixtures are built.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Clonable<BoxCollider2D, Collider2D> {
public:
    BoxCollider2D() = default;

    /// Width and height in local units.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 value);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vector2 _size{1.0f, 1.0f};

    VORN_SCENE_FIELDS(_size)
};

}  // namespace Engine
