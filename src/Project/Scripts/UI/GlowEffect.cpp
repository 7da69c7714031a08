/*
 * Turns an image steadily while its size swings between the starting size and reSize times that.
 * Start works out both ends; Update turns the image, then takes one eased step towards the end
 * that getS selects or, once within epsilon of it, flips getS instead of moving.
 */
#include "Project/Scripts/UI/GlowEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

void GlowEffect::Start() {
    _image = GetComponent<Engine::Image>();
    if (auto* rect = GetComponent<Engine::RectTransform>()) startSize = {rect->GetRect().width, rect->GetRect().height};
    targetSize = {startSize.x * reSize, startSize.y * reSize};
}

void GlowEffect::Update() {
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    auto angles = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({angles.x, angles.y, angles.z + rotateSpeed * dt});
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const Engine::Vector2 size = rect->SizeDelta();
    // Clamped to 1 so that a long frame lands on the end and not beyond it. With t at 0.1, a width
    // of 100 heading for 80 goes to 98, then 96.2.
    const float t = std::clamp(scaleSpeed * dt, 0.0f, 1.0f);
    auto lerp = [t](Engine::Vector2 a, Engine::Vector2 b) {
        return Engine::Vector2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    if (getS) {
        // Only widths are compared, and the target is taken to be the smaller end, as with a
        // reSize below 1. Each step closes just part of the gap, so epsilon decides when the end
        // counts as reached.
        if (size.x - targetSize.x <= epsilon) getS = false;
        else rect->SetSizeDelta(lerp(size, targetSize));
    } else {
        if (startSize.x - size.x <= epsilon) getS = true;
        else rect->SetSizeDelta(lerp(size, startSize));
    }
}

}  // namespace Vorn::UI
