/*
 * Animates a tab's icon between its resting and its selected look. Awake records the resting
 * position and scale, and Setup derives its targets from these instead of the current values, so
 * repeated or interrupted calls don't add up. Awake therefore has to run before the first Setup.
 */
#include "Project/Scripts/UI/Navigate_Button.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

void Navigate_Button::Awake() {
    if (auto* icon = m_icon.Get()) {
        if (auto* rect = icon->GetRectTransform()) _originIconPos = rect->AnchoredPosition();
        _originIconScale = icon->GetTransform().LocalScale();
    }
}

void Navigate_Button::OnDestroy() {
    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
}

void Navigate_Button::Setup(bool isSelected, bool isComplete) {
    // A sequence still running would pull the icon towards its former targets.
    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
    auto* icon = m_icon.Get();
    auto* rect = icon ? icon->GetRectTransform() : nullptr;
    if (!icon || !rect) return;
    const Engine::Vector3 scale = isSelected ? Engine::Vector3{1.1f, 1.1f, 1.1f} : _originIconScale;
    // A resting y of 10 gives 30 when selected.
    const float y = isSelected ? _originIconPos.y + 20.0f : _originIconPos.y;
    _sequence =
        Engine::Tweens::NewSequence()
            ->Append(Engine::Tweens::Scale(icon->GetTransform(), scale, m_AnimationTime))
            ->Join(Engine::Tweens::ColorTo(*icon, isSelected ? m_SelectedColor : m_UnSelectedColor, m_AnimationTime))
            ->Join(Engine::Tweens::AnchorPosY(*rect, y, m_AnimationTime));
    // Jumps straight to the end values.
    if (isComplete) _sequence->Complete();
}

}  // namespace Vorn::UI
