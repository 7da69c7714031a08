/*
 * Flattens the sprites of every atlas added into one map by name, so a lookup needs no atlas name
 * and sprite names compete across atlases.
 */
#include "Plugins/KQ/Runtime/Manager_Atlas.h"

#include "engine/core/Log.h"

namespace KQ {

namespace {
std::string WithoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Searching again from the cut also catches a marker that slides into its place:
    // "Icon(Clone)(Clone)" is cut twice at position 4 and gives "Icon".
    for (std::size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
        name.erase(at, kClone.size());
    return name;
}
}  // namespace

void Manager_Atlas::Init(const Engine::SpriteAtlas& atlas) {
    std::vector<Engine::SpritePtr> sprites = atlas.GetSprites();
    const std::string atlasName = WithoutClone(atlas.Name());
    if (_atlasMap.contains(atlasName)) Engine::Log::Warning("[Atlas] 相同图集: " + atlas.Name());
    else _atlasMap.emplace(atlasName, sprites);
    // Runs for a known atlas name too, so a second atlas of that name still adds the sprites whose
    // names are new.
    for (const Engine::SpritePtr& sprite : sprites) {
        const std::string name = WithoutClone(sprite->Name());
        if (_spriteMap.contains(name)) {
            Engine::Log::Error("[Atlas] 重复图片: " + name);
            continue;
        }
        _spriteMap.emplace(name, sprite);
    }
}

Engine::SpritePtr Manager_Atlas::GetSprite(const std::string& name) const {
    const auto it = _spriteMap.find(name);
    if (it != _spriteMap.end()) return it->second;
    Engine::Log::Warning("[Atlas] 没有找到图片: " + name);
    return nullptr;
}

}  // namespace KQ
