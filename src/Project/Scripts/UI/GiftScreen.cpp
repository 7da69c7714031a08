/*
 * Offers one gift item in return for a rewarded video. SetGift stores the item and marks it as
 * new, TryEnableScreen opens the screen once per mark, and accepting asks the advertising
 * controller for the video and gives the item when it was completed. Construct must run before
 * either button is used.
 */
#include "Project/Scripts/UI/GiftScreen.h"

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Items/Skins/SkinItem.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Image.h"

namespace Vorn::UI {

void GiftScreen::Construct(UIManager& uiManager, Controllers::Controller_Items& itemsController,
                           Advertising::Controller_Advertising& advertisingController) {
    _uiManager = &uiManager;
    _itemsController = &itemsController;
    _advertisingController = &advertisingController;
}

void GiftScreen::InjectDependencies(Engine::DiContainer& container) { container.Call(*this, &GiftScreen::Construct); }

void GiftScreen::SetGift(std::shared_ptr<Items::Item> giftItem) {
    // Only a skin brings a picture; another kind of item leaves the sprite as it was. This has to
    // come before the move below, which empties giftItem.
    if (auto skin = std::dynamic_pointer_cast<Items::Skins::SkinItem>(giftItem))
        if (auto* image = _giftSprite.Get()) image->SetSprite(skin->GetIcon());
    _currentGiftItem = std::move(giftItem);
    _haveNewGift = true;
}

void GiftScreen::TryEnableScreen() {
    if (!_haveNewGift) return;
    GetSceneObject().SetActive(true);
    _haveNewGift = false;
}

// Opens the screen whether or not a gift is marked as new, and leaves the mark as it is.
void GiftScreen::Enable() { GetSceneObject().SetActive(true); }

void GiftScreen::OnAcceptButtonClicked() {
    // A handle, because the screen may be destroyed before the video reports back.
    Engine::Handle<GiftScreen> self(this);
    _advertisingController->TryShowReward(
        "take_gift",
        [self](bool completed) {
            auto* screen = self.Get();
            // A video that was not completed leaves the offer open for another try.
            if (!screen || !completed) return;
            if (screen->_currentGiftItem) screen->_itemsController->GiveItem(screen->_currentGiftItem->Id());
            screen->GetSceneObject().SetActive(false);
        },
        "gift");
}

void GiftScreen::Disable() {
    GetSceneObject().SetActive(false);
    _advertisingController->ForceDisableUp_Check_Connection_Pop();
}

}  // namespace Vorn::UI
