/*
 * Builds the challenge map under the canvas: a full-size panel, a road on it, and a row of markers
 * that each get three looks and a level label. The references between the components are assigned
 * here by hand, and the screen is returned still inactive.
 */
#include "Project/Scripts/UI/Challenge_Screen_Builder.h"

#include <string>

#include "Project/Scripts/UI/Challenge_Screen.h"
#include "Project/Scripts/UI/Mission_Marker.h"
#include "Project/Scripts/UI/Road_Challenge.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

Challenge_Screen& Challenge_Screen_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    using Engine::Color;
    auto& root = W::Full("Challenge_Screen", canvas);
    root.SetActive(false);
    W::Panel(root, Color{0.16f, 0.30f, 0.26f, 1.0f});
    auto& screen = root.AddComponent<Challenge_Screen>();
    auto& roadObject = W::Full("Road", root);
    auto& road = roadObject.AddComponent<Challenge::Road_Challenge>();
    for (int i = 0; i < kMarkers; ++i) {
        // Even indices sit on the left and odd ones on the right, each 95 above the last: the
        // first marker is at (-110, -330), the second at (110, -235) and the eighth at (110, 335).
        const float x = (i % 2 == 0) ? -110.0f : 110.0f;
        const float y = -330.0f + 95.0f * static_cast<float>(i);
        auto& object = W::Node("Marker_" + std::to_string(i + 1), roadObject, {x, y}, {80, 80});
        auto& marker = object.AddComponent<Challenge::Mission_Marker>();
        // Makes one full-size coloured panel per look, with raycasts off so that the looks
        // themselves take no touches.
        auto state = [&](const char* name, Color color) {
            auto& look = W::Full(name, object);
            W::Panel(look, color).SetRaycastTarget(false);
            return &look;
        };
        marker._completed = state("Completed", W::kDone);
        marker._enabled = state("Enabled", W::kMarker);
        marker._locked = state("Locked", W::kMuted);
        auto& label = W::Label("Level", object, {0, 0}, {80, 50}, 30, "");
        label.SetColorGradient(
            {Engine::ColorGradient::Mode::VerticalGradient, Color::White(), Color::White(), W::kMarker, W::kMarker});
        marker._labelLevel = &label;
        // Appended in level order, so Marker_1 is index 0 of the road's list.
        road._markers.emplace_back(&marker);
    }
    screen._Road = &road;
    return screen;
}

}  // namespace Vorn::UI
