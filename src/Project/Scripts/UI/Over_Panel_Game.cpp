/*
 * Fills the labels of the run summary whenever the panel is shown. Best score and attempt come
 * from the saved data, the other figures from the injected objects, with 0 in their place if
 * nothing was injected. The texts are a snapshot and don't follow later changes.
 */
#include "Project/Scripts/UI/Over_Panel_Game.h"

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/IPanel_Arcade_Game.h"
#include "Project/Scripts/UI/Links_Game_UI.h"
#include "Project/Scripts/Utils/Utility_String.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void Over_Panel_Game::Construct(IPanel_Arcade_Game& arcadeGamePanel, Links_Game_UI& links) {
    _arcadeGamePanel = &arcadeGamePanel;
    _links = &links;
}

void Over_Panel_Game::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Over_Panel_Game::Construct);
}

void Over_Panel_Game::SetActivePanel(bool isActive) {
    GetSceneObject().SetActive(isActive);
    if (!isActive) return;
    auto text = [](const Engine::Handle<Engine::RichText>& label, const std::string& value) {
        if (auto* l = label.Get()) l->SetText(value);
    };
    using Vorn::Utils::Utility_String;
    text(_bestScoreText, Utility_String::IntToStringWithHalfSpaces(Data::Manager_Save_Load::getBest()));
    // Read from the links because Panel_Arcade_Game::Disable sets that panel's own score to -1. It
    // leaves the level alone, so the next text can still use it.
    text(_currentScore, Utility_String::IntToStringWithHalfSpaces(_links ? _links->Score_Score() : 0));
    // The 45 is a fixed figure of the summary, not a count.
    text(_levelsText,
         Utility_String::IntToStringWithHalfSpaces(_arcadeGamePanel ? _arcadeGamePanel->Level() : 0) + " / 45");
    text(_attemptText, "#" + Utility_String::IntToStringWithHalfSpaces(Data::Manager_Save_Load::getAttempt()));
}

}  // namespace Vorn::UI
