#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class DiContainer;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Vorn::Controllers {

class Controller_Popup;

/// Base of every popup of the game scene. Popups come from Controller_Popup, pooled per class: a
/// popup is either active (under the show parent, visible) or idle (in its pool, under the hide
/// parent, inactive, alpha 0). It goes idle only through Hide.
class BasePopup : public Engine::Clonable<BasePopup>, public Engine::IInjectable {
public:
    /// Seconds of the window's scale-in and scale-out.
    static constexpr float kScaleSeconds = 0.35f;
    /// Seconds of the background's fade.
    static constexpr float kFadeSeconds = 0.2f;

    void Construct(Engine::Named<Engine::Transform, "HideParent"> hideParent, Controller_Popup& popupManager);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Under the original parent, active and visible; with `isAnimation` (and a window and a
    /// background set) the window scales in and the background fades in.
    virtual void Show(bool isAnimation);
    /// The reverse; from its start the popup takes no clicks, and at its end it is parked under the
    /// hide parent and returns to its pool.
    virtual void Hide(bool isAnimation);
    /// Local position 0, scale 1.
    virtual void ResetState();

    // scene values
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    /// The dimming background; optional.
    Engine::Handle<Engine::CanvasGroup> backgroundCanvasGroup;
    /// The window that scales in and out; optional.
    Engine::Handle<Engine::SceneObject> content;

    Engine::Transform* HideParent() const { return hideParent; }
    Engine::Transform* OriginalParent() const { return originalParent; }

protected:
    BasePopup() = default;

    /// The creation hook: records the parent the popup was made under.
    void Awake() override;
    /// A click of `button` (when set) hides the popup, animated: its way out.
    void HideOnClick(Engine::Button* button);
    void OnDestroy() override;

    Engine::Transform* hideParent = nullptr;
    Controller_Popup* popupManager = nullptr;
    Engine::Transform* originalParent = nullptr;

private:
    void EndHide();
    void KillTweens();

    Engine::TweenPtr _scaleTween;
    Engine::TweenPtr _fadeTween;

    VORN_SCENE_FIELDS(canvasGroup, backgroundCanvasGroup, content)
};

}  // namespace Vorn::Controllers
