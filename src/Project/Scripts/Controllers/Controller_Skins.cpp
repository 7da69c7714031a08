/*
 * Keeps the equipped balloon and protector skins and gives the player new ones as they are earned.
 * Construction migrates old data, hands out the free skins and equips the saved ones, so both
 * current skins are set before anyone subscribes to the change events. Later unlocks come by two
 * routes: ad counts kept per skin id in the user data, and attempts, best score or number of
 * balloons owned. Both give the item through the items controller, whose list is also what decides
 * ownership here.
 */
#include "Project/Scripts/Controllers/Controller_Skins.h"

#include "Project/Scripts/Data/Controller_Player_Data.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Attempts_Balloon_For.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Count_Balloon_For_Balloon.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Default_Balloon.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Premium_Balloon.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Reward_Balloon_For.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Score_Balloon_For_Best.h"
#include "Project/Scripts/Items/Skins/ProtectorItems/Default_Protector.h"
#include "Project/Scripts/Items/Skins/ProtectorItems/Premium_Protector.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Controllers {

using namespace Items::Skins;
using namespace Items::Skins::BalloonItems;
using namespace Items::Skins::ProtectorItems;

Controller_Skins::Controller_Skins(Items::IProvider_Items& itemsProvider, Controller_Items& itemsController,
                                   Data::Controller_Player_Data& playerData)
    : _itemsProvider(itemsProvider), _itemsController(itemsController), _skinItems(itemsProvider.GetAllSkinsItem()) {
    // Migration comes first, so that InitUsedSkins reads the save as migration leaves it.
    playerData.TryMigrateOldSkins(itemsProvider, itemsController);
    InitUsedSkins();
}

// Finds the skin to equip for one kind. A missing or empty saved id goes to the default silently;
// an id that finds no item, or an item of the other kind, fails the cast and is logged first. The
// result is null when the catalogue has no matching default.
template <class T>
std::shared_ptr<T> Controller_Skins::EquippedOrDefault(const std::optional<std::string>& savedId, const char* defaultId,
                                                       const char* kindName) {
    if (savedId && !savedId->empty()) {
        if (auto skin = std::dynamic_pointer_cast<T>(_itemsProvider.GetItem(*savedId))) return skin;
        Engine::Log::Warning("[Controller_Skins]::InitUsedSkins - saved " + std::string(kindName) + " skin id " +
                             *savedId + " is not a " + kindName + " skin of the catalogue; equipping " + defaultId);
    }
    using Default = std::conditional_t<std::is_same_v<T, Item_Balloon_Skin>, Default_Balloon, Default_Protector>;
    // A default must match in both class and id, so another item of the same class is not taken by
    // mistake.
    for (const auto& skin : _skinItems)
        if (std::dynamic_pointer_cast<Default>(skin) && skin->Id() == defaultId)
            return std::dynamic_pointer_cast<T>(skin);
    return nullptr;
}

void Controller_Skins::InitUsedSkins() {
    TryUnlockDefaultsSkins();
    auto& userData = Data::Manager_Save::Instance()->UserData();
    auto balloon = EquippedOrDefault<Item_Balloon_Skin>(userData.UsedBalloonId, Items::Provider_Items::DefaultBalloonId,
                                                        "balloon");
    auto protector = EquippedOrDefault<Item_Protector_Skin>(userData.UsedProtectorId,
                                                            Items::Provider_Items::DefaultProtectorId, "protector");
    // Equipping also writes the id back, so a fallback default replaces the unusable id in the
    // user data.
    if (balloon) EquipSkin(balloon);
    if (protector) EquipSkin(protector);
}

// The current skin and the saved id are set before the event is raised, so a handler that reads
// either finds the new skin. Whatever is not a Protector is treated as a balloon.
void Controller_Skins::EquipSkin(const std::shared_ptr<SkinItem>& skinItem) {
    if (!skinItem) return;
    auto& userData = Data::Manager_Save::Instance()->UserData();
    if (skinItem->GetSkinType() == SkinType::Protector) {
        _currentProtectorSkin = std::dynamic_pointer_cast<Item_Protector_Skin>(skinItem);
        userData.UsedProtectorId = skinItem->Id();
        OnProtectorSkinChanged.Invoke(_currentProtectorSkin);
    } else {
        _currentBalloonSkin = std::dynamic_pointer_cast<Item_Balloon_Skin>(skinItem);
        userData.UsedBalloonId = skinItem->Id();
        OnBalloonSkinChanged.Invoke(_currentBalloonSkin);
    }
}

// Compares objects, not ids: a skin counts as owned only if the user's list holds the very
// instance passed in.
bool Controller_Skins::IsOwned(const std::shared_ptr<SkinItem>& skin) const {
    for (const auto& item : _itemsController.UserItems())
        if (item == skin) return true;
    return false;
}

std::vector<std::shared_ptr<SkinItem>> Controller_Skins::GetAllUserSkins() const {
    std::vector<std::shared_ptr<SkinItem>> out;
    for (const auto& skin : _skinItems)
        if (IsOwned(skin)) out.push_back(skin);
    return out;
}

// Default and premium skins are given without any condition. The ownership check keeps a repeated
// call from giving them twice, and GiveItem is called directly, so no unlock event is logged for
// them.
void Controller_Skins::TryUnlockDefaultsSkins() {
    for (const auto& skin : _skinItems) {
        const bool free =
            std::dynamic_pointer_cast<Default_Balloon>(skin) || std::dynamic_pointer_cast<Default_Protector>(skin) ||
            std::dynamic_pointer_cast<Premium_Balloon>(skin) || std::dynamic_pointer_cast<Premium_Protector>(skin);
        if (free && !IsOwned(skin)) _itemsController.GiveItem(skin->Id());
    }
}

// The skin must not be null. The event is optional: without a LogCustomizeEvent handler the item
// is still given.
void Controller_Skins::Unlock(const std::shared_ptr<SkinItem>& skin, const std::string& reason) {
    _itemsController.GiveItem(skin->Id());
    if (LogCustomizeEvent)
        LogCustomizeEvent(skin->Id(), skin->GetSkinType() == SkinType::Balloon ? "balloon" : "protector", reason,
                          "unlock");
}

void Controller_Skins::TryUnlockSkinsForReward() {
    auto& rewards = Data::Manager_Save::Instance()->UserData().ItemsForReward;
    // Last entry first, so removing the visited entry leaves the ones still to visit in place.
    for (auto it = rewards.end(); it != rewards.begin();) {
        --it;
        // Copied, because erasing the entry destroys its key while the id is still needed below.
        const std::string id = it->first;
        auto item = _itemsProvider.GetItem(id);
        const auto* reward = dynamic_cast<const ISkinItemForReward*>(item.get());
        // An id without an item fails here as well, since the cast of a null pointer is null.
        // Dropping the entry keeps the same warning from coming back at every call.
        if (!reward) {
            Engine::Log::Warning("[Controller_Skins]::TryUnlockSkinsForReward - " + id +
                                 " is not a reward skin of the catalogue; its ad count is dropped");
            it = rewards.erase(it);
            continue;
        }
        // With 3 ads needed, a count of 2 stays for later and a count of 3 unlocks.
        if (it->second < reward->NeedWatchRewardsCount()) continue;
        // erase returns the position after the removed entry, so the step back at the top of the
        // loop lands on the entry before it. The reward pointer stays valid because item still
        // holds the object.
        it = rewards.erase(it);
        _itemsController.GiveItem(id);
        if (LogCustomizeEvent)
            LogCustomizeEvent(id, std::dynamic_pointer_cast<Reward_Balloon_For>(item) ? "balloon" : "protector",
                              "watched_" + std::to_string(reward->NeedWatchRewardsCount()) + "_ad", "unlock");
    }
}

// The balloon-count skins come last so that balloons unlocked by attempts or best score count
// towards them in the same call. The count is taken afresh for each skin: with 4 balloons owned, a
// skin that needs 4 opens and makes 5, which opens a skin needing 5 if it stands later in the
// list.
void Controller_Skins::TryUnlockSkins() {
    const int attempts = Data::Manager_Save_Load::getAttempt();
    const int best = Data::Manager_Save_Load::getBest();
    for (const auto& skin : _skinItems)
        if (auto s = std::dynamic_pointer_cast<Attempts_Balloon_For>(skin);
            s && !IsOwned(skin) && attempts >= s->NeedAttemptsCount())
            Unlock(skin, "attempts_more_" + std::to_string(s->NeedAttemptsCount()));
    for (const auto& skin : _skinItems)
        if (auto s = std::dynamic_pointer_cast<Score_Balloon_For_Best>(skin);
            s && !IsOwned(skin) && best >= s->NeedBestScoreToOpen())
            Unlock(skin, "best_score_more_" + std::to_string(s->NeedBestScoreToOpen()));
    for (const auto& skin : _skinItems) {
        auto s = std::dynamic_pointer_cast<Count_Balloon_For_Balloon>(skin);
        if (!s || IsOwned(skin)) continue;
        int balloons = 0;
        for (const auto& owned : GetAllUserSkins()) balloons += owned->GetSkinType() == SkinType::Balloon;
        if (balloons >= s->NeedGetBalloonsCount())
            Unlock(skin, "unlocked_" + std::to_string(s->NeedGetBalloonsCount()) + "_balloons");
    }
}

// The first ad for a skin creates its entry. Reward skins are checked before the others, since a
// balloon won by ads may complete a balloon count in TryUnlockSkins.
void Controller_Skins::OnAdWatchedForSkinUnlock(const SkinItem& skin) {
    Engine::Numbers::Increment(Data::Manager_Save::Instance()->UserData().ItemsForReward[skin.Id()]);
    TryUnlockSkinsForReward();
    TryUnlockSkins();
}

void Controller_Skins::TryUnlockUserAvailableSkins() {
    TryUnlockSkinsForReward();
    TryUnlockSkins();
}

int Controller_Skins::HowManyAdsNeedToWatchToOpenRewardSkin(const SkinItem& skin) const {
    const auto* reward = dynamic_cast<const ISkinItemForReward*>(&skin);
    // A skin that is not unlocked by ads needs 0.
    const int need = reward ? reward->NeedWatchRewardsCount() : 0;
    const auto& rewards = Data::Manager_Save::Instance()->UserData().ItemsForReward;
    auto it = rewards.find(skin.Id());
    // With 3 ads needed and 1 watched, 2 remain. No entry means that no ad was counted yet or that
    // the unlock removed it; both give the full number, so ownership has to be checked separately.
    return it == rewards.end() ? need : need - it->second;
}

}  // namespace Vorn::Controllers
