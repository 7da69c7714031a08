/*
 * Maps an axis number to the matching setter; the vector is passed by value, so the caller's copy
 * stays unchanged.
 */
#include "extensions/Vector2Extensions.h"

#include <stdexcept>

namespace Hubrin::Extensions {

Engine::Vector2 Vector2Extensions::With(Engine::Vector2 vector, int axis, float value) {
    switch (axis) {
        case 0: return WithX(vector, value);
        case 1: return WithY(vector, value);
        default: throw std::out_of_range("Invalid Vector2 index!");
    }
}

}  // namespace Hubrin::Extensions
