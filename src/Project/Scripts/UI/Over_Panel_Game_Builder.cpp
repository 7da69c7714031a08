#include "Project/Scripts/UI/Over_Panel_Game_Builder.h"

#include "Project/Scripts/UI/Over_Panel_Game.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

Over_Panel_Game& Over_Panel_Game_Builder::Build(Engine::SceneObject& parent) {
    using W = Widgets_Game_UI;
    auto& object = W::Node("RunSummary", parent, {0, 40}, {420, 220});
    W::Panel(object, W::kPanel);
    auto& summary = object.AddComponent<Over_Panel_Game>();
    summary._bestScoreText = &W::Label("Best", object, {0, 70}, {400, 44}, 28, "");
    summary._currentScore = &W::Label("Score", object, {0, 20}, {400, 44}, 34, "");
    summary._levelsText = &W::Label("Levels", object, {0, -30}, {400, 40}, 24, "");
    summary._attemptText = &W::Label("Attempt", object, {0, -75}, {400, 40}, 24, "");
    object.SetActive(false);
    return summary;
}

}  // namespace Vorn::UI
