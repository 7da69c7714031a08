#pragma once

#include <functional>
#include <vector>

#include "Project/Scripts/Controllers/BasePopup.h"
#include "Project/Scripts/Data/CurrencyType.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Button;
class Image;
class LocalizationParams;
class LocalizedText;
class RichText;
}  // namespace Engine

namespace Vorn::Advertising {
class Controller_Advertising;
}
namespace Vorn::Configs {
class IProvider_Shop;
struct shopItem;
}  // namespace Vorn::Configs

namespace Vorn::UI {
class UIManager;
}

namespace Vorn::Controllers {

/// Sells a prop that is out of stock: for gold, as the coin-priced shop entry grants it, or one for
/// a rewarded video.
class PropBuyPopup : public Engine::Clonable<PropBuyPopup, BasePopup> {
public:
    PropBuyPopup() = default;

    void Construct(Advertising::Controller_Advertising& advertisingController, Configs::IProvider_Shop& shopConfig,
                   UI::UIManager& uiManager);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// `action` runs after a successful purchase.
    void Init(Data::CurrencyType currencyType, std::function<void()> action);
    /// The gold button.
    void OnClick();
    /// The video button.
    void OnClick_Ad();

    // scene values
    Engine::Handle<Engine::LocalizedText> title;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::RichText> amount, buyCost;
    /// Cover, charge, revive.
    std::vector<Engine::SpritePtr> icons;
    Engine::Handle<Engine::LocalizationParams> buyLization;
    /// Gold, video and close buttons, wired when the popup is made.
    Engine::Handle<Engine::Button> _goldButton, _adButton, _closeButton;

protected:
    void Awake() override;

private:
    void Purchased();

    Advertising::Controller_Advertising* _advertisingController = nullptr;
    Configs::IProvider_Shop* _shopConfig = nullptr;
    UI::UIManager* _uiManager = nullptr;
    /// The coin-priced shop entry of the prop; null when the catalogue has none.
    const Configs::shopItem* _shopItem = nullptr;
    Data::CurrencyType _currencyType = Data::CurrencyType::Cover;
    std::function<void()> _action;

    VORN_SCENE_FIELDS(title, icon, amount, buyCost, icons, buyLization, _goldButton, _adButton, _closeButton)
};

}  // namespace Vorn::Controllers
