#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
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

/// A real-money tile of the shop: the entry named by `shopId`, bought through the store on a tap.
/// The purchase service grants the rewards; while the tile is enabled it answers the store's
/// report on its own entry with a reward popup.
class ShopIapItemPrefab : public Engine::Clonable<ShopIapItemPrefab>, public Engine::IInjectable {
public:
    ShopIapItemPrefab() = default;
    ShopIapItemPrefab(const ShopIapItemPrefab& other);

    void Construct(Configs::IProvider_Shop& shopItemConfig, Controllers::Controller_Popup& controllerPopup);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// The tile's button.
    void OnClick();
    void IapSuccess(const std::string& productId);
    void IapFailed(const std::string& productId);

    // scene values
    std::string shopId;
    Engine::Handle<Engine::Image> shopImage;
    Engine::Handle<Engine::RichText> amountText, iapText;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    /// The reward popup when `productId` is this tile's entry.
    void Answer(const std::string& productId, const char* titleTerm, const char* textTerm);

    Configs::IProvider_Shop* _shopItemConfig = nullptr;
    Controllers::Controller_Popup* _controllerPopup = nullptr;
    Engine::Handle<Engine::Button> _button;
    Engine::Subscription _success, _fail;
};

}  // namespace Vorn::UI
