#pragma once

#include "engine/core/Color.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Draws a sprite in the world, tinted, centred on its object by the sprite's pivot.
class SpriteRenderer : public Clonable<SpriteRenderer, Renderer> {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    std::string SpriteName() const { return _sprite ? _sprite->Name() : std::string(); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// The sprite's size in world units (pixels over pixels-per-unit), before the object's scale.
    Vector2 Size() const;

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Engine
