#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Image;
}

namespace Vorn::UI {

/// A glow that turns 5 degrees per second and breathes between its full size and 0.7 of it.
class GlowEffect : public Engine::Clonable<GlowEffect> {
public:
    GlowEffect() = default;

    float rotateSpeed = 5.0f;
    float scaleSpeed = 0.2f;
    bool getS = true;
    float reSize = 0.7f;
    /// Size units short of each end at which the breath turns.
    float epsilon = 10.0f;

    Engine::Vector2 StartSize() const { return startSize; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector2 startSize{};
    Engine::Vector2 targetSize{};
    Engine::Handle<Engine::Image> _image;

    VORN_SCENE_FIELDS(rotateSpeed, scaleSpeed, getS, reSize, epsilon)
};

}  // namespace Vorn::UI
