#include "Project/Scripts/Data/Controller_Player_Data.h"

#include <string>

#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Items/IProvider_Items.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Data {

void Controller_Player_Data::TryMigrateOldSkins(Items::IProvider_Items& itemsProvider,
                                                Controllers::Controller_Items& itemsController) {
    auto& userData = Manager_Save::Instance()->UserData();
    if (userData.Customizations.empty()) return;
    for (const auto& record : userData.Customizations) {
        const bool balloon = record.ItemsType == CustomizationItemsType::Balloon;
        for (int n : record.OpenItemIndexes) {
            const std::string id = (balloon ? "balloon_" : "protector_") + std::to_string(n);
            if (!itemsProvider.GetItem(id)) {
                Engine::Log::Warning("[Skins migrate] can't migrate skin " + id);
                continue;
            }
            itemsController.GiveItem(id);
            if (n == record.SelectedObject) {
                if (balloon) userData.UsedBalloonId = id;
                else if (record.ItemsType == CustomizationItemsType::Protector) userData.UsedProtectorId = id;
            }
        }
    }
    userData.Customizations.clear();
}

}  // namespace Vorn::Data
