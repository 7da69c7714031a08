#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"
#include "Project/Scripts/Items/Skins/Item_Protector_Skin.h"
#include "engine/core/Event.h"
#include "engine/di/Inject.h"

namespace Vorn::Data {
class Controller_Player_Data;
}

namespace Vorn::Controllers {

/// Which skins the player owns beyond those given by hand, and which are equipped: gives the free
/// skins, equips the saved choice (or the starting skins), counts rewarded ads per skin and runs the
/// automatic unlock rules after each run and each such ad. Changes reach storage with the next save.
class Controller_Skins {
public:
    using Dependencies =
        Engine::Dependencies<Items::IProvider_Items&, Controller_Items&, Data::Controller_Player_Data&>;
    /// The game's "customize" event: item id, category, reason, action.
    using CustomizeEventSink =
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>;

    /// Where "customize" events go; set by the composition to the game's event log. Unset: nowhere.
    static inline CustomizeEventSink LogCustomizeEvent;

    Controller_Skins(Items::IProvider_Items& itemsProvider, Controller_Items& itemsController,
                     Data::Controller_Player_Data& playerData);

    std::shared_ptr<Items::Skins::Item_Balloon_Skin> CurrentBalloonSkin() const { return _currentBalloonSkin; }
    std::shared_ptr<Items::Skins::Item_Protector_Skin> CurrentProtectorSkin() const { return _currentProtectorSkin; }
    Engine::Event<std::shared_ptr<Items::Skins::Item_Balloon_Skin>> OnBalloonSkinChanged;
    Engine::Event<std::shared_ptr<Items::Skins::Item_Protector_Skin>> OnProtectorSkinChanged;

    /// Gives the default and premium skins, then equips the saved skins, or the starting ones when
    /// none is saved. A saved id the catalogue lacks (or of the other kind) is dropped with a warning
    /// and the starting skin of its kind is equipped instead.
    void InitUsedSkins();
    /// Equips without checking ownership and raises the notification of the skin's kind.
    void EquipSkin(const std::shared_ptr<Items::Skins::SkinItem>& skinItem);
    /// The catalogue's skins that are owned now, in catalogue order.
    std::vector<std::shared_ptr<Items::Skins::SkinItem>> GetAllUserSkins() const;
    void OnAdWatchedForSkinUnlock(const Items::Skins::SkinItem& skin);
    /// After every run: the reward, attempts, best-score and balloon-count rules.
    void TryUnlockUserAvailableSkins();
    int HowManyAdsNeedToWatchToOpenRewardSkin(const Items::Skins::SkinItem& skin) const;

private:
    void TryUnlockDefaultsSkins();
    void TryUnlockSkinsForReward();
    void TryUnlockSkins();
    bool IsOwned(const std::shared_ptr<Items::Skins::SkinItem>& skin) const;
    void Unlock(const std::shared_ptr<Items::Skins::SkinItem>& skin, const std::string& reason);
    template <class T>
    std::shared_ptr<T> EquippedOrDefault(const std::optional<std::string>& savedId, const char* defaultId,
                                         const char* kindName);

    Items::IProvider_Items& _itemsProvider;
    Controller_Items& _itemsController;
    std::vector<std::shared_ptr<Items::Skins::SkinItem>> _skinItems;
    std::shared_ptr<Items::Skins::Item_Balloon_Skin> _currentBalloonSkin;
    std::shared_ptr<Items::Skins::Item_Protector_Skin> _currentProtectorSkin;
};

}  // namespace Vorn::Controllers
