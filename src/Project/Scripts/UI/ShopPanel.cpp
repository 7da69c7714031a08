/*
 * Fades the shop in and out as a tab, and shows it through BasePopup as a popup. Both fades share
 * `_tweener`, so each one kills the fade before it and two never work on the same canvas group.
 */
#include "Project/Scripts/UI/ShopPanel.h"

#include "Project/Scripts/UI/Fade_Panel.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Vorn::UI::Shop {

void ShopPanel::Awake() {
    BasePopup::Awake();
    HideOnClick(_closeButton.Get());
}

void ShopPanel::OnDestroy() {
    BasePopup::OnDestroy();
    if (auto t = std::exchange(_tweener, nullptr)) t->Kill();
}

void ShopPanel::EnablePanel() {
    // The close button lies in the backdrop, so a tab shows neither.
    SetBackgroundActive(false);
    if (auto t = std::exchange(_tweener, nullptr)) t->Kill();
    _tweener = Fade_Panel::In(GetSceneObject(), _selfCanvasGroup.Get(), kFadeSeconds);
}

void ShopPanel::DisablePanel() {
    if (auto t = std::exchange(_tweener, nullptr)) t->Kill();
    _tweener = Fade_Panel::Out(GetSceneObject(), _selfCanvasGroup.Get(), kFadeSeconds);
}

void ShopPanel::Show(bool /*isAnimation*/) { BasePopup::Show(false); }

void ShopPanel::SetBackgroundActive(bool isActive) {
    if (auto* background = _background.Get()) background->SetActive(isActive);
}

}  // namespace Vorn::UI::Shop
