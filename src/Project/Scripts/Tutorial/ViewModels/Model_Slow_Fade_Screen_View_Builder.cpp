#include "Project/Scripts/Tutorial/ViewModels/Model_Slow_Fade_Screen_View_Builder.h"

#include "Project/Scripts/Tutorial/ViewModels/Model_Slow_Fade_Screen_View.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Tutorial::ViewModels {

namespace {

using W = UI::Widgets_Game_UI;
constexpr float kFrame = 4.0f;
constexpr float kTipWidth = 460.0f;

/// A strip along one edge of `parent`, following its size.
void Edge(const char* name, Engine::SceneObject& parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
          Engine::Vector2 size) {
    auto& edge = W::Node(name, parent, {0, 0}, size);
    auto& rect = *edge.GetComponent<Engine::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    W::Panel(edge, W::kMarker).SetRaycastTarget(false);
}

}  // namespace

void Model_Slow_Fade_Screen_View_Builder::Register() {
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        auto& rootRect = root.AddComponent<Engine::RectTransform>();
        rootRect.SetAnchorMin({0, 0});
        rootRect.SetAnchorMax({1, 1});
        rootRect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<Model_Slow_Fade_Screen_View>();
        // Takes every press but the click catcher's.
        view._background = &W::Panel(W::Full("Background", root), view._alphaColor);
        view._screenAreaToClick = &W::Icon("AreaToClick", root, {0, 0}, {100, 100}, W::kButton);
        auto& circle = W::Icon("AreaToClickCircle", root, {0, 0}, {100, 100}, Engine::Color{1, 1, 1, 0.3f});
        circle.SetSprite(Engine::Sprite::Named("tutorial_circle"));
        circle.GetSceneObject().SetActive(false);
        view._screenAreaToClckCircle = &circle;

        auto& catcher = W::Node("Button", root, {0, 0}, {100, 100});
        auto& face = W::Panel(catcher, Engine::Color{1, 1, 1, 0});
        catcher.AddComponent<Engine::Button>().SetTargetGraphic(&face);
        view._button = catcher.GetComponent<Engine::RectTransform>();
        // First text under the button: the label a tap by text finds.
        auto& label = W::Label("Label", catcher, {0, 0}, {100, 100}, 26, "");
        auto& labelRect = *label.GetRectTransform();
        labelRect.SetAnchorMin({0, 0});
        labelRect.SetAnchorMax({1, 1});
        labelRect.SetSizeDelta({0, 0});
        view._targetLabel = &label;
        Edge("FrameTop", catcher, {0, 1}, {1, 1}, {2 * kFrame, kFrame});
        Edge("FrameBottom", catcher, {0, 0}, {1, 0}, {2 * kFrame, kFrame});
        Edge("FrameLeft", catcher, {0, 0}, {0, 1}, {kFrame, 2 * kFrame});
        Edge("FrameRight", catcher, {1, 0}, {1, 1}, {kFrame, 2 * kFrame});

        // The line over the button, on a panel of its own so it reads over anything. It ends where
        // the button ends: the button stands at the right edge of the screen.
        auto& tip = W::Node("Tip", catcher, {0, 64}, {kTipWidth, 76});
        auto& tipRect = *tip.GetComponent<Engine::RectTransform>();
        tipRect.SetAnchorMin({1, 1});
        tipRect.SetAnchorMax({1, 1});
        tipRect.SetAnchoredPosition({-kTipWidth / 2, 56});
        W::Panel(tip, W::kPanel).SetRaycastTarget(false);
        W::Term("Text", tip, {0, 0}, {kTipWidth - 20, 70}, 24, kTipTerm);
    });
}

}  // namespace Vorn::Tutorial::ViewModels
