#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class Image;
class SceneObject;
}  // namespace Engine

namespace Vorn::Items::Skins {
class SkinItem;
}

namespace Vorn::UI::Items {

/// One cell of the skin panel's list: the skin's icon on a background that is fainter while the
/// skin is locked, a lock, and a light while the cell is selected. The cell names itself after its
/// skin, so a tap can name it.
class Model_Skin_Item_View : public Engine::Clonable<Model_Skin_Item_View> {
public:
    using SkinClicked = std::function<void(const std::shared_ptr<Vorn::Items::Skins::SkinItem>&)>;

    /// Background alpha of a locked and of an owned skin.
    static constexpr float kLockedAlpha = 0.5f;
    static constexpr float kOwnedAlpha = 0.7f;
    /// Background colours of a selected and of an unselected cell.
    static constexpr const char* kSelectedColor = "#3968a8";
    static constexpr const char* kUnselectedColor = "#343b68";

    Model_Skin_Item_View() = default;

    /// Shows `skinItem`, activates the cell and makes `onSkinClicked` its only click callback.
    void Init(std::shared_ptr<Vorn::Items::Skins::SkinItem> skinItem, bool isLocked, SkinClicked onSkinClicked);
    void OnSelect(bool isSelected);
    /// The cell's button: the callback with the cell's skin.
    void OnSkinClickedHandler();

    const std::shared_ptr<Vorn::Items::Skins::SkinItem>& SkinItem() const { return _skinItem; }

    // scene values
    Engine::Handle<Engine::Image> _background, _icon;
    Engine::Handle<Engine::SceneObject> _lockIcon, _selectedLight;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Vorn::Items::Skins::SkinItem> _skinItem;
    SkinClicked _onSkinClicked;
    Engine::Handle<Engine::Button> _button;

    VORN_SCENE_FIELDS(_background, _icon, _lockIcon, _selectedLight)
};

}  // namespace Vorn::UI::Items
