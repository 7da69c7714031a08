/*
 * Builds the loading canvas in code and then keeps its bar and percentage in step with the loading
 * controller. Build creates the widgets, places the controller's spinner among them and stores
 * handles to the moving parts in the component; from then on Update reads Progress() and writes it
 * to both.
 */
#include "Project/Scripts/UI/Loading_Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Project/Scripts/Controllers/Controller_Loading.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIGradient.h"

namespace Vorn::UI {

using Engine::Color;
using W = Widgets_Game_UI;

namespace {

constexpr Color kSkyTop{0.36f, 0.71f, 0.96f, 1.0f};
constexpr Color kSkyBottom{0.69f, 0.89f, 1.0f, 1.0f};
constexpr Color kTitleOutline{0.11f, 0.26f, 0.49f, 1.0f};
constexpr Color kBarTrack{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Color kBarFill{1.0f, 0.78f, 0.18f, 1.0f};

}  // namespace

Loading_Screen& Loading_Screen::Build(Controllers::Controller_Loading& controller) {
    auto& canvas = Engine::SceneObject::Create("Canvas_Loading");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();

    auto& sky = W::Full("Sky", canvas);
    sky.AddComponent<Engine::Image>().SetColor(Color::White());
    sky.AddComponent<Engine::UIGradient>().SetGradient(Engine::Gradient::TwoColors(kSkyTop, kSkyBottom));

    auto& title = W::Label("Title", canvas, {0, 230}, {520, 140}, 110, GameName);
    title.SetFontStyle(Engine::RichText::Bold);
    title.SetOutlineWidth(0.25f);
    title.SetOutlineColor(kTitleOutline);
    W::Icon("Balloon", canvas, {0, 30}, {150, 190}, Color::White()).SetSprite(Engine::Sprite::Named("balloon_red"));

    // The controller turns this icon; it is the one the loading scene already holds.
    Engine::SceneObject* spinner = controller.progress.Get();
    // A controller without an icon gets a new one; either way the next line moves it onto this
    // canvas, so the parent given here is temporary.
    if (!spinner) spinner = &Engine::SceneObject::Create("Progress", &controller.GetTransform());
    spinner->GetTransform().SetParent(&canvas.GetTransform(), false);
    auto& spinRect = spinner->AddComponent<Engine::RectTransform>();
    spinRect.SetAnchoredPosition({0, -190});
    spinRect.SetSizeDelta({72, 72});
    auto& spinImage = spinner->AddComponent<Engine::Image>();
    spinImage.SetSprite(Engine::Sprite::Named("icon_loading"));
    spinImage.SetRaycastTarget(false);
    // Needed for an icon created above, which the controller does not know yet; for one it already
    // held this changes nothing.
    controller.progress = spinner;

    W::Icon("BarTrack", canvas, {0, -290}, {340, 22}, kBarTrack);
    // The fill has the track's exact position and size, so a full bar covers the track edge to
    // edge.
    auto& fill = W::Icon("BarFill", canvas, {0, -290}, {340, 22}, kBarFill);
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    auto& percent = W::Label("Percent", canvas, {0, -335}, {200, 40}, 28, "0 %");
    percent.SetFontStyle(Engine::RichText::Bold);
    percent.SetOutlineWidth(0.25f);
    percent.SetOutlineColor(kTitleOutline);

    auto& screen = canvas.AddComponent<Loading_Screen>();
    screen.loading = &controller;
    screen.bar = &fill;
    screen.percent = &percent;
    return screen;
}

float Loading_Screen::Progress() const {
    const auto* controller = loading.Get();
    if (!controller) return 0.0f;
    // Time counted past the minimum stays at 1. With a minimum of 7 s, 3.5 s counted gives 0.5.
    return std::clamp(controller->CountedTime() / Controllers::Controller_Loading::MinimumLoadingSeconds, 0.0f, 1.0f);
}

void Loading_Screen::Update() {
    const float progress = Progress();
    if (auto* image = bar.Get()) image->SetFillAmount(progress);
    // Rounded down, so 0.999 still shows 99 and 100 appears only once the whole time is counted.
    const int shown = static_cast<int>(std::floor(progress * 100.0f));
    // The text is rebuilt only when the whole percent changes, while the bar moves on each update.
    // The starting value of -1 matches no percent, so the first update always writes.
    if (shown == _shownPercent) return;
    _shownPercent = shown;
    if (auto* text = percent.Get()) text->SetText(std::to_string(shown) + " %");
}

}  // namespace Vorn::UI
