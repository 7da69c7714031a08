#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Draws a sprite at its object's transform, tinted by `Color`. A sprite of the default 100 pixels
/// at 100 pixels per unit is one unit wide; the transform's scale stretches it.
class SpriteRenderer : public Clonable<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    /// Tint multiplied into the sprite's pixels; opaque white leaves them as they are.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Higher orders draw on top.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    int _sortingOrder = 0;
};

}  // namespace Engine
