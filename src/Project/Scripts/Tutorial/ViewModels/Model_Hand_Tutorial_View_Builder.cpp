/*
 * Builds the hand's template from plain coloured rectangles and a ring sprite. Register gives the
 * root its own canvas and the view, adds the ring and the hand as siblings, and hands both to the
 * view to animate. The hand's pieces hang from one node at the origin, so they scale and move as
 * one.
 */
#include "Project/Scripts/Tutorial/ViewModels/Model_Hand_Tutorial_View_Builder.h"

#include "Project/Scripts/Tutorial/Controller_Tutorial_Builder.h"
#include "Project/Scripts/Tutorial/ViewModels/Model_Hand_Tutorial_View.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Vorn::Tutorial::ViewModels {

namespace {
constexpr Engine::Color kSkin{1.0f, 0.86f, 0.72f, 1.0f};
constexpr Engine::Color kEdge{0.16f, 0.1f, 0.08f, 0.85f};
constexpr float kEdgeWidth = 3.0f;

// One rectangle of the hand, its position being the centre: the finger, 52 high and centred 26
// below the origin, reaches from -52 up to 0.
struct Piece {
    const char* name;
    Engine::Vector2 position, size;
};
// The index finger points straight up to the origin; palm and thumb below it.
constexpr Piece kHand[] = {
    {"Finger", {0, -26}, {18, 52}}, {"Palm", {8, -68}, {48, 42}}, {"Thumb", {-22, -58}, {14, 30}}};
}  // namespace

void Model_Hand_Tutorial_View_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        root.AddComponent<Engine::RectTransform>().SetSizeDelta({0, 0});
        // Its own sorting: made before the darkening view, it still shows over it.
        auto& canvas = root.AddComponent<Engine::Canvas>();
        canvas.SetOverrideSorting(true);
        // One above the runner's canvas: 100 + 1 = 101.
        canvas.SetSortingOrder(Controller_Tutorial_Builder::kSortingOrder + 1);
        auto& view = root.AddComponent<Model_Hand_Tutorial_View>();
        auto& circle = W::Icon("Circle", root, {0, 0}, {64, 64}, Engine::Color{1, 1, 1, 0.45f});
        circle.SetSprite(Engine::Sprite::Named("tutorial_circle"));
        view._circle = circle.GetRectTransform();
        auto& hand = W::Node("Hand", root, {0, 0}, {0, 0});
        // The edges are all made before the first skin piece, so they lie beneath and no dark line
        // crosses the hand where pieces overlap. The width is added on both sides: the 18 by 52
        // finger gets an edge of 24 by 58.
        for (const Piece& p : kHand)
            W::Icon(std::string(p.name) + "Edge", hand, p.position,
                    {p.size.x + 2 * kEdgeWidth, p.size.y + 2 * kEdgeWidth}, kEdge);
        for (const Piece& p : kHand) W::Icon(p.name, hand, p.position, p.size, kSkin);
        view._hand = hand.GetComponent<Engine::RectTransform>();
    });
}

}  // namespace Vorn::Tutorial::ViewModels
