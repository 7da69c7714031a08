/*
 * Looks up shader properties in one map per value type, so one name can hold a float and a colour
 * at once; a lookup never adds an entry.
 */
#include "engine/ui/Material.h"

namespace Engine {

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? fallback : it->second;
}

Vector3 Material::GetVector(const std::string& property) const {
    auto it = _vectors.find(property);
    return it == _vectors.end() ? Vector3{} : it->second;
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? nullptr : it->second;
}

// True for a value of whichever type, so GetFloat may still return its fallback; a texture set to
// null counts too.
bool Material::HasProperty(const std::string& property) const {
    return _floats.count(property) || _colors.count(property) || _vectors.count(property) || _textures.count(property);
}

}  // namespace Engine
