#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class Button;
class DiContainer;
class Image;
class RichText;
}  // namespace Engine

namespace Vorn::Configs {
class IProvider_Shop;
}
namespace Vorn::Controllers {
class Controller_Popup;
}

namespace Vorn::UI {

/// A coin-priced tile of the shop: the entry named by `shopId`, bought with gold on a tap; a
/// reward popup tells what was bought, or what was not for want of gold.
class ShopItemPrefab : public Engine::Clonable<ShopItemPrefab>, public Engine::IInjectable {
public:
    ShopItemPrefab() = default;
    ShopItemPrefab(const ShopItemPrefab& other);

    void Construct(Configs::IProvider_Shop& shopItemConfig, Controllers::Controller_Popup& controllerPopup);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// The tile's button.
    void OnClick();

    // scene values
    std::string shopId;
    Engine::Handle<Engine::Image> shopImage;
    Engine::Handle<Engine::RichText> amountText, costText;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Configs::IProvider_Shop* _shopItemConfig = nullptr;
    Controllers::Controller_Popup* _controllerPopup = nullptr;
    Engine::Handle<Engine::Button> _button;
};

}  // namespace Vorn::UI
