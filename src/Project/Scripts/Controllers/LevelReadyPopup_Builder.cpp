/*
 * Registers a function that builds the popup's objects under a given root and fills the handles
 * LevelReadyPopup works through. The texts are fixed terms here, and SetInit later supplies only
 * their parameters.
 */
#include "Project/Scripts/Controllers/LevelReadyPopup_Builder.h"

#include "Project/Scripts/Controllers/LevelReadyPopup.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

void LevelReadyPopup_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        auto& popup = W::PopupRoot<LevelReadyPopup>(root);
        // Black at full alpha, the same state SetInit restores before each fade.
        popup.bg = &W::Panel(W::Full("Background", root), Engine::Color{0, 0, 0, 1});
        popup.titleLocalization =
            W::Term("Title", root, {0, 200}, {460, 60}, 36, "HOME_CHPT").GetComponent<Engine::LocalizationParams>();
        popup.levelLocalization = W::Term("Level", root, {0, 140}, {460, 50}, 30, "GAME_READY_TITLE")
                                      .GetComponent<Engine::LocalizationParams>();
        popup.descLocalization = W::Term("Desc", root, {0, 60}, {460, 80}, 24, "LEVEL_READY_DESC")
                                     .GetComponent<Engine::LocalizationParams>();
        // Awake adds the click listener through this handle and skips it when the handle is empty,
        // so the popup could then not be answered.
        popup.button = &W::Button("Start", root, {0, -120}, {260, 90}, "start");
    });
}

}  // namespace Vorn::Controllers
