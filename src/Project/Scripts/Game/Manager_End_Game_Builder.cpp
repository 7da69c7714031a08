/*
 * Builds the reward panel in code and connects it to its Manager_End_Game. The component sits on
 * the full-size dimmed root, and the visible content hangs under one child, so the component can
 * show the dimming with or without the content. The finished panel is returned hidden.
 */
#include "Project/Scripts/Game/Manager_End_Game_Builder.h"

#include "Project/Scripts/Game/Manager_End_Game.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Game {

Manager_End_Game& Manager_End_Game_Builder::Build(Engine::SceneObject& canvas) {
    using W = UI::Widgets_Game_UI;
    auto& object = W::Full("RewardPanel", canvas);
    W::Panel(object, W::kDim);
    auto& panel = object.AddComponent<Manager_End_Game>();
    // Everything but the dimming is the challenge win's content, shown only after a won level.
    auto& content = W::Node("Content", object, {0, 0}, {460, 560});
    W::Panel(content, W::kPanel);
    panel._content = &content;
    // OnGameEnd writes the level's name into parameter "0" of this title, so the handle must come
    // from the title's own object.
    panel.chapterParamsManager = W::Term("Title", content, {0, 185}, {400, 60}, 36, "END_LEVEL_COMPLETE")
                                     .GetComponent<Engine::LocalizationParams>();
    W::Term("RewardLabel", content, {0, 120}, {400, 44}, 26, "END_REWARD");
    W::Picture("Coin", content, {-50, 50}, {56, 56}, "coin_honey");
    // The "0" is a placeholder that OnGameEnd replaces with the configured reward.
    panel.rewardAmount = &W::Label("RewardAmount", content, {40, 50}, {140, 70}, 48, "0");
    panel.adBtn = &W::OnClick(W::Button("Ad", content, {0, -60}, {320, 80}, "END_DOUBLE_REWARD"), &panel,
                              &Manager_End_Game::OnClick_Ad);
    panel.nextBtn = &W::OnClick(W::Button("Next", content, {0, -170}, {320, 80}, "next", W::kDone), &panel,
                                &Manager_End_Game::OnClick_Next);
    // Kept in a local because the icon below needs its object as a parent; the panel has no field
    // for it.
    auto& close = W::OnClick(W::Button("Close", content, {205, 255}, {40, 40}, "", W::kClose), &panel,
                             &Manager_End_Game::OnClick_Close);
    W::Picture("Icon", close.GetSceneObject(), {0, 0}, {24, 24}, "icon_close");
    // Hidden once everything is wired; OnGameEnd brings it up through ShowPanel.
    object.SetActive(false);
    return panel;
}

}  // namespace Vorn::Game
