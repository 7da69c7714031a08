/*
 * Registers the template from which the prop picker is assembled in code: a window with a title,
 * three prop buttons, a guide marker and the start and close buttons. The function fills the
 * popup's handles as it creates each widget, and GameStartPopup later works through those handles,
 * wiring the two buttons in its own Awake.
 */
#include "Project/Scripts/Controllers/GameStartPopup_Builder.h"

#include <string>

#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "Project/Scripts/UI/PropItem.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

void GameStartPopup_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        auto& popup = W::PopupRoot<GameStartPopup>(root);
        auto& window = W::Window(popup, root, {460, 520});
        auto& title = W::Term("Title", window, {0, 210}, {420, 60}, 34, "GAME_READY_TITLE");
        // Both handles come from the one title object: Init sets the parameter on the first and
        // the term on the second.
        popup._localizationParamsManager = title.GetComponent<Engine::LocalizationParams>();
        popup._localizeLabel = title.GetComponent<Engine::LocalizedText>();
        // The three arrays are parallel, so a prop's type, name and picture must share an index.
        // Their order also becomes the order of the list handed to the start action.
        const Data::CurrencyType props[] = {Data::CurrencyType::Cover, Data::CurrencyType::Charge,
                                            Data::CurrencyType::Revive};
        const char* names[] = {"PROP_PROTECTIVECOVER", "PROP_CHARGE", "PROP_EXTRALIFE"};
        const char* pictures[] = {"prop_cover", "prop_rocket", "prop_revive"};
        for (int i = 0; i < 3; ++i) {
            auto& button =
                W::Button(std::string("Prop_") + names[i], window, {-140.0f + 140.0f * i, 40}, {120, 150}, "");
            auto& object = button.GetSceneObject();
            auto& item = object.AddComponent<UI::PropItem>();
            item._button = &button;
            item.iconBg = object.GetComponent<Engine::Image>();
            item.CurrencyType = props[i];
            W::Term("Name", object, {0, 50}, {120, 40}, 18, names[i]);
            W::Picture("Icon", object, {0, 2}, {60, 60}, pictures[i]);
            item.amount = &W::Label("Amount", object, {0, -45}, {120, 40}, 24, "0");
            item.selected = &W::Icon("Selected", object, {45, 60}, {26, 26}, W::kDone).GetSceneObject();
            popup._items.emplace_back(&item);
        }
        // Shares x -140 with the first button, Cover, the prop whose callback updates this marker.
        popup._guideFinger = &W::Icon("GuideFinger", window, {-140, -60}, {40, 40}, W::kMarker).GetSceneObject();
        popup._startButton = &W::Button("Start", window, {0, -180}, {260, 80}, "start");
        popup._closeButton = &W::Button("Close", window, {200, 230}, {50, 50}, "", W::kClose);
        // Attached to the close button's own object, so the button has to exist first.
        W::Picture("Icon", popup._closeButton->GetSceneObject(), {0, 0}, {30, 30}, "icon_close");
    });
}

}  // namespace Vorn::Controllers
