/*
 * Holds what both kinds of shop tile need: injected services, the button's click and the entry's
 * icon and amount. Construct has to run before a tile looks up its entry; the derived class does
 * the lookup and passes the result to ShowEntry.
 */
#include "Project/Scripts/UI/Shop_Tile.h"

#include "Project/Scripts/Configs/IProvider_Shop.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void Shop_Tile::Construct(Configs::IProvider_Shop& shopItemConfig, Controllers::Controller_Popup& controllerPopup) {
    _shopItemConfig = &shopItemConfig;
    _controllerPopup = &controllerPopup;
}

void Shop_Tile::InjectDependencies(Engine::DiContainer& container) { container.Call(*this, &Shop_Tile::Construct); }

void Shop_Tile::Awake() {
    _button = GetComponent<Engine::Button>();
    // OnClick is virtual, so a click reaches the derived tile's own version.
    if (auto* button = _button.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &Shop_Tile::OnClick));
}

void Shop_Tile::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &Shop_Tile::OnClick));
}

void Shop_Tile::ShowEntry(const Engine::SpritePtr& icon, const std::vector<Configs::Reward>& rewards) {
    if (auto* image = shopImage.Get()) image->SetSprite(icon);
    // Rewards of 3 and 5 show "3"; an empty list leaves the text as it was.
    if (auto* text = amountText.Get(); text && !rewards.empty()) text->SetText(std::to_string(rewards.front().Value));
}

}  // namespace Vorn::UI
