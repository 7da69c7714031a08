/*
 * Builds the rating prompt: a dimmed backdrop and a window with two texts, five star buttons, rate
 * and close, wired to the panel component. The star images enter the panel's list in index order,
 * so a tap on star i reaches OnStarClicked(i), which repaints that same list. The prompt is
 * returned inactive with its stars grey.
 */
#include "Project/Scripts/UI/Panel_Rate_Us_Builder.h"

#include <string>

#include "Project/Scripts/UI/Panel_Rate_Us.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

Panel_Rate_Us& Panel_Rate_Us_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    constexpr int kStars = 5;
    constexpr float kStarSize = 64, kStarStep = 76;
    // Under this tint the red picture stays red and the grey one turns grey.
    constexpr Engine::Color kStarTint{0.9f, 0.45f, 0.45f, 1.0f};

    auto& object = W::Full("Panel_Rate_Us", canvas);
    W::Panel(object, W::kDim);
    auto& panel = object.AddComponent<Panel_Rate_Us>();
    panel.redIcon = Engine::Sprite::Named(kRedIcon);
    panel._grayIcon = Engine::Sprite::Named(kGrayIcon);
    auto& window = W::Node("Content", object, {0, 0}, {460, 460});
    W::Panel(window, W::kPanel);
    W::Term("Title", window, {0, 180}, {420, 56}, 38, "rate_us");
    W::Term("Text", window, {0, 115}, {420, 70}, 24, "RATE_US_TEXT");
    // The star listeners hold this handle rather than a reference, so a tap does nothing once the
    // panel is gone.
    Engine::Handle<Panel_Rate_Us> handle(&panel);
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on x = 0: with (5 - 1) / 2 = 2 the stars stand at -152, -76, 0, 76 and
        // 152, leaving 12 between neighbours.
        const Engine::Vector2 at{kStarStep * (static_cast<float>(i) - (kStars - 1) / 2.0f), 20};
        auto& star = W::Button("Star_" + std::to_string(i + 1), window, at, {kStarSize, kStarSize}, "", kStarTint);
        // Relies on W::Button putting an Image on the button's own object.
        auto& image = *star.GetComponent<Engine::Image>();
        image.SetSprite(panel._grayIcon);
        panel._stars.emplace_back(&image);
        star.OnClick().AddListener([handle, i] {
            if (auto* p = handle.Get()) p->OnStarClicked(i);
        });
        // Beside the button, not in it: the star keeps its name as the thing to tap.
        W::Label("Glyph_" + std::to_string(i + 1), window, at, {kStarSize, kStarSize}, 44, "\u2605");
    }
    W::OnClick(W::Button("Rate", window, {0, -90}, {300, 80}, "rate_now", W::kDone), &panel,
               &Panel_Rate_Us::OnRateClickedHandler);
    W::OnClick(W::Button("Close", window, {0, -180}, {300, 64}, "no_thanks", W::kMuted), &panel,
               &Panel_Rate_Us::OnCloseClickHandler);
    object.SetActive(false);
    return panel;
}

}  // namespace Vorn::UI
