/*
 * Loads the item catalogue, hands it to the container behind its interface, and binds the item and
 * skin controllers as eager singletons. The installer owns the catalogue, so it has to outlive
 * everything that resolves it.
 */
#include "Project/Scripts/Installers/Installer_Items.h"

#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Data/Controller_Player_Data.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/Items/Skins/View_Protector.h"
#include "engine/di/DiContainer.h"
#include "engine/media/SpriteRenderer.h"

namespace Vorn::Installers {

// Defined here, where Provider_Items is complete: the header only forward-declares it, and the
// unique_ptr member needs the full type to delete it.
Installer_Items::Installer_Items() = default;
Installer_Items::~Installer_Items() = default;

void Installer_Items::InstallBindings() {
    _items = std::make_unique<Items::Provider_Items>(Items::Provider_Items::Load());
    // The protector skins are templates the touch controller instantiates.
    Items::Skins::View_Protector::RegisterTemplates(*_items);
    auto& c = Container();
    c.Bind<Items::IProvider_Items>().FromInstance(*_items);
    c.Bind<Controllers::Controller_Items>().AsSingle().NonLazy();
    c.Bind<Controllers::Controller_Skins>().AsSingle().NonLazy();
    // Unlocked skins are told to the game's event log.
    Controllers::Controller_Skins::LogCustomizeEvent = [](const std::string& itemId, const std::string& category,
                                                          const std::string& reason, const std::string& action) {
        // The hook is static and the lambda captures nothing, so it does not depend on this
        // installer's lifetime.
        Analytics::EventLog_Game().LogCustomizeEvent(itemId, category, reason, action);
    };
}

}  // namespace Vorn::Installers
