#pragma once
#include "engine/core/Vector2.h"

namespace Hubrin::Extensions {

class Vector2Extensions {
public:
    static Engine::Vector2 WithX(Engine::Vector2 vector, float x) { return {x, vector.y}; }
    static Engine::Vector2 WithY(Engine::Vector2 vector, float y) { return {vector.x, y}; }
    /// Axis 0 replaces x, 1 replaces y; any other throws std::out_of_range "Invalid Vector2 index!".
    static Engine::Vector2 With(Engine::Vector2 vector, int axis, float value);
};

}  // namespace Hubrin::Extensions
