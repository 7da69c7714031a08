#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A texture shown whole (a video's picture, a picture made at run time), tinted by its colour.
class RawImage : public Clonable<RawImage, Graphic> {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    /// The texture's name; empty without one.
    std::string TextureName() const { return _texture ? _texture->name : std::string(); }

private:
    std::shared_ptr<const Texture> _texture;
};

}  // namespace Engine
