/*
 * Builds the no-connection banner from two rectangles of equal size on the same canvas. The target
 * carries no graphic and only marks the shown position; the banner object starts at the hidden one
 * and is handed the target's rectangle.
 */
#include "Project/Scripts/UI/Up_Check_Connection_Pop_Builder.h"

#include "Project/Scripts/Advertising/Up_Check_Connection_Pop.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "Project/Scripts/Utils/Terms_Script.h"
#include "engine/ui/Image.h"

namespace Vorn::UI {

Advertising::Up_Check_Connection_Pop& Up_Check_Connection_Pop_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    constexpr Engine::Vector2 kSize{480, 80};
    auto& target = W::Node("Up_Check_Connection_Pop_Target", canvas, {0, kShownY}, kSize);
    auto& object = W::Node("Up_Check_Connection_Pop", canvas, {0, kHiddenY}, kSize);
    W::Panel(object, Engine::Color{0.72f, 0.22f, 0.20f, 1.0f}).SetRaycastTarget(false);
    // Ten pixels stay free on each side: 480 − 20 leaves 460 for the text.
    W::Term("Text", object, {0, 0}, {kSize.x - 20, kSize.y}, 28, Utils::Terms_Script::no_internet);
    auto& banner = object.AddComponent<Advertising::Up_Check_Connection_Pop>();
    banner.SetTargetRect(target.GetComponent<Engine::RectTransform>());
    return banner;
}

}  // namespace Vorn::UI
