/*
 * Registers a function that builds the prop shop inside a window and connects each part to its
 * PropBuyPopup handle. Prop-dependent values here are only placeholders, since Init sets the
 * title, icon, counts and price for each prop.
 */
#include "Project/Scripts/Controllers/PropBuyPopup_Builder.h"

#include "Project/Scripts/Controllers/PropBuyPopup.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::Controllers {

void PropBuyPopup_Builder::Register() {
    using W = UI::Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        auto& popup = W::PopupRoot<PropBuyPopup>(root);
        auto& window = W::Window(popup, root, {420, 460});
        // Init switches the whole term, so this handle is to the LocalizedText. BuyAmount below
        // keeps its term and changes only a parameter, so it takes the LocalizationParams.
        popup.title =
            W::Term("Title", window, {0, 180}, {380, 60}, 32, "PROP_EXTRALIFE").GetComponent<Engine::LocalizedText>();
        popup.icon = &W::Panel(W::Node("Icon", window, {0, 80}, {110, 110}), Engine::Color::White());
        // The order must match the index in Init: 0 for Cover, 1 for Charge, 2 for the rest.
        for (const char* name : {"prop_cover", "prop_rocket", "prop_revive"})
            popup.icons.push_back(Engine::Sprite::Named(name));
        popup.amount = &W::Label("Amount", window, {0, 0}, {300, 40}, 24, "0");
        popup.buyLization = W::Term("BuyAmount", window, {0, -40}, {300, 40}, 24, "PROP_BUY_AMOUNT")
                                .GetComponent<Engine::LocalizationParams>();
        popup._goldButton = &W::Button("Gold", window, {-100, -140}, {170, 80}, "");
        // The price is a child of the gold button and has its size, so it stands in for the
        // button's own empty caption.
        popup.buyCost = &W::Label("Cost", popup._goldButton->GetSceneObject(), {0, 0}, {170, 80}, 28, "0");
        popup._adButton = &W::Button("Video", window, {100, -140}, {170, 80}, "watch_video");
        popup._closeButton = &W::Button("Close", window, {180, 200}, {50, 50}, "", W::kClose);
        W::Picture("Icon", popup._closeButton->GetSceneObject(), {0, 0}, {30, 30}, "icon_close");
    });
}

}  // namespace Vorn::Controllers
