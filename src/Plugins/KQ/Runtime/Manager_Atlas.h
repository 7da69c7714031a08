#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "Plugins/KQ/Runtime/IManager.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/ui/Sprite.h"

namespace KQ {

/// Sprites by name, gathered from sprite atlases. The lookups only grow. Main thread only.
class Manager_Atlas : public IManager {
public:
    /// Adds the atlas and its sprites (names without "(Clone)"); a known atlas name logs a
    /// warning, a known sprite name an error, and the first one stays.
    void Init(const Engine::SpriteAtlas& atlas);
    /// The sprite of exactly that name, or null with a warning.
    Engine::SpritePtr GetSprite(const std::string& name) const;

private:
    std::unordered_map<std::string, Engine::SpritePtr> _spriteMap;
    std::unordered_map<std::string, std::vector<Engine::SpritePtr>> _atlasMap;
};

}  // namespace KQ
