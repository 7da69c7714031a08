/*
 * Copies a sprite's material and writes two colours, scale, type and direction into the copy, on
 * enabling and again whenever Refresh is called.
 */
#include "Project/Scripts/UI/SpriteGradientOptimized.h"

#include "engine/core/SceneObject.h"
#include "engine/media/SpriteRenderer.h"

namespace Vorn::UI {

void SpriteGradientOptimized::OnEnable() {
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    const Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    // The renderer's own copy, so that sprites sharing a material keep their own gradients.
    propBlock = renderer && renderer->SharedMaterial() ? std::make_shared<Engine::Material>(*renderer->SharedMaterial())
                                                       : std::make_shared<Engine::Material>("Sprites/Gradient");
    UpdateGradientProperties();
}

void SpriteGradientOptimized::Refresh(Engine::Color start, Engine::Color end) {
    startColor = start;
    endColor = end;
    UpdateGradientProperties();
}

void SpriteGradientOptimized::UpdateGradientProperties() {
    Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    // Before OnEnable there is neither renderer nor material, so an early Refresh only stores its
    // colours; OnEnable then writes them. A sprite object without a renderer also stops here.
    if (!renderer || !propBlock) return;
    propBlock->SetColor("_StartColor", startColor);
    propBlock->SetColor("_EndColor", endColor);
    propBlock->SetFloat("_GradientScale", gradientScale);
    propBlock->SetFloat("_GradientType", gradientType == GradientType::Radial ? 1.0f : 0.0f);
    propBlock->SetVector("_Direction", {direction.x, direction.y, 0.0f});
    renderer->SetSharedMaterial(propBlock);
}

}  // namespace Vorn::UI
