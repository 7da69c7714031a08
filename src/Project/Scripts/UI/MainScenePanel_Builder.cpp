/*
 * Builds the tab bar and connects its three buttons to one MainScenePanel. The tabs hang under the
 * background object, so when the panel switches _panelBg off for a game they vanish with it, while
 * the bar's own object stays active.
 */
#include "Project/Scripts/UI/MainScenePanel_Builder.h"

#include "Project/Scripts/UI/Button_Sound.h"
#include "Project/Scripts/UI/MainScenePanel.h"
#include "Project/Scripts/UI/Navigate_Button.h"
#include "Project/Scripts/UI/Screens_Game_UI.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

MainScenePanel& MainScenePanel_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    auto& barObject = W::Node("TabBar", canvas, {0, -430}, {Screens_Game_UI::kWidth, 100});
    auto& bar = barObject.AddComponent<MainScenePanel>();
    auto& barBg = W::Full("Background", barObject);
    W::Panel(barBg, W::kPanel);
    bar._panelBg = &barBg;
    // Makes one tab: an invisible button with an empty caption, its picture above a localised
    // label, and the Navigate_Button that SetPanel later sets up as selected or not.
    auto tab = [&](const char* name, float x, const char* term, const char* picture, void (MainScenePanel::*click)()) {
        auto& button =
            W::OnClick(W::Button(name, barBg, {x, 0}, {160, 90}, "", Engine::Color{0, 0, 0, 0}), &bar, click);
        auto& object = button.GetSceneObject();
        object.AddComponent<Button_Sound>();
        W::Term("Label", object, {0, -22}, {160, 36}, 24, term);
        auto& icon = W::Picture("Icon", object, {0, 18}, {40, 40}, picture);
        auto& navigate = object.AddComponent<Navigate_Button>();
        navigate.m_icon = &icon;
        return &navigate;
    };
    // Tabs 160 wide at a step of 180 leave gaps of 20. Their order has to match the values of
    // MainMenuNavigate, from which SetPanel derives the slide direction.
    bar._shopButton = tab("Shop", -180, "TAB_SHOP", "icon_shop", &MainScenePanel::OnShopClick);
    bar._mainMenuButton = tab("Menu", 0, "TAB_MENU", "icon_play", &MainScenePanel::OnMainMenuClick);
    bar._skinButton = tab("Skins", 180, "TAB_SKINS", "icon_skins", &MainScenePanel::OnSkinClick);
    return bar;
}

}  // namespace Vorn::UI
