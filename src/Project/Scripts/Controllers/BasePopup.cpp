/*
 * Moves a popup between shown and hidden, with optional scale and fade tweens. Awake stores the
 * parent the popup starts under, Show returns it there, and Hide ends in EndHide, which parks it
 * and hands it back to the manager. The two tween fields are shared by both directions, and an
 * animated change stops the tweens they hold before starting new ones.
 */
#include "Project/Scripts/Controllers/BasePopup.h"

#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Vorn::Controllers {

void BasePopup::Construct(Engine::Named<Engine::Transform, "HideParent"> hideParentTransform,
                          Controller_Popup& manager) {
    hideParent = &static_cast<Engine::Transform&>(hideParentTransform);
    popupManager = &manager;
}

void BasePopup::InjectDependencies(Engine::DiContainer& container) {
    // A popup placed in a scene by hand (not made by the manager) may have neither; it then only
    // shows and hides itself.
    hideParent = container.TryResolve<Engine::Transform>("HideParent");
    popupManager = container.TryResolve<Controller_Popup>();
}

void BasePopup::Awake() { originalParent = GetTransform().Parent(); }

void BasePopup::HideOnClick(Engine::Button* button) {
    if (!button) return;
    // The listener holds a handle rather than this: if the popup is gone when the button is
    // clicked, Get yields null and nothing happens.
    Engine::Handle<BasePopup> self(this);
    button->OnClick().AddListener([self] {
        if (auto* popup = self.Get()) popup->Hide(true);
    });
}

void BasePopup::OnDestroy() { KillTweens(); }

// Each field is emptied before Kill, so code reached from Kill no longer sees the old tween.
void BasePopup::KillTweens() {
    if (auto t = std::exchange(_scaleTween, nullptr)) t->Kill();
    if (auto t = std::exchange(_fadeTween, nullptr)) t->Kill();
}

void BasePopup::Show(bool isAnimation) {
    // A hide may still be running; left alive, its scale tween would complete into EndHide and
    // park the popup just shown.
    KillTweens();
    GetTransform().SetParent(originalParent, false);
    GetSceneObject().SetActive(true);
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
    auto* window = content.Get();
    auto* background = backgroundCanvasGroup.Get();
    if (!isAnimation || !window || !background) return;
    window->GetTransform().SetLocalScale({0, 0, 0});
    _scaleTween = Engine::Tweens::Scale(window->GetTransform(), Engine::Vector3{1, 1, 1}, kScaleSeconds)
                      ->SetEase(Engine::Ease::OutBack);
    background->SetAlpha(0.0f);
    _fadeTween = Engine::Tweens::Fade(*background, 1.0f, kFadeSeconds)->SetEase(Engine::Ease::Linear);
}

void BasePopup::Hide(bool isAnimation) {
    // From the first moment of hiding the popup takes no clicks: a second tap on a button that is
    // scaling out would run its action again (pay twice).
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
    auto* window = content.Get();
    auto* background = backgroundCanvasGroup.Get();
    if (!isAnimation || !window || !background) {
        EndHide();
        return;
    }
    KillTweens();
    // A show may have been stopped halfway, so the window is set to full size before it shrinks.
    window->GetTransform().SetLocalScale({1, 1, 1});
    Engine::Handle<BasePopup> self(this);
    // EndHide hangs on the scale tween because it is the longer one, 0.35 s against 0.2 s for the
    // fade; ending with the fade would cut the window off 0.15 s early.
    _scaleTween = Engine::Tweens::Scale(window->GetTransform(), Engine::Vector3{0, 0, 0}, kScaleSeconds)
                      ->SetEase(Engine::Ease::InBack)
                      ->OnComplete([self] {
                          if (auto* popup = self.Get()) popup->EndHide();
                      });
    background->SetAlpha(1.0f);
    _fadeTween = Engine::Tweens::Fade(*background, 0.0f, kFadeSeconds)->SetEase(Engine::Ease::Linear);
}

void BasePopup::EndHide() {
    _scaleTween.reset();
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
    if (hideParent) GetTransform().SetParent(hideParent, false);
    GetSceneObject().SetActive(false);
    // Comes last, so the pool receives a popup that is already parked and inactive.
    if (popupManager) popupManager->ReturnToPool(*this);
}

void BasePopup::ResetState() {
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace Vorn::Controllers
