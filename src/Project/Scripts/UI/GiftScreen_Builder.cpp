/*
 * Lays out the gift offer under the canvas: a dimmed full-size backdrop, the gift's picture and
 * two buttons wired to the GiftScreen added here. The component is added before the buttons
 * because their clicks bind to it.
 */
#include "Project/Scripts/UI/GiftScreen_Builder.h"

#include "Project/Scripts/UI/GiftScreen.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

GiftScreen& GiftScreen_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    auto& object = W::Full("GiftScreen", canvas);
    W::Panel(object, W::kDim);
    auto& gift = object.AddComponent<GiftScreen>();
    gift._giftSprite = &W::Panel(W::Node("Gift", object, {0, 80}, {160, 160}), Engine::Color::White());
    W::OnClick(W::Button("Accept", object, {0, -100}, {300, 80}, "watch_video"), &gift,
               &GiftScreen::OnAcceptButtonClicked);
    W::OnClick(W::Button("Close", object, {0, -200}, {300, 70}, "no_thanks", W::kMuted), &gift, &GiftScreen::Disable);
    // The offer starts closed, until Enable or TryEnableScreen activates it.
    object.SetActive(false);
    return gift;
}

}  // namespace Vorn::UI
