/*
 * Builds the in-run display as a tree of scene objects under the canvas and gives the panel
 * component pointers to the widgets it will drive. Build puts Panel_Arcade_Game on a root, with a
 * content node for the score, labels, progress rows and rocket gauge. The home button, the slider
 * template and the revive text hang on the root beside that node, so hiding the content leaves
 * them alone. The root is returned inactive with these fields already set.
 */
#include "Project/Scripts/UI/Panel_Arcade_Game_Builder.h"

#include "Project/Scripts/UI/LevelProgressSlider.h"
#include "Project/Scripts/UI/Panel_Arcade_Game.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace Vorn::UI {

namespace {
using W = Widgets_Game_UI;

/// The inactive template of one stage's progress slider, copied per stage.
LevelProgressSlider& StageSlider(Engine::SceneObject& hudObject) {
    // Parented to the display's root, not to the progress row, so the row's layout group does not
    // place the template among its entries.
    auto& sliderObject = W::Node("StageSlider", hudObject, {0, 0}, {80, 14});
    W::Panel(sliderObject, W::kTrack);
    auto& slider = sliderObject.AddComponent<LevelProgressSlider>();
    slider.Slider = &sliderObject.AddComponent<Engine::Slider>();
    auto& pass = W::Node("Pass", sliderObject, {40, 0}, {18, 18});
    W::Panel(pass, W::kDone);
    auto& normal = W::Node("Normal", sliderObject, {40, 0}, {18, 18});
    W::Panel(normal, Engine::Color::White());
    auto& handle = W::Node("Handle", sliderObject, {0, 12}, {12, 12});
    W::Panel(handle, W::kMarker);
    // Pass and Normal share one position and size, so they overlap whenever both are active.
    slider._passImage = &pass;
    slider._normalImage = &normal;
    slider._handle = &handle;
    sliderObject.SetActive(false);
    return slider;
}

// White over the pale skies of the stages: a dark edge keeps it readable.
Engine::RichText& Outlined(Engine::RichText& text) {
    text.SetOutlineColor({0.17f, 0.18f, 0.26f, 0.75f});
    text.SetOutlineWidth(0.25f);
    return text;
}
}  // namespace

Panel_Arcade_Game& Panel_Arcade_Game_Builder::Build(Engine::SceneObject& canvas) {
    auto& hudObject = W::Full("HUD", canvas);
    auto& hud = hudObject.AddComponent<Panel_Arcade_Game>();
    auto& game = W::Full("GameContent", hudObject);
    hud._gameContent = &game;
    hud._scoreText = &Outlined(W::Label("Score", game, {0, 400}, {400, 70}, 52, "0"));
    hud._levelText = &Outlined(W::Label("Stages", game, {-180, 440}, {160, 40}, 24, ""));
    hud._chapterText = &Outlined(W::Label("Chapter", game, {180, 440}, {160, 40}, 24, ""));
    auto& progress = W::Node("Progress", game, {0, 340}, {460, 20});
    auto& layout = progress.AddComponent<Engine::LayoutGroup>();
    layout.SetAxis(Engine::LayoutGroup::Axis::Horizontal);
    layout.SetSpacing(6);
    hud._ProgressContent = &progress;
    // Same place and size as the progress row, but without a layout group: what is put here keeps
    // the position it is given.
    hud._pointContent = &W::Node("Points", game, {0, 340}, {460, 20});
    hud._levelProgress = &StageSlider(hudObject);
    auto& home =
        W::OnClick(W::Button("Home", hudObject, {-220, 440}, {70, 60}, ""), &hud, &Panel_Arcade_Game::OnHomeClick);
    hud._homeButton = &home.GetSceneObject();
    auto& charge = W::Node("RocketCharge", game, {220, -300}, {60, 200});
    W::Panel(charge, W::kTrack);
    auto& gauge = W::Panel(W::Full("Gauge", charge), Engine::Color{1.0f, 0.55f, 0.2f, 1.0f});
    // A filled image draws only the share set by its fill amount, so 0 starts the gauge empty.
    gauge.SetType(Engine::Image::Type::Filled);
    gauge.SetFillMethod(Engine::Image::FillMethod::Vertical);
    gauge.SetFillAmount(0.0f);
    hud._rocketSlider = &gauge;
    hud._rocketCharge = &charge;
    hud._reviveText = &Outlined(W::Label("Revive", hudObject, {0, 0}, {300, 200}, 120, ""));
    // The children keep their own active flags, so switching this root on brings up what lies
    // beneath it except the slider template, which is off by itself.
    hudObject.SetActive(false);
    return hud;
}

}  // namespace Vorn::UI
