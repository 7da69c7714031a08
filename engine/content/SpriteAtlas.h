#pragma once
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {

/// Sprites packed together under one name.
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<SpritePtr> sprites);

    const std::string& Name() const { return _name; }
    int SpriteCount() const { return static_cast<int>(_sprites.size()); }
    /// Copies of the packed sprites, each named after its sprite with "(Clone)" appended.
    std::vector<SpritePtr> GetSprites() const;

private:
    std::string _name;
    std::vector<SpritePtr> _sprites;
};

}  // namespace Engine
