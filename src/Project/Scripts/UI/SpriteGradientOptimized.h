#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Material.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorn::UI {

enum class GradientType : int { Linear = 0, Radial = 1 };

/// A two-colour gradient over a sprite: the values go to the sprite's own material, whose shader
/// draws the gradient.
class SpriteGradientOptimized : public Engine::Clonable<SpriteGradientOptimized> {
public:
    SpriteGradientOptimized() = default;

    /// Stores both colours and writes every gradient value.
    void Refresh(Engine::Color start, Engine::Color end);
    void UpdateGradientProperties();

    Engine::Color startColor{1, 1, 1, 1};
    Engine::Color endColor{1, 0, 0, 1};
    /// 0..1.
    float gradientScale = 0.5f;
    GradientType gradientType = GradientType::Linear;
    Engine::Vector2 direction{1, 0};

protected:
    void OnEnable() override;

private:
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::MaterialPtr propBlock;

    VORN_SCENE_FIELDS(startColor, endColor, gradientScale, gradientType, direction)
};

}  // namespace Vorn::UI
