#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A sprite (or a plain rectangle without one) tinted by its colour; a filled image shows only
/// `FillAmount` of itself.
class Image : public Clonable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;
    Image(const Image&) = default;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    /// The sprite's name; empty without one.
    std::string SpriteName() const { return _sprite ? _sprite->Name() : std::string(); }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    /// Which end the fill starts from (0: left or bottom, 1: right or top; radial: the quarter).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) { _fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

private:
    SpritePtr _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

}  // namespace Engine
