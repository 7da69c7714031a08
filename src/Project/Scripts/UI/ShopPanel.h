#pragma once

#include "Project/Scripts/Controllers/BasePopup.h"
#include "Project/Scripts/UI/IMainMenuPanel.h"
#include "Project/Scripts/UI/IShopPanel.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI::Shop {

/// The shop: the coin-priced and the real-money tiles with the player's currencies. The left tab
/// of the main screen, and a popup with a backdrop over a run (when gold runs short there).
class ShopPanel : public Engine::Clonable<ShopPanel, Controllers::BasePopup>, public IShopPanel, public IMainMenuPanel {
public:
    static constexpr float kFadeSeconds = 0.5f;

    ShopPanel() = default;

    // tab
    void EnablePanel() override;
    void DisablePanel() override;
    Engine::Transform& GetPanelTransform() override { return GetTransform(); }

    // popup
    /// Shown through the base without its open animation, whatever is asked.
    void Show(bool isAnimation) override;
    void SetBackgroundActive(bool isActive);

    // scene values
    Engine::Handle<Engine::CanvasGroup> _selfCanvasGroup;
    /// The backdrop, shown only over a run; it holds the popup's way back.
    Engine::Handle<Engine::SceneObject> _background;
    Engine::Handle<Engine::Button> _closeButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::TweenPtr _tweener;

    VORN_SCENE_FIELDS(_selfCanvasGroup, _background, _closeButton)
};

}  // namespace Vorn::UI::Shop
