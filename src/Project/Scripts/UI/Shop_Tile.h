#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Button;
class DiContainer;
class Image;
class RichText;
}  // namespace Engine

namespace Vorn::Configs {
class IProvider_Shop;
struct Reward;
}  // namespace Vorn::Configs
namespace Vorn::Controllers {
class Controller_Popup;
}

namespace Vorn::UI {

/// What the shop's two kinds of tile share: the catalogue entry they name by `shopId`, its icon and
/// the amount of its first reward, and their button, whose click is OnClick.
class Shop_Tile : public Engine::Clonable<Shop_Tile>, public Engine::IInjectable {
public:
    void Construct(Configs::IProvider_Shop& shopItemConfig, Controllers::Controller_Popup& controllerPopup);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// The tile's button.
    virtual void OnClick() = 0;

    // scene values
    std::string shopId;
    Engine::Handle<Engine::Image> shopImage;
    Engine::Handle<Engine::RichText> amountText;

protected:
    Shop_Tile() = default;

    void Awake() override;
    void OnDestroy() override;

    /// The entry's icon and its first reward's amount (decimal, no grouping).
    void ShowEntry(const Engine::SpritePtr& icon, const std::vector<Configs::Reward>& rewards);

    Configs::IProvider_Shop* _shopItemConfig = nullptr;
    Controllers::Controller_Popup* _controllerPopup = nullptr;

private:
    Engine::Handle<Engine::Button> _button;

    VORN_SCENE_FIELDS(shopId, shopImage, amountText)
};

}  // namespace Vorn::UI
