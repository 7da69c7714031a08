#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A shader by name with named properties, as text effects and mesh renderers set them. The model
/// keeps values only; front ends read the ones they understand. Copy one to get a private material.
class Material {
public:
    explicit Material(std::string shaderName) : _shader(std::move(shaderName)), _name(_shader) {}

    const std::string& ShaderName() const { return _shader; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // properties; a read of a property never set gives the fallback
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    void SetColor(const std::string& property, Color value) { _colors[property] = value; }
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;
    void SetVector(const std::string& property, Vector3 value) { _vectors[property] = value; }
    Vector3 GetVector(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture) {
        _textures[property] = std::move(texture);
    }
    std::shared_ptr<const Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // shader keywords
    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) != 0; }

private:
    std::string _shader;
    std::string _name;
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::map<std::string, Vector3> _vectors;
    std::map<std::string, std::shared_ptr<const Texture>> _textures;
    std::set<std::string> _keywords;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
