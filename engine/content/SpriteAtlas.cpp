/*
 * Holds a named set of sprites and builds new ones from them on request.
 */
#include "engine/content/SpriteAtlas.h"

namespace Engine {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<SpritePtr> sprites)
    : _name(std::move(name)), _sprites(std::move(sprites)) {}

std::vector<SpritePtr> SpriteAtlas::GetSprites() const {
    std::vector<SpritePtr> copies;
    copies.reserve(_sprites.size());
    for (const SpritePtr& s : _sprites) {
        // Null entries are left out, so the result can be shorter than SpriteCount, which counts
        // them.
        if (!s) continue;
        copies.push_back(
            Sprite::Create(s->Name() + "(Clone)", s->GetTexture(), s->TextureRect(), s->Pivot(), s->PixelsPerUnit()));
    }
    return copies;
}

}  // namespace Engine
