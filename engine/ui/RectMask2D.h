#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Clips the graphics under its object to its own rectangle (a scroll view's viewport).
class RectMask2D : public Clonable<RectMask2D> {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;
};

}  // namespace Engine
