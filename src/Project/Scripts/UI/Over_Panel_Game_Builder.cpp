#include "Project/Scripts/UI/Over_Panel_Game_Builder.h"

#include "Project/Scripts/UI/Over_Panel_Game.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

Over_Panel_Game& Over_Panel_Game_Builder::Build(Engine::SceneObject& parent) {
    using W = Widgets_Game_UI;
    // Between the share row and the start buttons, clear of the balloon and protector pictures and
    // of the Challenge tutorial's line over its button.
    auto& object = W::Node("RunSummary", parent, {0, -15}, {420, 190});
    W::Panel(object, W::kPanel);
    auto& summary = object.AddComponent<Over_Panel_Game>();
    summary._bestScoreText = &W::Label("Best", object, {0, 62}, {400, 36}, 26, "");
    summary._currentScore = &W::Label("Score", object, {0, 20}, {400, 44}, 34, "");
    summary._levelsText = &W::Label("Levels", object, {0, -24}, {400, 36}, 24, "");
    summary._attemptText = &W::Label("Attempt", object, {0, -62}, {400, 36}, 24, "");
    object.SetActive(false);
    return summary;
}

}  // namespace Vorn::UI
