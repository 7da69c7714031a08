/*
 * Turns a sprite's pixel rectangle into world units, or a default vector without one.
 */
#include "engine/media/SpriteRenderer.h"

namespace Engine {

Vector2 SpriteRenderer::Size() const {
    if (!_sprite) return {};
    Rect r = _sprite->TextureRect();
    float ppu = _sprite->PixelsPerUnit();
    return {r.width / ppu, r.height / ppu};
}

}  // namespace Engine
