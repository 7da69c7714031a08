/*
 * Registers, under kTemplate, the function that builds the reward popup on a given root and sets
 * the fields RewardPopup works with. Title, text and amount start empty because RewardPopup::Init
 * writes them.
 */
#include "Project/Scripts/UI/RewardPopup_Builder.h"

#include "Plugins/KQ/Runtime/UIItem.h"
#include "Project/Scripts/UI/RewardPopup.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void RewardPopup_Builder::Register() {
    using W = Widgets_Game_UI;
    Engine::Templates::Register(kTemplate, [](Engine::SceneObject& root) {
        auto& popup = W::PopupRoot<RewardPopup>(root);
        auto& window = W::Window(popup, root, {420, 460});
        popup._title = &W::Label("Title", window, {0, 180}, {380, 50}, 32, "");
        popup._desc = &W::Label("Text", window, {0, 130}, {380, 40}, 24, "");
        auto& rows = W::Node("Rows", window, {0, -10}, {360, 220});
        // Row copies are placed under the template's parent, this node, so the layout arranges
        // them. Four rows of 48 with gaps of 8 take 216 of its 220 units.
        auto& layout = rows.AddComponent<Engine::LayoutGroup>();
        layout.SetSpacing(8);
        auto& rowObject = W::Node("Row", rows, {0, 0}, {300, 48});
        auto& row = rowObject.AddComponent<KQ::UIItem>();
        // The key 0 here and for the amount is what RewardPopup asks for with Get(0).
        row.images.items.push_back({0, &W::Icon("Icon", rowObject, {-60, 0}, {40, 40}, Engine::Color::White())});
        row.texts.items.push_back({0, &W::Label("Amount", rowObject, {30, 0}, {140, 40}, 28, "")});
        // The template itself is never a reward's row; only its copies are activated.
        rowObject.SetActive(false);
        popup.item = &row;
        popup._closeButton = &W::Button("OK", window, {0, -180}, {200, 70}, "ok");
    });
}

}  // namespace Vorn::UI
