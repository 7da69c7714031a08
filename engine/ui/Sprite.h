#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

/// An image in memory, known by name and size; front ends choose how to show a name.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

/// A part of a texture drawn as one picture. Shared and immutable: compare sprites by pointer.
class Sprite {
public:
    /// `rect` in texture pixels; `pivot` as a fraction of the rect; `pixelsPerUnit` maps pixels to
    /// world units for sprite renderers.
    static std::shared_ptr<const Sprite> Create(std::string name, std::shared_ptr<const Texture> texture, Rect rect,
                                                Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    /// A sprite covering a whole new square texture of the same name; for pictures known only by name.
    static std::shared_ptr<const Sprite> Named(std::string name, int pixels = 100);
    /// Every non-empty name a sprite was made with since the start: the pictures the content and
    /// the builders ask for, so that a check can find each one's art. Main thread only.
    static const std::set<std::string>& NamesMade();

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    Rect TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    Sprite() = default;

    std::string _name;
    std::shared_ptr<const Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100.0f;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
