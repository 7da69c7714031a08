/*
 * Builds two hidden prompts under one canvas that is kept across scene loads. Each gets a holder
 * that stays active and carries the panel component, and below it a screen from Card that starts
 * inactive and holds the visible parts. The builders connect the parts to the component by hand,
 * so a new scene field needs a line here too.
 */
#include "sdk/Scripts/UI/Panels_VESTRA_Builder.h"

#include "engine/core/SceneObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/UI/Middle_Rate_Us_Panel.h"
#include "sdk/Scripts/UI/Panel_Cross_Promotion.h"
#include "sdk/Scripts/UI/Widgets_VESTRA_UI.h"

namespace VESTRA::UI {

namespace {

using W = Widgets_VESTRA_UI;
using Engine::SceneObject;

/// A hidden screen: the game dimmed behind it (taking its clicks) and a card in the middle.
SceneObject& Card(SceneObject& holder, const std::string& name, Engine::Vector2 size, SceneObject*& screen) {
    // Passed back to the caller as the part to switch on and off, while the returned card takes
    // the content.
    screen = &W::Full(name, holder);
    W::Panel(*screen, W::kDim);
    auto& card = W::Node("Card", *screen, {0, 0}, size);
    W::Panel(card, W::kCard);
    // Off from the start; the callers go on adding children under the inactive screen.
    screen->SetActive(false);
    return card;
}

void BuildCrossPromotion(SceneObject& root) {
    // The player and the panel sit on an object that stays on: the video prepares while hidden.
    auto& holder = W::Full("CrossPromotion", root);
    auto& player = holder.AddComponent<Engine::VideoPlayer>();
    // The video repeats until the panel stops it.
    player.SetLooping(true);
    SceneObject* screen = nullptr;
    auto& card = Card(holder, "CrossPromo", {500, 860}, screen);
    auto& headline = W::Label("Headline", card, {0, 350}, {370, 100}, 28, "Try our other game", W::kInk);
    headline.SetFontStyle(Engine::RichText::Bold);
    auto& video = W::Node("Video", card, {0, 10}, {440, 560}).AddComponent<Engine::RawImage>();
    // The picture only shows the video, so it is kept out of click detection.
    video.SetRaycastTarget(false);
    auto& play = W::Button("PlayButton", card, {0, -350}, {340, 90}, "Play now");
    // The card reaches 250 and 430 from its middle and this button 240 and 420, which puts it 10
    // units inside the top right corner.
    auto& close = W::Button("CloseButton", card, {215, 395}, {50, 50}, "X", W::kSecondary, W::kInk, 22);

    auto& panel = holder.AddComponent<Panel_Cross_Promotion>();
    panel.Player = &player;
    panel.HeadlineText = &headline;
    // The play button's own caption, so the offer's words replace "Play now".
    panel.ButtonText = &W::LabelOf(play);
    panel.Image = &video;
    // The screen and not the holder, since switching off the holder would take the player and the
    // panel component with it.
    panel.CrossPromoGO = screen;
    panel.PlayButton = &play;
    panel.CloseButton = &close;
}

void BuildRateUs(SceneObject& root) {
    auto& holder = W::Full("MiddleRateUs", root);
    SceneObject* screen = nullptr;
    auto& card = Card(holder, "RateUsPanel", {460, 400}, screen);
    auto& title = W::Label("Title", card, {0, 130}, {400, 70}, 30, "Enjoying the game?");
    title.SetFontStyle(Engine::RichText::Bold);
    // Open replaces these words with the configured text.
    auto& review = W::Label("ReviewText", card, {0, 30}, {400, 90}, 26, "Please rate us");
    // Two buttons 190 wide, centred 105 to each side, leave a gap of 20 and together span 400, the
    // width of the labels.
    auto& yes = W::Button("YesButton", card, {-105, -110}, {190, 84}, "Yes");
    auto& no = W::Button("NoButton", card, {105, -110}, {190, 84}, "No", W::kSecondary, W::kInk);

    auto& panel = holder.AddComponent<Middle_Rate_Us_Panel>();
    panel._panel = screen;
    panel._reviewText = &review;
    panel._yesButton = &yes;
    panel._noButton = &no;
}

}  // namespace

void Panels_VESTRA_Builder::Build(SceneObject& root) {
    root.AddComponent<Engine::RectTransform>();
    // Canvas and raycaster sit on the root, so both prompts share one sorting order and one source
    // of clicks.
    root.AddComponent<Engine::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<Engine::GraphicRaycaster>();
    root.DontDestroyOnLoad();
    BuildCrossPromotion(root);
    BuildRateUs(root);
}

}  // namespace VESTRA::UI
