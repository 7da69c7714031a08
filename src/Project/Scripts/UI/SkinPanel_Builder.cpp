/*
 * Assembles the skins screen in code: a full-size root, two tab buttons, a preview with its label
 * and buttons, and a grid for the skin cells. Build creates the SkinPanel component early, then
 * stores a handle in its public scene fields as each widget is made, so the panel itself looks up
 * none of them. The helpers Tab and CellTemplate make the composite pieces. Only the two tab
 * clicks are connected here, and no cell is filled in: the grid starts empty, beside one inactive
 * template.
 */
#include "Project/Scripts/UI/SkinPanel_Builder.h"

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/UI/Button_Sound.h"
#include "Project/Scripts/UI/Layout_Grid.h"
#include "Project/Scripts/UI/Model_Skin_Item_View.h"
#include "Project/Scripts/UI/SkinPanel.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

namespace {

using W = Widgets_Game_UI;
using Engine::Color;
using Engine::SceneObject;

constexpr Color kBackground{0.18f, 0.26f, 0.30f, 1.0f};

/// A tab button with its selected and unselected looks behind its label.
Engine::Button& Tab(SceneObject& parent, const char* name, float x, const char* term, SceneObject*& selected,
                    SceneObject*& unselected) {
    // The button's own colour has zero alpha, so what the player sees comes from the two child
    // panels. Neither is hidden here; the caller gets both through the reference parameters.
    auto& button = W::Button(name, parent, {x, 420}, {220, 64}, "", Color{0, 0, 0, 0});
    auto& object = button.GetSceneObject();
    object.AddComponent<Button_Sound>();
    selected = &W::Full("Selected", object);
    W::Panel(*selected, W::kButton).SetRaycastTarget(false);
    unselected = &W::Full("UnSelected", object);
    W::Panel(*unselected, W::kMuted).SetRaycastTarget(false);
    W::Term("Label", object, {0, 0}, {220, 64}, 28, term);
    return button;
}

/// The cell template, inactive: cells are its copies.
Items::Model_Skin_Item_View& CellTemplate(SceneObject& parent) {
    constexpr float size = SkinPanel_Builder::kCellSize;
    auto& button = W::Button("Cell", parent, {0, 0}, {size, size}, "",
                             KQ::Expansion::HexToColor(Items::Model_Skin_Item_View::kUnselectedColor));
    auto& object = button.GetSceneObject();
    object.AddComponent<Button_Sound>();
    auto& cell = object.AddComponent<Items::Model_Skin_Item_View>();
    cell._background = object.GetComponent<Engine::Image>();
    // At 84 - 8 = 76 units a side, the light leaves a 4-unit rim of the cell background visible
    // around it. It takes no raycasts, so touches go to the button.
    auto& light = W::Node("SelectedLight", object, {0, 0}, {size - 8, size - 8});
    W::Panel(light, Color{1.0f, 0.95f, 0.6f, 0.35f}).SetRaycastTarget(false);
    cell._selectedLight = &light;
    cell._icon = &W::Icon("Icon", object, {0, 0}, {64, 64}, Color::White());
    auto& lock = W::Icon("Lock", object, {28, -28}, {24, 24}, Color::White());
    lock.SetSprite(Engine::Sprite::Named("icon_lock"));
    cell._lockIcon = &lock.GetSceneObject();
    object.SetActive(false);
    return cell;
}

}  // namespace

SkinPanel& SkinPanel_Builder::Build(SceneObject& canvas) {
    auto& root = W::Full("SkinPanel", canvas);
    // Built inactive: the panel wakes (and takes the preview's rest position) when first opened.
    root.SetActive(false);
    W::Panel(root, kBackground);
    auto& panel = root.AddComponent<SkinPanel>();
    panel._selfCanvasGroup = &root.AddComponent<Engine::CanvasGroup>();

    SceneObject* selected = nullptr;
    SceneObject* unselected = nullptr;
    // Tab overwrites both pointers on each call, so they must be copied into the panel before the
    // second call. The tab centres are 230 apart and the buttons 220 wide, which leaves a gap of
    // 10.
    W::OnClick(Tab(root, "Balloons", -115, "balloon", selected, unselected), &panel, &SkinPanel::OnBalloonsTabClicked);
    panel._balloonsSelected = selected;
    panel._balloonsUnSelected = unselected;
    W::OnClick(Tab(root, "Protectors", 115, "protector", selected, unselected), &panel,
               &SkinPanel::OnProtectorsTabClicked);
    panel._protectorsSelected = selected;
    panel._protectorsUnSelected = unselected;

    panel._itemHolderRenderer = &W::Icon("Preview", root, {0, 255}, {170, 170}, Color::White());
    auto& label = W::Term("Label", root, {0, 150}, {480, 40}, 24, "");
    panel._labelObj = &label.GetSceneObject();
    panel._labelText = &label;
    panel._labelLocalize = label.GetComponent<Engine::LocalizedText>();
    auto& select = W::Button("Select", root, {0, 95}, {240, 60}, "selected", W::kDone);
    panel._selectButton = &select.GetSceneObject();
    // Relies on W::Button naming its text child "Label": the result of Find is dereferenced at
    // once.
    panel._selectButtonLocalize =
        select.GetSceneObject().GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::LocalizedText>();
    // Has the same place and size as the "Select" button, so the two would cover each other if
    // both were active.
    panel._unSelectButton = &W::Button("Locked", root, {0, 95}, {240, 60}, "SKIN_LOCKED", W::kMuted).GetSceneObject();
    auto& watch = W::Button("WatchAd", root, {0, 28}, {200, 56}, "");
    watch.GetSceneObject().AddComponent<Button_Sound>();
    panel._watchAdButton = &watch;
    panel._watchAdButtonText = &W::Label("Count", watch.GetSceneObject(), {16, 0}, {120, 44}, 28, "");
    W::Icon("Video", watch.GetSceneObject(), {-56, 0}, {34, 26}, Color::White())
        .SetSprite(Engine::Sprite::Named("icon_video"));
    watch.GetSceneObject().SetActive(false);

    // The grid fills the space above the tab bar, four rows of five.
    auto& content = W::Node("Content", root, {0, -190}, {480, 380});
    auto& grid = content.AddComponent<Layout_Grid>();
    grid.columns = kColumns;
    // Five columns 95 apart run from -190 to 190; with 84-unit cells they reach 232 to each side,
    // inside the half width of 240.
    grid.first = {-2.0f * kCellStep, 140.0f};
    grid.step = {kCellStep, 93.0f};
    panel._content = &content;
    // The template hangs under the root, not under Content, so it is not one of the grid's
    // children.
    auto& cellTemplate = CellTemplate(root);
    panel._itemViewPrefab = &cellTemplate;
    return panel;
}

}  // namespace Vorn::UI
