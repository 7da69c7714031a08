/*
 * Keeps the rich text found at wake-up and hands its shown text to Links_Privacy on a click;
 * without one, clicks do nothing.
 */
#include "sdk/Scripts/UI/UILinkText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Internal/Utils/Links_Privacy.h"

namespace VESTRA::UI {

void UILinkText::Awake() { _text = GetComponent<Engine::RichText>(); }

void UILinkText::OnPointerClick(Engine::PointerEventData& /*data*/) {
    if (auto* text = _text.Get()) Internal::Utils::Links_Privacy::Open(text->ShownText(), "OnPointerClick");
}

}  // namespace VESTRA::UI
