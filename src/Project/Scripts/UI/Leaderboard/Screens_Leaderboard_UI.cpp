/*
 * Builds the five league screens under one canvas and returns pointers to them. They are created
 * in drawing order and, if a popups layer is given, moved just in front of it in the child order,
 * so that popups draw over them. The pointers do not own the screens, which live in the scene
 * under the canvas.
 */
#include "Project/Scripts/UI/Leaderboard/Screens_Leaderboard_UI.h"

#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds.h"
#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds_Builder.h"
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard_Builder.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues_Builder.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main_Builder.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League_Builder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Vorn::UI::Leaderboard {

Screens_Leaderboard_UI::Built Screens_Leaderboard_UI::Build(Engine::SceneObject& canvas,
                                                            Engine::Transform* popupsLayer) {
    Built built;
    // Children draw in order: the gift over the list, the clouds over everything of the league.
    built.main = &Screen_Leaderboard_Main_Builder::Build(canvas);
    built.gift = &Gift_Screen_Leaderboard_Builder::Build(canvas);
    built.newLeague = &Screen_Leaderboard_New_League_Builder::Build(canvas);
    built.leagues = &Screen_Leaderboard_Leagues_Builder::Build(canvas);
    built.clouds = &Animation_Leaderboard_Clouds_Builder::Build(canvas);
    // A sibling index only has meaning among children of the same parent. Without a layer directly
    // under this canvas, the screens stay where they were created.
    if (popupsLayer && popupsLayer->Parent() == &canvas.GetTransform()) {
        // Each move pushes the popups layer one place back. If it was at 3, the main screen takes
        // 3, the gift 4 and so on to the clouds at 7, and the layer ends at 8.
        int at = popupsLayer->GetSiblingIndex();
        for (Engine::Component* screen :
             {static_cast<Engine::Component*>(built.main), static_cast<Engine::Component*>(built.gift),
              static_cast<Engine::Component*>(built.newLeague), static_cast<Engine::Component*>(built.leagues),
              static_cast<Engine::Component*>(built.clouds)})
            screen->GetTransform().SetSiblingIndex(at++);
    }
    return built;
}

}  // namespace Vorn::UI::Leaderboard
