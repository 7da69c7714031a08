#pragma once

#include <memory>

#include "Project/Scripts/UI/IGiftScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class Image;
}  // namespace Engine

namespace Vorn::Advertising {
class Controller_Advertising;
}
namespace Vorn::Controllers {
class Controller_Items;
}

namespace Vorn::UI {

class UIManager;

/// Offers the gift item after a cleared chapter in exchange for a rewarded video. It holds at most
/// one pending gift, offered once.
class GiftScreen : public Engine::Clonable<GiftScreen>, public IGiftScreen, public Engine::IInjectable {
public:
    GiftScreen() = default;

    void Construct(UIManager& uiManager, Controllers::Controller_Items& itemsController,
                   Advertising::Controller_Advertising& advertisingController);
    void InjectDependencies(Engine::DiContainer& container) override;

    void SetGift(std::shared_ptr<Items::Item> giftItem) override;
    void Enable() override;
    void TryEnableScreen() override;
    void OnAcceptButtonClicked();
    /// The close button.
    void Disable();

    Engine::Handle<Engine::Image> _giftSprite;

private:
    UIManager* _uiManager = nullptr;
    Controllers::Controller_Items* _itemsController = nullptr;
    Advertising::Controller_Advertising* _advertisingController = nullptr;
    std::shared_ptr<Items::Item> _currentGiftItem;
    bool _haveNewGift = false;

    VORN_SCENE_FIELDS(_giftSprite)
};

}  // namespace Vorn::UI
