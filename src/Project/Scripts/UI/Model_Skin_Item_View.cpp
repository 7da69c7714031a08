/*
 * Fills one list cell from a skin item and passes its button's clicks on with that item. Init can
 * run again on the same cell, since it replaces the item, the callback and the look together. The
 * background colour is shared by two methods: Init sets the alpha from the lock state, and
 * OnSelect sets the other channels from the selection.
 */
#include "Project/Scripts/UI/Model_Skin_Item_View.h"

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Items/Skins/SkinItem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vorn::UI::Items {

void Model_Skin_Item_View::Awake() {
    _button = GetComponent<Engine::Button>();
    if (auto* button = _button.Get())
        button->OnClick().AddListener(
            Engine::Delegate<void()>::Bind(this, &Model_Skin_Item_View::OnSkinClickedHandler));
}

void Model_Skin_Item_View::OnDestroy() {
    // The delegate is built from the same object and method as in Awake, so that it matches the
    // listener added there.
    if (auto* button = _button.Get())
        button->OnClick().RemoveListener(
            Engine::Delegate<void()>::Bind(this, &Model_Skin_Item_View::OnSkinClickedHandler));
}

void Model_Skin_Item_View::Init(std::shared_ptr<Vorn::Items::Skins::SkinItem> skinItem, bool isLocked,
                                SkinClicked onSkinClicked) {
    _skinItem = std::move(skinItem);
    if (_skinItem) GetSceneObject().SetName(_skinItem->Id());
    if (auto* icon = _icon.Get()) icon->SetSprite(_skinItem ? _skinItem->GetIcon() : nullptr);
    if (auto* lock = _lockIcon.Get()) lock->SetActive(isLocked);
    if (auto* background = _background.Get()) {
        Engine::Color color = background->GetColor();
        color.a = isLocked ? kLockedAlpha : kOwnedAlpha;
        background->SetColor(color);
    }
    GetSceneObject().SetActive(true);
    _onSkinClicked = std::move(onSkinClicked);
    // Runs after the alpha is set, because OnSelect reads it back and keeps it.
    OnSelect(false);
}

void Model_Skin_Item_View::OnSelect(bool isSelected) {
    if (auto* light = _selectedLight.Get()) light->SetActive(isSelected);
    if (auto* background = _background.Get()) {
        Engine::Color color = KQ::Expansion::HexToColor(isSelected ? kSelectedColor : kUnselectedColor);
        color.a = background->GetColor().a;
        background->SetColor(color);
    }
}

void Model_Skin_Item_View::OnSkinClickedHandler() {
    // A click before Init, or after an Init with an empty callback, does nothing.
    if (_onSkinClicked) _onSkinClicked(_skinItem);
}

}  // namespace Vorn::UI::Items
