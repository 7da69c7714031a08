/*
 * Assembles the continue window under the given canvas: a dimmed full-size panel that carries the
 * Manager_Continue component, and a smaller window inside it with the texts and buttons. The
 * component is added before the buttons because their click handlers bind to it, and its handles
 * are filled as the widgets are made. The tree is left inactive, so the caller gets a panel that
 * stays hidden until it is activated.
 */
#include "Project/Scripts/UI/Manager_Continue_Builder.h"

#include "Project/Scripts/UI/Manager_Continue.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

Manager_Continue& Manager_Continue_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    auto& object = W::Full("ContinuePanel", canvas);
    W::Panel(object, W::kDim);
    auto& panel = object.AddComponent<Manager_Continue>();
    auto& window = W::Node("Window", object, {0, 0}, {440, 480});
    W::Panel(window, W::kPanel);
    W::Term("Title", window, {0, 180}, {400, 60}, 38, "continue");
    panel.chapterParamsManager = W::Term("Level", window, {0, 120}, {400, 44}, 26, "GAME_READY_TITLE")
                                     .GetComponent<Engine::LocalizationParams>();
    // The caption is empty because the Cost label, laid over the button at the same size, carries
    // the price through payText.
    auto& pay = W::OnClick(W::Button("Pay", window, {0, 30}, {300, 80}, ""), &panel, &Manager_Continue::OnPayClick);
    panel.payText = &W::Label("Cost", pay.GetSceneObject(), {0, 0}, {300, 80}, 30, "0");
    panel._payButton = &pay.GetSceneObject();
    auto& ad = W::OnClick(W::Button("Video", window, {0, -70}, {300, 80}, "watch_video"), &panel,
                          &Manager_Continue::OnContinueClick);
    panel._adButton = &ad.GetSceneObject();
    W::OnClick(W::Button("NoThanks", window, {0, -170}, {300, 70}, "no_thanks", W::kMuted), &panel,
               &Manager_Continue::NoThanks);
    object.SetActive(false);
    return panel;
}

}  // namespace Vorn::UI
