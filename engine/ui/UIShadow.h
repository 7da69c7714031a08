#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

/// A soft glow around the graphic on the same object, drawn under it: `size` pixels wide, solid
/// over the inner `spread` of that width and fading out beyond it.
class UIShadow : public Clonable<UIShadow> {
public:
    UIShadow() = default;
    UIShadow(const UIShadow&) = default;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Size() const { return _size; }
    void SetSize(float pixels) { _size = pixels < 0.0f ? 0.0f : pixels; }
    float Spread() const { return _spread; }
    /// Clamped to [0, 1].
    void SetSpread(float spread) { _spread = spread < 0.0f ? 0.0f : (spread > 1.0f ? 1.0f : spread); }

private:
    Color _color{0, 0, 0, 0.5f};
    float _size = 10.0f;
    float _spread = 0.0f;
};

}  // namespace Engine
